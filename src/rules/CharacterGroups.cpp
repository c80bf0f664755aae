/*
 * Builds a list of character groups: punctuation, symbols, currency, arrows, mathematics, letters
 * with one child for each script, emoji with their groups and subgroups, and blocks with one child
 * each. Each group carries a key, its parent's key (empty at the top), Spanish and English names,
 * and a function that lists its characters only when called. Most of these functions hold the
 * CharacterData by reference, so the data must outlive the returned groups. The emoji functions
 * hold spans into what emojiGroups returns.
 */
#include "rules/CharacterGroups.h"

#include <algorithm>
#include <utility>

#include "rules/EmojiSequences.h"

namespace glifora {
namespace {

using Category = CharacterCategory;

// Relies on the letter categories sitting next to each other in CharacterCategory, from
// UppercaseLetter to OtherLetter.
bool isLetter(Category c) {
    return c >= Category::UppercaseLetter && c <= Category::OtherLetter;
}

// Initial and final punctuation lie outside the dash-to-other range, so each is added by name.
bool isPunctuation(Category c) {
    return (c >= Category::DashPunctuation && c <= Category::OtherPunctuation) ||
           c == Category::InitialPunctuation || c == Category::FinalPunctuation;
}

// The range covers math, currency, modifier and other symbols.
bool isSymbol(Category c) {
    return c >= Category::MathSymbol && c <= Category::OtherSymbol;
}

// Every assigned character whose category passes, in code order.
std::function<std::vector<char32_t>()> byCategory(const CharacterData& data,
                                                  bool (*passes)(Category)) {
    // The list is rebuilt on each call by scanning every assigned code point. Because passes is a
    // plain function pointer, only capture-less lambdas can be passed in.
    return [&data, passes] {
        std::vector<char32_t> out;
        for (const char32_t c : data.codePoints())
            if (passes(data.category(c)))
                out.push_back(c);
        return out;
    };
}

// Where Unicode keeps its arrows: Arrows, Miscellaneous Technical,
// Dingbats, Supplemental Arrows-A and -B, Miscellaneous Symbols and Arrows,
// Ornamental Dingbats and Supplemental Arrows-C. Their symbols named with
// the word ARROW (or ARROWHEAD) are the arrows.
constexpr std::pair<char32_t, char32_t> ArrowRanges[] = {
    {0x2190, 0x21FF}, {0x2300, 0x23FF}, {0x2700, 0x27BF},   {0x27F0, 0x27FF},
    {0x2900, 0x297F}, {0x2B00, 0x2BFF}, {0x1F650, 0x1F67F}, {0x1F800, 0x1F8FF},
};

// Accepts ARROW only at the start of a word, meaning at the start of the name or after a space or
// hyphen. ARROWHEAD and a name ending in -ARROW count, but NARROW does not.
bool namesAnArrow(const QString& name) {
    for (qsizetype at = name.indexOf(QLatin1StringView("ARROW")); at >= 0;
         at = name.indexOf(QLatin1StringView("ARROW"), at + 1))
        if (at == 0 || name[at - 1] == u' ' || name[at - 1] == u'-')
            return true;
    return false;
}

// A name compared without case or accents ("árabe" among the a's).
QString sortKey(const QString& name) {
    // Decomposes to NFD, drops combining marks, then case-folds, so Árabe becomes Arabe and then
    // arabe.
    QString key;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (!c.isMark())
            key.append(c);
    return key.toCaseFolded();
}

CharacterGroup group(QString key, QString parent, const BilingualText& name,
                     std::function<std::vector<char32_t>()> items) {
    // in(true) gives the Spanish name and in(false) the English one.
    return {std::move(key), std::move(parent), name.in(true), name.in(false), std::move(items)};
}

}  // namespace

std::vector<char32_t> assignedBetween(const CharacterData& data, char32_t first, char32_t last) {
    // codePoints must be sorted for the binary searches. The result is every assigned code from
    // first to last, both included, and it is empty when first is greater than last.
    const std::vector<char32_t>& codes = data.codePoints();
    const auto from = std::lower_bound(codes.begin(), codes.end(), first);
    const auto to = std::upper_bound(from, codes.end(), last);
    return {from, to};
}

std::vector<CharacterGroup> characterGroups(const CharacterData& data, bool spanish) {
    namespace T = GroupTexts;
    std::vector<CharacterGroup> groups;
    // Each child names its parent by key and is appended after that parent.
    groups.push_back(
        group(QStringLiteral("punctuation"), {}, T::Punctuation, byCategory(data, &isPunctuation)));
    groups.push_back(
        group(QStringLiteral("symbols"), {}, T::Symbols, byCategory(data, [](Category c) {
                  return c == Category::OtherSymbol || c == Category::ModifierSymbol;
              })));
    groups.push_back(
        group(QStringLiteral("currency"), {}, T::Currency,
              byCategory(data, [](Category c) { return c == Category::CurrencySymbol; })));
    // Keeps only the symbols in those ranges whose names pass namesAnArrow; letters and
    // punctuation in the ranges are skipped.
    groups.push_back(group(QStringLiteral("arrows"), {}, T::Arrows, [&data] {
        std::vector<char32_t> out;
        for (const auto& [first, last] : ArrowRanges)
            for (const char32_t c : assignedBetween(data, first, last))
                if (isSymbol(data.category(c)) && namesAnArrow(data.name(c)))
                    out.push_back(c);
        return out;
    }));
    groups.push_back(group(QStringLiteral("mathematics"), {}, T::Mathematics,
                           byCategory(data, [](Category c) { return c == Category::MathSymbol; })));

    groups.push_back(group(GroupKeys::Letters, {}, T::Letters, byCategory(data, &isLetter)));
    std::vector<CharacterGroup> scripts;
    for (const CharacterData::Script& script : data.scripts()) {
        const int number = script.number;
        // A script's group lists the letters whose script number matches, scanning every code
        // point on each call.
        scripts.push_back({QStringLiteral("script:") + script.code, GroupKeys::Letters,
                           data.scriptName(number, true), data.scriptName(number, false),
                           [&data, number] {
                               std::vector<char32_t> out;
                               for (const char32_t c : data.codePoints())
                                   if (isLetter(data.category(c)) && data.script(c) == number)
                                       out.push_back(c);
                               return out;
                           }});
    }
    // Scripts are sorted by sortKey of their name in the interface language, with ties kept in
    // their original order, so accents and case do not change where a name falls. Each key is
    // computed once.
    std::vector<std::pair<QString, std::size_t>> order;
    for (std::size_t i = 0; i < scripts.size(); ++i)
        order.emplace_back(sortKey(scripts[i].name(spanish)), i);
    std::sort(order.begin(), order.end());
    // Each script is moved out once, so the scripts vector is spent after this loop.
    for (const auto& [key, i] : order) groups.push_back(std::move(scripts[i]));

    // Unicode's emoji groups, each with its subgroups under it, in emoji
    // order (a sequence as its result).
    groups.push_back(group(GroupKeys::Emoji, {}, T::Emoji, [] {
        std::vector<char32_t> out;
        for (const EmojiGroup& g : emojiGroups())
            for (const EmojiSubgroup& sub : g.subgroups)
                out.insert(out.end(), sub.items.begin(), sub.items.end());
        return out;
    }));
    for (const EmojiGroup& g : emojiGroups()) {
        // Group keys use the English name, and subgroup keys add "/" and the subgroup's name, so a
        // child's key begins with its parent's key.
        const QString key = QStringLiteral("emoji:") + QString::fromUtf8(g.englishName);
        const std::span<const EmojiSubgroup> subgroups = g.subgroups;
        groups.push_back({key, GroupKeys::Emoji, QString::fromUtf8(g.spanishName),
                          QString::fromUtf8(g.englishName), [subgroups] {
                              std::vector<char32_t> out;
                              for (const EmojiSubgroup& sub : subgroups)
                                  out.insert(out.end(), sub.items.begin(), sub.items.end());
                              return out;
                          }});
        for (const EmojiSubgroup& sub : subgroups) {
            const QString name = QString::fromUtf8(sub.name);
            const std::span<const char32_t> items = sub.items;
            // A subgroup uses the same name in both languages.
            groups.push_back({key + u'/' + name, key, name, name, [items] {
                                  return std::vector<char32_t>(items.begin(), items.end());
                              }});
        }
    }

    // The Blocks parent lists every assigned code point; each block child lists those between its
    // bounds.
    groups.push_back(
        group(GroupKeys::Blocks, {}, T::Blocks, [&data] { return data.codePoints(); }));
    for (const CharacterData::Block& block : data.blocks()) {
        const char32_t first = block.first;
        const char32_t last = block.last;
        groups.push_back({QStringLiteral("block:") + block.name, GroupKeys::Blocks, block.name,
                          block.name,
                          [&data, first, last] { return assignedBetween(data, first, last); }});
    }
    return groups;
}

}  // namespace glifora
