#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/CharacterData.h"
#include "rules/SearchQuery.h"

namespace glifora {

// Every assigned character's names and search words, built once from the
// platform's character data, and the search over them.
//
// Names: Spanish shows CLDR's Spanish name, else a letter with marks named
// by rule ("a con acento agudo"), else the Unicode name; English shows the
// Unicode name. A search finds a character by any word of either language:
// its Unicode name and aliases, its Spanish name, CLDR's Spanish and English
// keywords. Names made by Unicode's algorithm ("CJK UNIFIED IDEOGRAPH-4E00")
// are kept as ranges with their common words, not one by one.
class CharacterIndex {
public:
    explicit CharacterIndex(const CharacterData& data);

    const CharacterData& data() const { return data_; }
    // Whether c is an assigned character (one the search may give).
    bool contains(char32_t c) const;

    // The name shown in the interface language.
    QString name(char32_t c, bool spanish) const;
    // Every name of c, the shown one first: the other language's name where
    // it differs, then Unicode's aliases.
    QStringList names(char32_t c, bool spanish) const;
    // CLDR's keywords for c in one language ("divisa", "EUR", "euro"...).
    QStringList keywords(char32_t c, bool spanish) const;

    // keyRank(c): 0 a single key types c, 1 a dead-key sequence, 2 a Compose
    // sequence, 3 nothing on this layout.
    using KeyRank = std::function<int(char32_t)>;

    // The characters a search line finds, best first: the codes it names
    // exactly; then by keyRank; within a rank, those whose every word is a
    // whole word of theirs before those where a word is only a start, a
    // shorter shown name before a longer one, then by code point. A whole
    // word counts better in a name than in a keyword only, and so does a
    // word's start. With
    // onlyTyped, only characters with keyRank < 3, and a blank line gives
    // them all (by rank, then code point); without it a blank line gives
    // nothing.
    std::vector<char32_t> search(const QString& line, const KeyRank& keyRank, bool onlyTyped,
                                 bool spanish) const;
    std::vector<char32_t> search(const SearchQuery& query, const KeyRank& keyRank, bool onlyTyped,
                                 bool spanish) const;

private:
    // Consecutive characters whose names are a common part and their code
    // in hexadecimal ("TANGUT IDEOGRAPH-17000").
    struct NamedRange {
        std::uint32_t firstId = 0;
        std::uint32_t lastId = 0;
        std::vector<std::uint32_t> words;  // word ids of the common part
    };

    std::uint32_t idOf(char32_t c) const;  // codes_.size() when absent
    std::uint32_t wordCount() const { return static_cast<std::uint32_t>(wordStart_.size() - 1); }
    std::string_view word(std::uint32_t w) const;
    // How well a character matched a query's words, best first.
    enum MatchQuality : std::uint8_t { WholeName, WholeKeyword, StartName, StartKeyword };

    // Marks in `seen` the characters that matched every word before `index`
    // and match `word` too, and lowers their `quality` to this match's.
    void matchWord(const std::string& word, std::uint8_t index, std::vector<std::uint8_t>* seen,
                   std::vector<std::uint8_t>* quality) const;
    void orderByRank(const std::vector<std::uint32_t>& ids,
                     const std::vector<std::uint8_t>& quality, const KeyRank& keyRank,
                     bool onlyTyped, bool spanish, std::vector<char32_t>* out) const;

    const CharacterData& data_;
    const std::vector<char32_t>& codes_;
    std::vector<std::uint8_t> nameLength_[2];  // [spanish][id], at most 255
    std::string wordText_;                     // the distinct words, ascending, end to end
    std::vector<std::uint32_t> wordStart_;     // word w is [wordStart_[w], wordStart_[w+1])
    std::vector<std::uint32_t> postingStart_;  // ids of word w: [postingStart_[w], ...[w+1])
    std::vector<std::uint32_t> postings_;      // ids, the high bit set for a keyword only
    std::vector<NamedRange> ranges_;
};

}  // namespace glifora
