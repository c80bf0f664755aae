/*
 * Turns the compiled emoji tables into views: sequences, groups and subgroups are built once, on
 * the first question that needs them. A result at or above FirstSequence is a sequence's index
 * plus FirstSequence, which emojiSequence maps back to a row. sequenceResult goes the other way by
 * scanning every row. The word index finds each word's postings from its row and the next row, and
 * the formatting functions join the text of each code point.
 */
#include "rules/EmojiSequences.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "rules/CharacterDetails.h"

namespace glifora {
namespace {

// Offsets into EmojiText and EmojiCodes. Since codeCount is 8 bits, a sequence holds at most 255
// code points. subgroup indexes EmojiSubgroupRows across all groups.
struct EmojiSequenceRow {
    std::uint32_t codesAt;
    std::uint8_t codeCount;
    std::uint8_t subgroup;
    std::uint32_t spanishNameAt;
    std::uint32_t spanishWordsAt;
    std::uint32_t englishNameAt;
    std::uint32_t englishWordsAt;
};
// items is the slice of EmojiOrder from firstItem, itemCount long; group indexes EmojiGroupRows.
struct EmojiSubgroupRow {
    std::uint8_t group;
    std::uint32_t nameAt;
    std::uint32_t firstItem;
    std::uint32_t itemCount;
};
// A word's postings start at firstPosting and end where the next row's start.
struct EmojiWordRow {
    std::uint32_t wordAt;
    std::uint32_t firstPosting;
};
// The group's subgroups are the slice of the global subgroup list from firstSubgroup,
// subgroupCount long.
struct EmojiGroupRow {
    std::uint32_t spanishNameAt;
    std::uint32_t englishNameAt;
    std::uint32_t firstSubgroup;
    std::uint32_t subgroupCount;
};

// EmojiText, EmojiCodes, EmojiSequenceRows, EmojiOrder, EmojiSubgroupRows,
// EmojiGroupRows, EmojiWordRows and EmojiPostings, made by
// scripts/emoji-sequences. The texts are one
// literal of about 500 KB, which GCC and Clang both take.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverlength-strings"
#include "rules/data/EmojiSequences.inc"
#pragma GCC diagnostic pop

// Bounds the sequence results, and is what the index stamp mixes in, through emojiSequenceCount.
constexpr std::size_t SequenceCount = std::size(EmojiSequenceRows);

// U+FE0E asks for text presentation, U+FE0F for emoji presentation.
bool isVariationSelector(char32_t c) {
    return c == 0xFE0E || c == 0xFE0F;
}

// The sequences and groups, made at the first question: a few thousand
// views into the compiled table.
struct Tables {
    std::vector<EmojiSequence> sequences;
    std::vector<EmojiSubgroup> subgroups;
    std::vector<EmojiGroup> groups;

