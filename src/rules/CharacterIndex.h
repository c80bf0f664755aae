#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/CharacterData.h"
#include "rules/SearchQuery.h"

namespace glifora {

class SequenceIndex;

// What a search line found, best first, and the words it was read with
// when the words as typed found nothing.
struct SearchResult {
    std::vector<char32_t> codes;
    // The line's words with each misspelt one (of four letters or more,
    // and nothing begins with it) replaced by a word of four letters or more
    // one edit away that finds something: a letter missing, extra, swapped
    // with the next or wrong, the first letter kept. Empty when the words
    // were searched as typed.
    QStringList corrected;
};

// Every assigned character's names and search words, built once from the
// platform's character data, and the search over them.
//
// Names: Spanish shows CLDR's Spanish name, else the name Spanish speakers
// give it ("eñe minúscula"), else a letter named by rule ("a con acento
// agudo", "n minúscula", "alfa griega minúscula"), else the Unicode name;
// English shows the Unicode name. A search finds a character by any word of
// either language: its Unicode name and aliases, NamesList's informal
// aliases ("Eszett"), its Spanish names, the words Spanish speakers use
// ("registrado", "e con tilde" for é), CLDR's Spanish and English keywords.
// Names made by Unicode's algorithm ("CJK UNIFIED IDEOGRAPH-4E00") are kept
// as ranges with their common words, not one by one.
//
// A result is a code point or, from FirstSequence up, an emoji sequence
// (rules/EmojiSequences): found by the words of its CLDR names and
// keywords in either language ("bandera españa", "flag spain") and by
// itself pasted, named by CLDR. Their words are indexed at the first
// search with words, not with the characters'.
class CharacterIndex {
public:
    explicit CharacterIndex(const CharacterData& data);
    ~CharacterIndex();

    // The built index as bytes (rules/CharacterIndexBytes.cpp: its flat
    // tables in this machine's byte order), and an index made from such
    // bytes over the same character data, without building it; null when
    // the bytes are not whole, not of this format or not of these
    // characters. Read back, it answers every search as the built one.
    QByteArray toBytes() const;
    static std::unique_ptr<CharacterIndex> fromBytes(const CharacterData& data,
                                                     QByteArrayView bytes);

    const CharacterData& data() const { return data_; }
    // Whether c is an assigned character or a sequence (one the search may
    // give).
    bool contains(char32_t c) const;

    // The name shown in the interface language ("bandera: España" /
    // "flag: Spain" for a sequence).
    QString name(char32_t c, bool spanish) const;
    // Every name of c, the shown one first: the other language's name where
    // it differs, then Unicode's aliases.
    QStringList names(char32_t c, bool spanish) const;
    // CLDR's keywords for c in one language ("divisa", "EUR", "euro"...).
    QStringList keywords(char32_t c, bool spanish) const;

    // keyRank(c): 0 a single key types c, 1 a dead-key sequence, 2 a Compose
    // sequence, 3 nothing on this layout; a rank up to 6 orders what the
    // layout does not type (3 to 5 another way to type it, 6 none).
    using KeyRank = std::function<int(char32_t)>;

    // The characters a search line finds, best first:
    // 1. the codes it names exactly, or the emoji sequence it is;
    // 2. for one character, its relatives: its other cases and what
    //    decomposes into it with marks (ñ: Ñ; e: E, é, ê...), then the
    //    emoji sequences that hold it (👍: 👍🏻...);
    // 3. the characters with every word: those where each is a whole word
    //    (of a name or a keyword alike) before those where one is only a
    //    word's start.
    // Within each: by keyRank; then text before historic scripts before
    // emoji, sequences last among them (💙 after ♥); then plain before decorated: small before
    // capital, a letter before its marked forms, none of the words that
    // decorate a symbol (HEAVY, CIRCLED, MATHEMATICAL...) before one; then
    // the names or keywords the words fill best (fewest words left over:
    // "arrow up" is all of UPWARDS ARROW, part of UP DOWN ARROW); then a
    // name's word before a keyword's only; then by code point. Word order
    // never matters. With onlyTyped, only characters with keyRank < 3, and
    // a blank line gives them all (by rank, then code point); without it a
    // blank line gives nothing. When the words find nothing and one of them
    // begins no word at all, words one edit away are tried.
    SearchResult find(const QString& line, const KeyRank& keyRank, bool onlyTyped,
                      bool spanish) const;
    SearchResult find(const SearchQuery& query, const KeyRank& keyRank, bool onlyTyped,
                      bool spanish) const;
    // find(...).codes.
    std::vector<char32_t> search(const QString& line, const KeyRank& keyRank, bool onlyTyped,
                                 bool spanish) const;
    std::vector<char32_t> search(const SearchQuery& query, const KeyRank& keyRank, bool onlyTyped,
                                 bool spanish) const;

private:
    struct Unbuilt {};
    CharacterIndex(const CharacterData& data, Unbuilt);

