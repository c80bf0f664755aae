#include "rules/CharacterIndex.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <unordered_map>

#include "rules/CldrWords.h"
#include "rules/EmojiSequences.h"
#include "rules/NamesList.h"
#include "rules/SearchWords.h"
#include "rules/SequenceIndex.h"
#include "rules/SpanishLetterNames.h"

namespace glifora {
namespace {

constexpr int NoKey = 3;
// Ranks of what the layout does not type: 3 to 5 for another way to type
// it, 6 for none.
constexpr int LastRank = 6;
// A posting: the id; above it the words of the shortest name or keyword
// the word is in, whether the word is not that name's head (the noun it
// names: STAR in BLACK STAR, flecha in "flecha hacia arriba") and whether
// it is only in a keyword. Compared as a number, the smaller fits better.
constexpr std::uint32_t IdMask = 0x00FFFFFFu;
// A relative of one character that contains it, not one of its cases.
constexpr std::uint32_t ContainsBit = 0x80000000u;
constexpr int PostingShift = 24;
constexpr std::uint32_t MaxLength = 15;

// A Fit: quality << 6 | length << 2 | not the head << 1 | keyword only.
enum Quality : std::uint8_t { CaseRelative, Contains, Whole, Start };
constexpr std::uint8_t fitOf(std::uint8_t quality, std::uint32_t length, bool notHead,
                             bool keyword) {
    return static_cast<std::uint8_t>(quality << 6 | length << 2 | (notHead ? 2 : 0) |
                                     (keyword ? 1 : 0));
}
constexpr std::uint8_t qualityOf(std::uint8_t fit) {
    return fit >> 6;
}
constexpr std::uint32_t lengthOf(std::uint8_t fit) {
    return (fit >> 2) & MaxLength;
}
// Two words' fit together: the lower quality, the longer name, a head if
// either is one, a keyword only if either is.
std::uint8_t worse(std::uint8_t a, std::uint8_t b) {
    return fitOf(std::max(qualityOf(a), qualityOf(b)), std::max(lengthOf(a), lengthOf(b)),
                 (a & b & 2) != 0, ((a | b) & 1) != 0);
}

constexpr std::uint32_t postingOf(std::uint32_t id, std::size_t length, bool notHead,
                                  bool keyword) {
    return id | (static_cast<std::uint32_t>(std::min<std::size_t>(length, MaxLength)) << 2 |
                 (notHead ? 2u : 0u) | (keyword ? 1u : 0u))
                    << PostingShift;
}

// Whether a word of a Unicode name makes a character a decorated form of
// another one ("HEAVY BLACK HEART", "CIRCLED LATIN CAPITAL LETTER A"). Asked
// of every word of every name, so by its first letter.
bool isDecoration(std::string_view w) {
    switch (w.front()) {
        case 'B':
            return w == "BOLD" || w == "BLACK-LETTER";
        case 'C':
            return w == "CIRCLED" || w == "COMBINING";
        case 'D':
            return w == "DOUBLE-STRUCK";
        case 'F':
            return w == "FLORAL" || w == "FRAKTUR" || w == "FULLWIDTH";
        case 'H':
            return w == "HALFWIDTH" || w == "HEAVY";
        case 'I':
            return w == "ITALIC";
        case 'M':
            return w == "MATHEMATICAL" || w == "MODIFIER" || w == "MONOSPACE";
        case 'N':
            return w == "NEGATIVE";
        case 'O':
            return w == "OUTLINED";
        case 'P':
            return w == "PARENTHESIZED" || w == "PRESENTATION";
        case 'R':
            return w == "RADICAL" || w == "REVERSED" || w == "ROTATED";
        case 'S':
            return w == "SANS-SERIF" || w == "SHADOWED" || w == "SQUARED" || w == "SUBSCRIPT" ||
                   w == "SUPERSCRIPT";
        case 'T':
            return w == "TAG" || w == "TURNED";
        default:
            return false;
    }
}

// Among other words, the little ones of a phrase ("signo de grado", "sign
// of the horn") need not be there: a character without them still
// matches, as it did before them.
bool isLittleWord(const QString& w) {
    static const QStringList Little{"de",  "del", "la",  "el", "los",  "las", "y",
                                    "con", "en",  "the", "of", "with", "and", "for"};
    return Little.contains(w);
}

// How plain an emoji sequence is: an emoji, undecorated, after every
// single emoji that fits as well.
constexpr std::uint8_t SequenceStanding = (2 * 4) << 4 | 2;

bool isCased(CharacterCategory category) {
    return category == CharacterCategory::UppercaseLetter ||
           category == CharacterCategory::LowercaseLetter ||
           category == CharacterCategory::TitlecaseLetter;
}

// How plain a character is, 0 best, as two parts: the high four bits its
// kind (0 text, 1 a historic script's letter, 2 emoji) and decorations (0
// to 3: a decorating word, or a script's own punctuation or symbol, as LAO
// ELLIPSIS is), the low four bits a capital and marks (0 to 2).
std::uint8_t standingOf(std::string_view name, CharacterCategory category, bool marked,
                        CharacterData::ScriptUse script, bool emoji) {
    const bool letter = isCased(category) || category == CharacterCategory::OtherLetter;
    const bool historic = letter && script == CharacterData::ScriptUse::Historic;
    int decorations = 0;
    bool lettered = false;  // LETTER, SYLLABLE, IDEOGRAPH or the like
    bool with = false;
    std::string_view previous;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != ' ')
            continue;
        const std::string_view word = name.substr(start, i - start);
        start = i + 1;
        if (word.empty())
            continue;
        if (word == "WITH")
            with = true;
        else if (word == "LETTER" || word.starts_with("SYLLAB") || word.starts_with("IDEOGRAPH"))
            lettered = true;
        else if (word == "CAPITAL" && previous == "SMALL")
            ++decorations;  // LATIN LETTER SMALL CAPITAL A
        else if (isDecoration(word))
            ++decorations;
        previous = word;
    }
    // A script's own punctuation or symbol: a name without LETTER and the
    // like ("LAO ELLIPSIS", "ARABIC COMMA").
    if (script != CharacterData::ScriptUse::Common && !lettered)
        ++decorations;
    const int kind = emoji ? 2 : historic ? 1 : 0;
    const int capital = (category == CharacterCategory::UppercaseLetter ||
                         category == CharacterCategory::TitlecaseLetter)
                            ? 1
                            : 0;
    const int marks = marked || with ? 1 : 0;
    return static_cast<std::uint8_t>((kind * 4 + std::min(decorations, 3)) << 4 |
                                     (capital + marks));
}