    Tables() {
        subgroups.reserve(std::size(EmojiSubgroupRows));
        for (const EmojiSubgroupRow& row : EmojiSubgroupRows)
            subgroups.push_back(
                {EmojiText + row.nameAt,
                 std::span<const char32_t>(EmojiOrder + row.firstItem, row.itemCount)});
        // Groups are built only after subgroups is complete, because their spans point into its
        // storage; a later push could move it.
        for (const EmojiGroupRow& row : EmojiGroupRows)
            groups.push_back({EmojiText + row.spanishNameAt, EmojiText + row.englishNameAt,
                              std::span<const EmojiSubgroup>(subgroups).subspan(
                                  row.firstSubgroup, row.subgroupCount)});
        sequences.reserve(SequenceCount);
        for (const EmojiSequenceRow& row : EmojiSequenceRows) {
            // A sequence's subgroup within its group is its global number minus the group's first:
            // global 12 in a group starting at 10 is that group's subgroup 2.
            const EmojiSubgroupRow& sub = EmojiSubgroupRows[row.subgroup];
            const EmojiGroupRow& group = EmojiGroupRows[sub.group];
            sequences.push_back({std::u32string_view(EmojiCodes + row.codesAt, row.codeCount),
                                 sub.group, static_cast<int>(row.subgroup - group.firstSubgroup),
                                 EmojiText + row.spanishNameAt, EmojiText + row.spanishWordsAt,
                                 EmojiText + row.englishNameAt, EmojiText + row.englishWordsAt});
        }
    }
};

const Tables& tables() {
    // Built on the first call, and never changed after, so the pointers and spans handed out stay
    // valid.
    static const Tables made;
    return made;
}

}  // namespace

std::size_t emojiSequenceCount() {
    return SequenceCount;
}

const EmojiSequence* emojiSequence(char32_t result) {
    // The lower bound is tested first, so the unsigned subtraction cannot wrap: 0x110005 gives row
    // 5 if the table has more than five rows.
    if (result < FirstSequence || result - FirstSequence >= SequenceCount)
        return nullptr;
    return &tables().sequences[result - FirstSequence];
}

char32_t sequenceResult(std::u32string_view codes) {
    const auto plainEqual = [](std::u32string_view a, std::u32string_view b) {
        auto i = a.begin();
        auto j = b.begin();
        // Skips selectors on both sides before each comparison, and counts the texts equal only
        // when both end together. So a stored U+2764 U+FE0F matches an input of U+2764 alone.
        while (true) {
            while (i != a.end() && isVariationSelector(*i)) ++i;
            while (j != b.end() && isVariationSelector(*j)) ++j;
            if (i == a.end() || j == b.end())
                return i == a.end() && j == b.end();
            if (*i++ != *j++)
                return false;
        }
    };
    // A linear scan over every row, where the first match wins.
    for (std::size_t n = 0; n < SequenceCount; ++n) {
        const EmojiSequenceRow& row = EmojiSequenceRows[n];
        if (plainEqual(codes, std::u32string_view(EmojiCodes + row.codesAt, row.codeCount)))
            return FirstSequence + static_cast<char32_t>(n);
    }
    // 0 lies below FirstSequence, so it is never taken for a sequence's result.
    return 0;
}

std::span<const EmojiGroup> emojiGroups() {
    return tables().groups;
}

std::size_t sequenceWordCount() {
    // The table has one row more than there are words; the last row only closes the final word's
    // postings.
    return std::size(EmojiWordRows) - 1;
}

// Unchecked: i must be below sequenceWordCount(). The view runs to the text's NUL.
std::string_view sequenceWord(std::size_t i) {
    return EmojiText + EmojiWordRows[i].wordAt;
}

// Word 3's postings, for example, run from row 3's firstPosting up to row 4's.
std::span<const std::uint32_t> sequenceWordPostings(std::size_t i) {
    return std::span<const std::uint32_t>(EmojiPostings)
        .subspan(EmojiWordRows[i].firstPosting,
                 EmojiWordRows[i + 1].firstPosting - EmojiWordRows[i].firstPosting);
}

// A code point becomes one character, which is a surrogate pair above U+FFFF. A sequence number
// beyond the table gives an empty string.
QString resultText(char32_t result) {
    if (!isSequenceResult(result))
        return QString::fromUcs4(&result, 1);
    const EmojiSequence* sequence = emojiSequence(result);
    return sequence ? QString::fromUcs4(sequence->codes.data(),
                                        static_cast<qsizetype>(sequence->codes.size()))
                    : QString();
}

// The code points' texts are joined by single spaces.
QString resultCodeText(char32_t result) {
    if (!isSequenceResult(result))
        return codeText(result);
    QString text;
    if (const EmojiSequence* sequence = emojiSequence(result))
        for (const char32_t c : sequence->codes) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += codeText(c);
        }
    return text;
}

namespace {

// Gives empty for a plain code point, since emojiSequence returns null for one. Otherwise each
// code point's text is joined by between.
QString eachCode(char32_t result, QString (*of)(char32_t), QStringView between) {
    const EmojiSequence* sequence = emojiSequence(result);
    if (!sequence)
        return {};
    QString text;
    for (const char32_t c : sequence->codes) {
        if (!text.isEmpty())
            text += between;
        text += of(c);
    }
    return text;
}

}  // namespace

QString sequenceUtf8Hex(char32_t result) {
    return eachCode(result, utf8Hex, u" ");
}

QString sequenceUtf16Hex(char32_t result) {
    return eachCode(result, utf16Hex, u" ");
}

// HTML references are joined with nothing between them.
QString sequenceHtml(char32_t result) {
    return eachCode(result, htmlEntity, u"");
}

// Only the group name follows the language; the subgroup keeps Unicode's English identifier.
QString sequenceGroupText(char32_t result, bool spanish) {
    const EmojiSequence* sequence = emojiSequence(result);
    if (!sequence)
        return {};
    const EmojiGroup& group = emojiGroups()[static_cast<std::size_t>(sequence->group)];
    return QString::fromUtf8(group.name(spanish)) + QStringLiteral(": ") +
           QString::fromUtf8(group.subgroups[static_cast<std::size_t>(sequence->subgroup)].name);
}

}  // namespace glifora