    // Consecutive characters whose names are a common part and their code
    // in hexadecimal ("TANGUT IDEOGRAPH-17000").
    struct NamedRange {
        std::uint32_t firstId = 0;
        std::uint32_t lastId = 0;
        std::vector<std::uint32_t> words;  // word ids of the common part
    };
    // How a character matched, for one word and then for the whole query:
    // the quality in the high bits, the words of the shortest name or
    // keyword it matched in, and whether that was a keyword only.
    using Fit = std::uint8_t;

    std::uint32_t idOf(char32_t c) const;  // codes_.size() when absent
    std::uint32_t wordCount() const { return static_cast<std::uint32_t>(wordStart_.size() - 1); }
    std::string_view word(std::uint32_t w) const;
    // The words from the first that begins with q to the last: [first, end).
    std::pair<std::uint32_t, std::uint32_t> wordsBeginning(std::string_view q) const;

    // Marks in `seen` the characters that matched every word before `index`
    // and match `word` too, and how well in `fit`; `scratch`, as large, holds this word's own
    // fits when it is not the first.
    void matchWord(const std::string& word, std::uint8_t index, std::vector<std::uint8_t>* seen,
                   std::vector<Fit>* fit, std::vector<Fit>* scratch) const;
    // The characters every word matches, with how well.
    std::vector<std::uint32_t> matchWords(const QStringList& words, std::vector<Fit>* fit) const;
    // Adds the case and decomposition relatives of a character to `ids`.
    void addRelatives(char32_t c, std::vector<std::uint32_t>* ids) const;
    // Words one edit away from a word that begins none, most used first.
    std::vector<std::string> nearWords(const std::string& word) const;
    // sequences: results of emoji sequences with their fits, ordered with
    // the ids' matches, after them where all else is equal.
    void orderByRank(const std::vector<std::uint32_t>& ids, const std::vector<Fit>& fit,
                     const std::vector<std::uint32_t>& related, int wordCount,
                     const KeyRank& keyRank, bool onlyTyped, std::vector<char32_t>* out,
                     const std::vector<std::pair<char32_t, Fit>>& sequences = {}) const;
    // The emoji sequences all the words match, with how well.
    std::vector<std::pair<char32_t, Fit>> matchSequences(const QStringList& words) const;
    const SequenceIndex& sequenceIndex() const;

    const CharacterData& data_;
    const std::vector<char32_t>& codes_;
    // [id]: how plain a character is, 0 best: 4 * (0 text, 1 historic
    // script, 2 emoji) + 0 to 3 for capital, marks and decorations.
    std::vector<std::uint8_t> standing_;
    std::string wordText_;                     // the distinct words, ascending, end to end
    std::vector<std::uint32_t> wordStart_;     // word w is [wordStart_[w], wordStart_[w+1])
    std::vector<std::uint32_t> postingStart_;  // ids of word w: [postingStart_[w], ...[w+1])
    // An id in the low 24 bits, the words of the shortest name or keyword
    // the word is in above them, the high bit set for a keyword only.
    std::vector<std::uint32_t> postings_;
    std::vector<NamedRange> ranges_;
    // The characters that decompose into a letter or symbol and marks, by
    // that first code point: (first, id), ascending.
    std::vector<std::pair<char32_t, std::uint32_t>> composed_;
    // The emoji sequences' words, made at their first use.
    mutable std::unique_ptr<SequenceIndex> sequences_;
};

}  // namespace glifora