QString spanishNameOf(const CharacterData& data, char32_t c) {
    if (const char16_t* own = spanishOwnName(c))
        return QString::fromUtf16(own);
    if (const CldrWords* cldr = cldrWords(c); cldr && *cldr->spanishName())
        return QString::fromUtf8(cldr->spanishName());
    const CharacterCategory category = data.category(c);
    if (!isCased(category))
        return {};
    const std::u32string decomposition = data.decomposition(c);
    if (!decomposition.empty())
        return spanishLetterName(category, decomposition);
    const QByteArray name = data.name(c).toLatin1();
    return spanishPlainLetterName(std::string_view(name.constData(), name.size()));
}

QStringList cldrList(const char* words) {
    return QString::fromUtf8(words).split(u'|', Qt::SkipEmptyParts);
}

// The length of the hexadecimal code at the end of an algorithmic name
// ("CJK UNIFIED IDEOGRAPH-4E00" for U+4E00), 0 when the name is not one.
int codeSuffixLength(std::string_view name, char32_t c) {
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos || dash == 0)
        return 0;
    const std::string_view digits = name.substr(dash + 1);
    if (digits.size() < 4 || digits.size() > 6 || (digits.size() > 4 && digits[0] == '0'))
        return 0;
    char32_t value = 0;
    for (const char d : digits) {
        if (d >= '0' && d <= '9')
            value = value * 16 + static_cast<char32_t>(d - '0');
        else if (d >= 'A' && d <= 'F')
            value = value * 16 + static_cast<char32_t>(d - 'A' + 10);
        else
            return 0;
    }
    return value == c ? static_cast<int>(digits.size()) : 0;
}

