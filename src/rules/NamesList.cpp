/*
 * Looks up what NamesList adds about a character, using generated tables. A binary search over the
 * rows, which are sorted by code, finds the character's row. That row's offsets then pick out its
 * slices of the shared text block and code block. Aliases come from one '|'-separated string.
 * Cross references and approximate equivalents come from one run of codes: the references first,
 * then the equivalents, each ended by 0.
 */
#include "rules/NamesList.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace glifora {
namespace {

// NamesListText, NamesListCodes and NamesListRows, made by
// scripts/names-list.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverlength-strings"
#include "rules/data/NamesList.inc"
#pragma GCC diagnostic pop

}  // namespace

const char* NamesListRow::aliases() const {
    return NamesListText + aliasesAt;
}

std::span<const NamesListRow> allNamesListRows() {
    return NamesListRows;
}

const NamesListRow* namesListRow(char32_t c) {
    // lower_bound needs the rows ascending by code and lands on the first row not below c. A code
    // with no row lands on another code's row or on the end, and both give null.
    const auto* found =
        std::lower_bound(std::begin(NamesListRows), std::end(NamesListRows), c,
                         [](const NamesListRow& row, char32_t v) { return row.code < v; });
    return found != std::end(NamesListRows) && found->code == c ? found : nullptr;
}

std::vector<std::string> informalAliases(char32_t c) {
    std::vector<std::string> aliases;
    const NamesListRow* row = namesListRow(c);
    if (!row)
        return aliases;
    std::string_view all(row->aliases());
    while (!all.empty()) {
        const std::size_t bar = all.find('|');
        aliases.emplace_back(all.substr(0, bar));
        // When no '|' is left, the last alias is the rest of the text and the view empties, which
        // ends the loop; "a|b" gives "a", then "b".
        all = bar == std::string_view::npos ? std::string_view() : all.substr(bar + 1);
    }
    return aliases;
}

std::vector<char32_t> seeAlso(char32_t c) {
    const NamesListRow* row = namesListRow(c);
    if (!row)
        return {};
    const char32_t* first = NamesListCodes + row->seeAlsoAt;
    return std::vector<char32_t>(first, first + row->seeAlsoCount);
}

std::vector<std::u32string> approximateEquivalents(char32_t c) {
    std::vector<std::u32string> equivalents;
    const NamesListRow* row = namesListRow(c);
    if (!row)
        return equivalents;
    // The equivalents start right after this row's see-also codes. equivalentCodes counts their 0
    // ends too, so U+002E three times and then 0 gives one equivalent, "...".
    const char32_t* code = NamesListCodes + row->seeAlsoAt + row->seeAlsoCount;
    const char32_t* end = code + row->equivalentCodes;
    std::u32string sequence;
    for (; code != end; ++code) {
        if (*code == 0) {
            equivalents.push_back(sequence);
            sequence.clear();
        } else {
            sequence.push_back(*code);
        }
    }
    return equivalents;
}

}  // namespace glifora
