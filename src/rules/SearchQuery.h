#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace glifora {

// What a line typed in the character search asks for.
struct SearchQuery {
    // Code points asked for exactly, best first: the character itself when
    // the line is one character, a code written "U+20AC", "0x20AC", "20ac"
    // (hexadecimal with a digit in it) or "8364" (decimal, then the same
    // digits read as hexadecimal). Scalar values only.
    std::vector<char32_t> codes;
    // Words each of which must begin a word of a character's names or
    // keywords, folded as searchWords() folds them. None for a code written
    // with "U+" or "0x".
    QStringList words;
    // The line holds nothing but white space.
    bool blank = true;
};

SearchQuery parseSearchQuery(const QString& line);

}  // namespace glifora