bool isHexWord(const std::string& word) {
    return !word.empty() && word.size() <= 6 && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

bool isHangulSyllable(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

}  // namespace

CharacterIndex::CharacterIndex(const CharacterData& data) : data_(data), codes_(data.codePoints()) {
    const auto count = static_cast<std::uint32_t>(codes_.size());
    standing_.resize(count);

    // Words by the order they are first met, each with its characters.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> wordIds;
    wordIds.reserve(1 << 16);
    std::vector<std::string> words;
    std::vector<std::vector<std::uint32_t>> lists;
    const auto wordId = [&](std::string_view w) {
        if (const auto it = wordIds.find(w); it != wordIds.end())
            return it->second;
        const auto added = static_cast<std::uint32_t>(words.size());
        wordIds.emplace(std::string(w), added);
        words.emplace_back(w);
        lists.emplace_back();
        return added;
    };
    // A character's words come one after another; a word met again keeps
    // the shortest name or keyword it is in, and is a name's if any is.
    // A keyword counts one word more than its own: a name fits better.
    const auto add = [&](std::string_view w, std::uint32_t id, std::size_t length, bool head,
                         bool keyword) {
        if (keyword)
            ++length;
        std::vector<std::uint32_t>& list = lists[wordId(w)];
        const std::uint32_t posting = postingOf(id, length, !head, keyword);
        constexpr std::uint32_t keywordBit = 1u << PostingShift;
        if (list.empty() || (list.back() & IdMask) != id) {
            list.push_back(posting);
        } else {
            // The shortest name or keyword, and a keyword's only if every
            // one is a keyword.
            std::uint32_t& last = list.back();
            last =
                std::min(last & ~keywordBit, posting & ~keywordBit) | (last & posting & keywordBit);
        }
    };
    // The head of an English name is its last word before "with" ("LATIN
    // SMALL LETTER A WITH ACUTE"), of a Spanish one its first.
    const auto headOf = [](const auto& words, bool spanishWords) -> std::size_t {
        if (spanishWords)
            return 0;
        for (std::size_t i = 1; i < static_cast<std::size_t>(words.size()); ++i)
            if (words[i] == "with")
                return i - 1;
        return static_cast<std::size_t>(words.size()) - 1;
    };
    std::string lowered;
    std::vector<std::string_view> split;
    // One name or keyword.
    const auto addAscii = [&](std::string_view text, std::uint32_t id, bool keyword,
                              bool spanishWords = false) {
        asciiSearchWords(text, &lowered, &split);
        const std::size_t head = headOf(split, spanishWords);
        for (std::size_t i = 0; i < split.size(); ++i)
            add(split[i], id, split.size(), i == head, keyword);
    };
    const auto addText = [&](const QString& text, std::uint32_t id, bool keyword,
                             bool spanishWords = true) {
        const QStringList found = searchWords(text);
        const std::size_t head = headOf(found, spanishWords);
        for (qsizetype i = 0; i < found.size(); ++i)
            add(found[i].toStdString(), id, static_cast<std::size_t>(found.size()),
                static_cast<std::size_t>(i) == head, keyword);
        // "ñ" is also "ni": "araña" is found as "arana" and "arania".
        if (text.contains(QChar(0xF1)) || text.contains(QChar(0xD1))) {
            QString spelt = text;
            spelt.replace(QChar(0xF1), QStringLiteral("ni"))
                .replace(QChar(0xD1), QStringLiteral("NI"));
            const QStringList other = searchWords(spelt);
            for (qsizetype i = 0; i < other.size(); ++i)
                add(other[i].toStdString(), id, static_cast<std::size_t>(other.size()),
                    static_cast<std::size_t>(i) == headOf(other, spanishWords), keyword);
        }
    };
    // Names or keywords, '|' between them, most of them ASCII.
    const auto addEach = [&](std::string_view all, std::uint32_t id, bool keyword,
                             bool spanishWords) {
        while (!all.empty()) {
            const std::size_t bar = all.find('|');
            const std::string_view one = all.substr(0, bar);
            if (isAscii(one))
                addAscii(one, id, keyword, spanishWords);
            else
                addText(QString::fromUtf8(one.data(), static_cast<qsizetype>(one.size())), id,
                        keyword, spanishWords);
            all = bar == std::string_view::npos ? std::string_view() : all.substr(bar + 1);
        }
    };

    // A letter's Spanish names: the one shown ("a con acento agudo", "alfa
    // griega minúscula"), its letter's own name alone ("alfa", and "alpha"
    // as Unicode spells it), a marked letter named from its letter's name
    // ("alfa griega minúscula con acento agudo"), and the acute accent as
    // Spanish calls it ("e con tilde").
    const auto addSpanishLetter = [&](char32_t c, std::string_view name, CharacterCategory category,
                                      bool marked, std::uint32_t id) {
        QString spanish;
        if (marked) {
            const std::u32string parts = data.decomposition(c);
            spanish = spanishLetterName(category, parts);
            if (spanish.isEmpty())
                return;
            const QByteArray baseName = data.name(parts.front()).toLatin1();
            const QString base =
                spanishPlainLetterName(std::string_view(baseName.constData(), baseName.size()));
            const qsizetype with = spanish.indexOf(QStringLiteral(" con "));
            if (!base.isEmpty() && with > 0)
                addText(base + spanish.mid(with), id, false);
        } else {
            spanish = spanishPlainLetterName(name);
            if (spanish.isEmpty())
                return;
            if (!name.starts_with("LATIN ")) {
                addText(spanish.section(u' ', 0, 0), id, false);
                addAscii(name.substr(name.rfind(' ') + 1), id, false);  // "alpha"
            }
        }
        addText(spanish, id, false);
        if (spanish.contains(QStringLiteral("acento agudo")))
            addText(
                QString(spanish).replace(QStringLiteral("acento agudo"), QStringLiteral("tilde")),
                id, false);
    };

    std::uint32_t id = 0;
    std::string rangePrefix;
    std::uint8_t rangeStanding = 0;
    const std::span<const CldrWords> cldrTable = allCldrWords();
    auto nextCldr = cldrTable.begin();
    const std::span<const NamesListRow> namesList = allNamesListRows();
    auto nextNames = namesList.begin();
    data.forEachName([&](char32_t c, std::string_view name, std::string_view alias) {
        bool marked = false;
        CharacterCategory category = CharacterCategory::Unassigned;
        const int hexLength = codeSuffixLength(name, c);
        const bool inRange = hexLength > 0;
        if (inRange) {
            category = CharacterCategory::OtherLetter;  // ideographs, all of them
            const std::string_view prefix = name.substr(0, name.size() - hexLength - 1);
            const bool continues = !ranges_.empty() && ranges_.back().lastId + 1 == id &&
                                   codes_[id - 1] + 1 == c && prefix == rangePrefix;
            if (continues) {
                ranges_.back().lastId = id;
            } else {
                NamedRange range;
                range.firstId = range.lastId = id;
                asciiSearchWords(prefix, &lowered, &split);
                for (const std::string_view w : split) range.words.push_back(wordId(w));
                ranges_.push_back(std::move(range));
                rangePrefix = prefix;
            }
        } else {
            addAscii(name, id, false);
            category = data.category(c);
            if (!isHangulSyllable(c) && category != CharacterCategory::Control) {
                const std::u32string parts = data.decomposition(c);
                if (parts.size() >= 2) {
                    marked = true;
                    composed_.emplace_back(parts.front(), id);
                }
            }
        }
        if (!alias.empty())
            addAscii(alias, id, false);
        while (nextNames != namesList.end() && nextNames->code < c) ++nextNames;
        if (nextNames != namesList.end() && nextNames->code == c)
            addEach(nextNames->aliases(), id, true, false);

        while (nextCldr != cldrTable.end() && nextCldr->code < c) ++nextCldr;
        const CldrWords* cldr =
            nextCldr != cldrTable.end() && nextCldr->code == c ? &*nextCldr : nullptr;
        const char16_t* ownName = spanishOwnName(c);
        if (ownName) {
            addText(QString::fromUtf16(ownName), id, false);
        } else if (cldr && *cldr->spanishName()) {
            addEach(cldr->spanishName(), id, false, true);
        } else if (isCased(category)) {
            addSpanishLetter(c, name, category, marked, id);
        }
        if (const char16_t* own = spanishOwnWords(c))
            addEach(QString::fromUtf16(own).toStdString(), id, false, true);
        if (cldr) {
            addEach(cldr->spanishWords(), id, true, true);
            addEach(cldr->englishWords(), id, true, false);
        }

        if (inRange) {
            // An ideograph of a range: as plain as the range's first.
            if (ranges_.back().firstId == id)
                rangeStanding = standingOf(name, category, false, data.scriptUse(c), false);
            standing_[id] = rangeStanding;
        } else {
            // Every emoji is a symbol (skin tones are modifier symbols).
            const bool emoji = (category == CharacterCategory::OtherSymbol ||
                                category == CharacterCategory::ModifierSymbol) &&
                               data.emojiPresentation(c);
            standing_[id] = standingOf(name, category, marked, data.scriptUse(c), emoji);
        }
        ++id;
    });
    std::sort(composed_.begin(), composed_.end());

    // The words in ascending order, end to end, and their characters.
    std::vector<std::uint32_t> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return words[a] < words[b]; });
    std::vector<std::uint32_t> rankOf(words.size());
    std::size_t textSize = 0;
    std::size_t postingCount = 0;
    for (std::uint32_t r = 0; r < order.size(); ++r) {
        rankOf[order[r]] = r;
        textSize += words[order[r]].size();
        postingCount += lists[order[r]].size();
    }
    wordText_.reserve(textSize);
    wordStart_.reserve(order.size() + 1);
    postingStart_.reserve(order.size() + 1);
    postings_.reserve(postingCount);
    for (const std::uint32_t w : order) {
        wordStart_.push_back(static_cast<std::uint32_t>(wordText_.size()));
        postingStart_.push_back(static_cast<std::uint32_t>(postings_.size()));
        wordText_ += words[w];
        postings_.insert(postings_.end(), lists[w].begin(), lists[w].end());
    }
    wordStart_.push_back(static_cast<std::uint32_t>(wordText_.size()));
    postingStart_.push_back(static_cast<std::uint32_t>(postings_.size()));
    for (NamedRange& range : ranges_)
        for (std::uint32_t& w : range.words) w = rankOf[w];
}

