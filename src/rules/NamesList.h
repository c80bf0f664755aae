#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace glifora {

// What Unicode's NamesList says of one character beyond its name: its
// informal aliases ("Eszett", "pound sterling"), the characters it refers
// to ("x" lines: "see also") and its approximate equivalents ("#" lines:
// its compatibility decomposition, "…" as "..."). The texts and codes stand
// in blocks that the table shares; a row holds where its own start.
struct NamesListRow {
    char32_t code;
    std::uint32_t aliasesAt;
    std::uint32_t seeAlsoAt;
    std::uint16_t seeAlsoCount;
    std::uint16_t equivalentCodes;  // after the cross references, each ended by 0

    // The aliases in UTF-8, '|' between them; empty when there is none.
    const char* aliases() const;
};

// Every character NamesList says more of, ascending by code point.
std::span<const NamesListRow> allNamesListRows();
// The row of a code point; null when NamesList says nothing more of it.
const NamesListRow* namesListRow(char32_t c);

// The informal aliases of c, as NamesList writes them.
std::vector<std::string> informalAliases(char32_t c);
// The characters NamesList refers to from c, in its order.
std::vector<char32_t> seeAlso(char32_t c);
// The approximate equivalents of c, each a sequence of code points.
std::vector<std::u32string> approximateEquivalents(char32_t c);

}  // namespace glifora
