#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace glifora {

// The words of a text as the character search compares them: case folded,
// accents and other marks dropped ("Diéresis" -> "dieresis"), split at
// anything that is neither a letter nor a digit ("HYPHEN-MINUS" -> "hyphen",
// "minus").
QStringList searchWords(const QString& text);

// The same for an ASCII text (Unicode's names), without the cost of Unicode
// folding: the words are views of `lowered`, the text in lower case.
void asciiSearchWords(std::string_view text, std::string* lowered,
                      std::vector<std::string_view>* words);

}  // namespace glifora