CharacterIndex::~CharacterIndex() = default;

const SequenceIndex& CharacterIndex::sequenceIndex() const {
    if (!sequences_)
        sequences_ = std::make_unique<SequenceIndex>();
    return *sequences_;
}

std::vector<std::pair<char32_t, CharacterIndex::Fit>> CharacterIndex::matchSequences(
    const QStringList& words) const {
    std::vector<std::pair<char32_t, Fit>> found;
    for (const SequenceIndex::Match& m : sequenceIndex().match(words, isLittleWord))
        found.emplace_back(
            FirstSequence + m.number,
            fitOf(m.whole ? Whole : Start, std::min(m.length, MaxLength), m.notHead, m.keyword));
    return found;
}

std::uint32_t CharacterIndex::idOf(char32_t c) const {
    const auto it = std::lower_bound(codes_.begin(), codes_.end(), c);
    return it != codes_.end() && *it == c ? static_cast<std::uint32_t>(it - codes_.begin())
                                          : static_cast<std::uint32_t>(codes_.size());
}

bool CharacterIndex::contains(char32_t c) const {
    if (isSequenceResult(c))
        return emojiSequence(c) != nullptr;
    return idOf(c) < codes_.size();
}

std::string_view CharacterIndex::word(std::uint32_t w) const {
    return std::string_view(wordText_).substr(wordStart_[w], wordStart_[w + 1] - wordStart_[w]);
}

