#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace glifora {

// What a line typed in the character search asks for. The line is read in
// NFC, without variation selectors (a pasted "❤️" is ❤).
struct SearchQuery {
    // Code points asked for exactly, best first: the character itself when
    // the line is one character; a code written "U+20AC", "0x20AC",
    // "&#8364;", "&#x20AC;", "&euro;", "\u20AC", "\x{20AC}"; a bare number
    // of four to six hexadecimal digits read as hexadecimal ("2026"), then
    // as decimal, except that four decimal digits up to 0255 are first the
    // table's Alt code ("0241" is ñ); fewer digits read as decimal, then as
    // hexadecimal ("65", "20a"). Scalar values only.
    std::vector<char32_t> codes;
    // The line is one character, codes.front(): the search adds its case
    // and decomposition relatives.
    bool character = false;
    // Words each of which must begin a word of a character's names or
    // keywords, folded as searchWords() folds them ("ñ" read as "ni": "eñe"
    // is "enie"). None for a written code, nor for one character other than
    // a letter or digit of ASCII (the start of a word being typed).
    QStringList words;
    // The line holds nothing but white space.
    bool blank = true;
    // The line's code points, trimmed, in NFC, without variation selectors:
    // a pasted emoji sequence is found as itself.
    std::u32string text;
};

SearchQuery parseSearchQuery(const QString& line);

}  // namespace glifora