QString CharacterIndex::name(char32_t c, bool spanish) const {
    if (isSequenceResult(c)) {
        const EmojiSequence* sequence = emojiSequence(c);
        return sequence ? QString::fromUtf8(spanish ? sequence->spanishName : sequence->englishName)
                        : QString();
    }
    if (spanish) {
        const QString name = spanishNameOf(data_, c);
        if (!name.isEmpty())
            return name;
    }
    return data_.name(c);
}

QStringList CharacterIndex::names(char32_t c, bool spanish) const {
    QStringList all{name(c, spanish)};
    const QString other = name(c, !spanish);
    if (!other.isEmpty() && !all.contains(other))
        all << other;
    if (isSequenceResult(c)) {
        all.removeAll(QString());
        return all;
    }
    for (const QString& alias : data_.aliases(c))
        if (!all.contains(alias))
            all << alias;
    all.removeAll(QString());
    return all;
}

QStringList CharacterIndex::keywords(char32_t c, bool spanish) const {
    if (const EmojiSequence* sequence = emojiSequence(c))
        return cldrList(spanish ? sequence->spanishWords : sequence->englishWords);
    const CldrWords* cldr = cldrWords(c);
    if (!cldr)
        return {};
    return cldrList(spanish ? cldr->spanishWords() : cldr->englishWords());
}

std::pair<std::uint32_t, std::uint32_t> CharacterIndex::wordsBeginning(std::string_view q) const {
    std::uint32_t lo = 0;
    std::uint32_t hi = wordCount();
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (word(mid) < q)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::uint32_t end = lo;
    while (end < wordCount() && word(end).starts_with(q)) ++end;
    return {lo, end};
}

void CharacterIndex::matchWord(const std::string& q, std::uint8_t index,
                               std::vector<std::uint8_t>* seen, std::vector<Fit>* fit,
                               std::vector<Fit>* scratch) const {
    const auto [lo, end] = wordsBeginning(q);
    const bool exactWord = lo < end && word(lo).size() == q.size();

    // A character's best match of this word stands; the worst over the
    // query's words is kept.
    const auto mark = [&](std::uint32_t id, Fit f, std::vector<Fit>& word) {
        if ((*seen)[id] == index) {
            (*seen)[id] = index + 1;
            word[id] = f;
        } else if ((*seen)[id] == index + 1 && f < word[id]) {
            word[id] = f;
        }
    };
    // The first word's fits are the query's so far; a later word's are
    // joined to them at the end.
    std::vector<Fit>& thisWord = index == 0 ? *fit : *scratch;
    const bool hexWord = isHexWord(q);
    for (const std::uint8_t level : {Whole, Start}) {
        const bool whole = level == Whole;
        const std::uint32_t from = whole ? lo : lo + (exactWord ? 1 : 0);
        const std::uint32_t to = whole ? (exactWord ? lo + 1 : lo) : end;
        for (std::uint32_t w = from; w < to; ++w) {
            for (std::uint32_t p = postingStart_[w]; p < postingStart_[w + 1]; ++p) {
                const std::uint32_t posting = postings_[p];
                mark(posting & IdMask,
                     static_cast<Fit>(level << 6 | (posting >> PostingShift & 0x3F)), thisWord);
            }
        }
        for (const NamedRange& range : ranges_) {
            const Fit f = fitOf(level,
                                static_cast<std::uint32_t>(
                                    std::min<std::size_t>(range.words.size() + 1, MaxLength)),
                                true, false);
            const bool hit = std::any_of(range.words.begin(), range.words.end(),
                                         [&](std::uint32_t w) { return w >= from && w < to; });
            if (hit)
                for (std::uint32_t id = range.firstId; id <= range.lastId; ++id)
                    mark(id, f, thisWord);
            if (!hexWord)
                continue;
            // The code at the end of the name, 4 to 6 digits.
            const char32_t first = codes_[range.firstId];
            const char32_t last = codes_[range.lastId];
            const std::uint64_t value = std::stoul(q, nullptr, 16);
            const int digits = static_cast<int>(q.size());
            for (int length = std::max(4, digits); length <= 6; ++length) {
                if ((length == digits) != whole)
                    continue;
                const int shift = 4 * (length - digits);
                const std::uint64_t shortest =
                    length > 4 ? std::uint64_t(1) << (4 * (length - 1)) : 0;
                const std::uint64_t low =
                    std::max({std::uint64_t(first), value << shift, shortest});
                const std::uint64_t high =
                    std::min({std::uint64_t(last), ((value + 1) << shift) - 1,
                              (std::uint64_t(1) << (4 * length)) - 1});
                for (std::uint64_t code = low; code <= high; ++code)
                    mark(range.firstId + static_cast<std::uint32_t>(code - first), f, thisWord);
            }
        }
    }
    if (index > 0)
        for (std::size_t id = 0; id < codes_.size(); ++id)
            if ((*seen)[id] == index + 1)
                (*fit)[id] = worse((*fit)[id], thisWord[id]);
}

std::vector<std::uint32_t> CharacterIndex::matchWords(const QStringList& words,
                                                      std::vector<Fit>* fit) const {
    const auto count = codes_.size();
    std::vector<std::uint8_t> seen(count, 0);
    fit->resize(count);  // each set where first marked
    std::vector<Fit> scratch(words.size() > 1 ? count : 0);
    std::uint8_t index = 0;
    for (const QString& w : words) {
        matchWord(w.toStdString(), index, &seen, fit, &scratch);
        ++index;
        if (words.size() > 1 && isLittleWord(w))
            for (std::uint8_t& s : seen)
                if (s == index - 1)
                    s = index;
    }
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 0; id < count; ++id)
        if (seen[id] == index)
            ids.push_back(id);
    return ids;
}

void CharacterIndex::addRelatives(char32_t c, std::vector<std::uint32_t>* ids) const {
    std::vector<char32_t> forms{c};
    for (const char32_t other :
         {QChar::toUpper(c), QChar::toLower(c), QChar::toTitleCase(c), QChar::toCaseFolded(c)})
        if (std::find(forms.begin(), forms.end(), other) == forms.end())
            forms.push_back(other);
    std::vector<char32_t> found(forms.begin() + 1, forms.end());
    // What decomposes into the same letter with each of this one's marks
    // and more: ế and ḗ for é.
    for (const char32_t form : forms) {
        std::u32string parts = data_.decomposition(form);
        if (parts.empty())
            parts = std::u32string(1, form);
        auto it = std::lower_bound(composed_.begin(), composed_.end(),
                                   std::pair<char32_t, std::uint32_t>(parts.front(), 0));
        for (; it != composed_.end() && it->first == parts.front(); ++it) {
            const char32_t other = codes_[it->second];
            if (other == c)
                continue;
            std::u32string marks = data_.decomposition(other).substr(1);
            bool all = marks.size() >= parts.size();
            for (std::size_t i = 1; all && i < parts.size(); ++i) {
                const std::size_t at = marks.find(parts[i]);
                all = at != std::u32string::npos;
                if (all)
                    marks.erase(at, 1);
            }
            if (all)
                found.push_back(other);
        }
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::uint32_t id = idOf(found[i]);
        const std::uint32_t entry = i + 1 < forms.size() ? id : id | ContainsBit;
        const bool known = std::any_of(ids->begin(), ids->end(),
                                       [&](std::uint32_t e) { return (e & IdMask) == id; });
        if (id < codes_.size() && !known)
            ids->push_back(entry);
    }
}

void CharacterIndex::orderByRank(const std::vector<std::uint32_t>& ids, const std::vector<Fit>& fit,
                                 const std::vector<std::uint32_t>& related, int wordCount,
                                 const KeyRank& keyRank, bool onlyTyped, std::vector<char32_t>* out,
                                 const std::vector<std::pair<char32_t, Fit>>& sequences) const {
    // A stable counting sort on (quality, rank, kind and decorations, words
    // left over, capital and marks, keyword only): the ids come ascending,
    // so equal keys stay in code point order. The relatives come first,
    // ahead of every word's match.
    // The key's digits, most significant first: quality (4), rank (7), kind
    // and decorations (12), words left over (16), not the head (2), capital
    // and marks (3), keyword only (2). Their parts of a fit and of a
    // standing come from two small tables made for this query.
    constexpr std::size_t KeywordWeight = 1, CaseWeight = 2, HeadWeight = 6, OverWeight = 12,
                          KindWeight = 192, RankWeight = 2304,
                          QualityWeight = (LastRank + 1) * RankWeight;
    constexpr std::size_t Buckets = 4 * QualityWeight;
    static_assert(Buckets <= 0xFFFF, "a key and the left-out mark fit 16 bits");
    std::array<std::uint16_t, 256> fitKey{};
    std::array<std::uint16_t, 256> standingKey{};
    for (std::size_t f = 0; f < 256; ++f) {
        const int over = std::max(0, static_cast<int>(lengthOf(static_cast<Fit>(f))) - wordCount);
        fitKey[f] =
            static_cast<std::uint16_t>(qualityOf(static_cast<Fit>(f)) * QualityWeight +
                                       static_cast<std::size_t>(std::min(over, 15)) * OverWeight +
                                       ((f & 2) != 0 ? HeadWeight : 0) + (f & 1) * KeywordWeight);
        standingKey[f] =
            static_cast<std::uint16_t>(std::min<std::size_t>(f >> 4, 11) * KindWeight +
                                       std::min<std::size_t>(f & 0x0F, 2) * CaseWeight);
    }
    std::vector<std::uint32_t> first(related);
    std::sort(first.begin(), first.end());
    const std::size_t total = first.size() + ids.size() + sequences.size();
    std::vector<std::uint16_t> keys(total);
    std::vector<std::uint32_t> start(Buckets + 1, 0);
    std::size_t kept = 0;
    const bool fitted = !fit.empty();
    const auto keyOf = [&](std::size_t i, char32_t c, std::uint8_t standing, Fit f, bool ordered) {
        const int rank = std::clamp(keyRank ? keyRank(c) : NoKey, 0, LastRank);
        if (onlyTyped && rank >= NoKey) {
            keys[i] = Buckets;  // left out
            return;
        }
        std::size_t key = static_cast<std::size_t>(rank) * RankWeight;
        if (ordered)
            key += fitKey[f] + standingKey[standing];
        else
            key /= RankWeight;  // a blank line: by rank alone
        keys[i] = static_cast<std::uint16_t>(key);
        ++start[key + 1];
        ++kept;
    };
    for (std::size_t i = 0; i < first.size(); ++i)
        keyOf(i, codes_[first[i] & IdMask], standing_[first[i] & IdMask],
              (first[i] & ContainsBit) != 0 ? fitOf(Contains, 0, false, false)
                                            : fitOf(CaseRelative, 0, false, false),
              true);
    for (std::size_t i = 0; i < ids.size(); ++i)
        keyOf(first.size() + i, codes_[ids[i]], standing_[ids[i]], fitted ? fit[ids[i]] : 0,
              fitted);
    const std::size_t afterIds = first.size() + ids.size();
    for (std::size_t i = 0; i < sequences.size(); ++i)
        keyOf(afterIds + i, sequences[i].first, SequenceStanding, sequences[i].second, true);
    std::partial_sum(start.begin(), start.end(), start.begin());
    const std::size_t base = out->size();
    out->resize(base + kept);
    for (std::size_t i = 0; i < first.size(); ++i)
        if (keys[i] < Buckets)
            (*out)[base + start[keys[i]]++] = codes_[first[i] & IdMask];
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (keys[first.size() + i] < Buckets)
            (*out)[base + start[keys[first.size() + i]]++] = codes_[ids[i]];
    for (std::size_t i = 0; i < sequences.size(); ++i)
        if (keys[afterIds + i] < Buckets)
            (*out)[base + start[keys[afterIds + i]]++] = sequences[i].first;
}

std::vector<std::string> CharacterIndex::nearWords(const std::string& q) const {
    std::vector<std::pair<std::uint32_t, std::string>> found;
    const auto tryWord = [&](const std::string& candidate) {
        const auto [lo, end] = wordsBeginning(candidate);
        if (candidate.size() >= 4 && lo < end && word(lo) == candidate) {
            const std::uint32_t uses = postingStart_[lo + 1] - postingStart_[lo];
            if (std::none_of(found.begin(), found.end(),
                             [&](const auto& f) { return f.second == candidate; }))
                found.emplace_back(uses, candidate);
        }
    };
    // The first letter stays: people rarely miss that one.
    std::string edit;
    for (std::size_t i = 1; i < q.size(); ++i) {
        tryWord(edit.assign(q).erase(i, 1));  // a letter extra
        if (i + 1 < q.size()) {
            edit.assign(q);
            std::swap(edit[i], edit[i + 1]);  // two swapped
            tryWord(edit);
        }
    }
    for (std::size_t i = 1; i <= q.size(); ++i) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            tryWord(edit.assign(q).insert(i, 1, letter));  // a letter missing
            if (i < q.size() && q[i] != letter) {
                edit.assign(q);
                edit[i] = letter;  // a letter wrong
                tryWord(edit);
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> near;
    for (auto& f : found) near.push_back(std::move(f.second));
    return near;
}

std::vector<char32_t> CharacterIndex::search(const QString& line, const KeyRank& keyRank,
                                             bool onlyTyped, bool spanish) const {
    return find(line, keyRank, onlyTyped, spanish).codes;
}

std::vector<char32_t> CharacterIndex::search(const SearchQuery& query, const KeyRank& keyRank,
                                             bool onlyTyped, bool spanish) const {
    return find(query, keyRank, onlyTyped, spanish).codes;
}

SearchResult CharacterIndex::find(const QString& line, const KeyRank& keyRank, bool onlyTyped,
                                  bool spanish) const {
    return find(parseSearchQuery(line), keyRank, onlyTyped, spanish);
}

SearchResult CharacterIndex::find(const SearchQuery& query, const KeyRank& keyRank, bool onlyTyped,
                                  bool /*spanish*/) const {
    SearchResult result;
    std::vector<char32_t>& out = result.codes;
    const auto typed = [&](char32_t c) { return !onlyTyped || (keyRank && keyRank(c) < NoKey); };
    for (const char32_t c : query.codes)
        if (contains(c) && typed(c))
            out.push_back(c);
    // A pasted emoji sequence is itself, first.
    if (query.text.size() > 1)
        if (const char32_t pasted = sequenceResult(query.text); pasted != 0 && typed(pasted))
            out.push_back(pasted);
    const auto isExact = [&](std::uint32_t id) {
        return std::find(query.codes.begin(), query.codes.end(), codes_[id]) != query.codes.end();
    };

    std::vector<std::uint32_t> related;
    std::vector<std::pair<char32_t, Fit>> sequences;
    if (query.character) {
        addRelatives(query.codes.front(), &related);
        std::erase_if(related, [&](std::uint32_t e) { return isExact(e & IdMask); });
        // The sequences that hold it, as what contains it.
        const char32_t c = query.codes.front();
        if (c > 0x7F || (c >= '0' && c <= '9') || c == '#' || c == '*')
            for (std::size_t n = 0; n < emojiSequenceCount(); ++n) {
                const auto result = FirstSequence + static_cast<char32_t>(n);
                if (emojiSequence(result)->codes.find(c) != std::u32string_view::npos)
                    sequences.emplace_back(result, fitOf(Contains, 0, false, false));
            }
    }
    std::vector<std::uint32_t> ids;
    std::vector<Fit> fit;
    if (query.blank) {
        if (!onlyTyped)
            return result;
        for (std::uint32_t id = 0; id < codes_.size(); ++id)
            if (!isExact(id))
                ids.push_back(id);
    } else if (!query.words.isEmpty()) {
        ids = matchWords(query.words, &fit);
        sequences = matchSequences(query.words);
        if (ids.empty() && out.empty() && related.empty() && sequences.empty()) {
            // Nothing: a misspelt word, one that begins none, may be one
            // edit away from a word that finds something.
            QStringList words = query.words;
            for (qsizetype i = 0; i < words.size(); ++i) {
                const std::string w = words[i].toStdString();
                const auto [lo, end] = wordsBeginning(w);
                // A word of three letters or fewer is too short to guess
                // at: one edit makes it another word altogether.
                if (lo < end || w.size() < 4)
                    continue;
                const std::vector<std::string> near = nearWords(w);
                for (std::size_t n = 0; n < near.size() && n < 4; ++n) {
                    QStringList trial = words;
                    trial[i] = QString::fromStdString(near[n]);
                    if (!matchWords(trial, &fit).empty()) {
                        words = trial;
                        break;
                    }
                }
            }
            if (words != query.words) {
                ids = matchWords(words, &fit);
                sequences = matchSequences(words);
                if (!ids.empty() || !sequences.empty())
                    result.corrected = words;
            }
        }
        // The exact codes and relatives, few, are kept out of the words'
        // matches.
        std::vector<std::uint32_t> apart;
        for (const char32_t c : query.codes)
            if (const std::uint32_t id = idOf(c); id < codes_.size())
                apart.push_back(id);
        for (const std::uint32_t e : related) apart.push_back(e & IdMask);
        std::sort(apart.begin(), apart.end());
        // Both ascending: one walk through them.
        auto next = apart.begin();
        if (!apart.empty())
            std::erase_if(ids, [&](std::uint32_t id) {
                while (next != apart.end() && *next < id) ++next;
                return next != apart.end() && *next == id;
            });
    }
    // The pasted sequence stands first, not again among what holds it.
    std::erase_if(sequences, [&](const auto& s) {
        return std::find(out.begin(), out.end(), s.first) != out.end();
    });
    orderByRank(ids, fit, related, static_cast<int>(query.words.size()), keyRank, onlyTyped, &out,
                sequences);
    return result;
}

}  // namespace glifora
