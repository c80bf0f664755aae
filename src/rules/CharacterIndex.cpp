#include "rules/CharacterIndex.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <unordered_map>

#include "rules/CldrWords.h"
#include "rules/SearchWords.h"
#include "rules/SpanishLetterNames.h"

namespace glifora {
namespace {

constexpr int NoKey = 3;
// A posting's high bit: the word is only in a keyword of the character, not
// in one of its names.
constexpr std::uint32_t KeywordOnly = 0x80000000u;
constexpr std::uint32_t IdMask = ~KeywordOnly;

std::uint8_t saturatedLength(qsizetype length) {
    return static_cast<std::uint8_t>(std::min<qsizetype>(length, 255));
}

QString spanishNameOf(const CharacterData& data, char32_t c) {
    if (const CldrWords* cldr = cldrWords(c); cldr && *cldr->spanishName())
        return QString::fromUtf8(cldr->spanishName());
    return spanishLetterName(data.category(c), data.decomposition(c));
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

}  // namespace

CharacterIndex::CharacterIndex(const CharacterData& data) : data_(data), codes_(data.codePoints()) {
    const auto count = static_cast<std::uint32_t>(codes_.size());
    nameLength_[0].resize(count);
    nameLength_[1].resize(count);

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
    // A character's names come before its keywords, so that a word in both
    // counts as a name's.
    const auto add = [&](std::string_view w, std::uint32_t id, bool keyword) {
        std::vector<std::uint32_t>& list = lists[wordId(w)];
        if (list.empty() || (list.back() & IdMask) != id)
            list.push_back(keyword ? id | KeywordOnly : id);
    };
    std::string lowered;
    std::vector<std::string_view> split;
    const auto addAscii = [&](std::string_view text, std::uint32_t id, bool keyword) {
        asciiSearchWords(text, &lowered, &split);
        for (const std::string_view w : split) add(w, id, keyword);
    };
    // CLDR's words, '|' between them, most of them ASCII.
    const auto addWords = [&](const char* text, std::uint32_t id, bool keyword) {
        const std::string_view all(text);
        if (std::all_of(all.begin(), all.end(), [](char c) { return (c & 0x80) == 0; })) {
            addAscii(all, id, keyword);
            return;
        }
        for (const QString& w : searchWords(QString::fromUtf8(text)))
            add(w.toStdString(), id, keyword);
    };

    std::uint32_t id = 0;
    std::string rangePrefix;
    const std::span<const CldrWords> cldrTable = allCldrWords();
    auto nextCldr = cldrTable.begin();
    data.forEachName([&](char32_t c, std::string_view name, std::string_view alias) {
        nameLength_[0][id] = saturatedLength(static_cast<qsizetype>(name.size()));

        if (const int hexLength = codeSuffixLength(name, c)) {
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
        }
        if (!alias.empty())
            addAscii(alias, id, false);

        while (nextCldr != cldrTable.end() && nextCldr->code < c) ++nextCldr;
        const CldrWords* cldr =
            nextCldr != cldrTable.end() && nextCldr->code == c ? &*nextCldr : nullptr;
        QString spanish;
        if (cldr && *cldr->spanishName()) {
            spanish = QString::fromUtf8(cldr->spanishName());
            addWords(cldr->spanishName(), id, false);
        } else {
            const CharacterCategory category = data.category(c);
            if (category == CharacterCategory::UppercaseLetter ||
                category == CharacterCategory::LowercaseLetter ||
                category == CharacterCategory::TitlecaseLetter) {
                spanish = spanishLetterName(category, data.decomposition(c));
                if (!spanish.isEmpty())
                    for (const QString& w : searchWords(spanish)) add(w.toStdString(), id, false);
            }
        }
        if (cldr) {
            addWords(cldr->spanishWords(), id, true);
            addWords(cldr->englishWords(), id, true);
        }
        nameLength_[1][id] =
            spanish.isEmpty() ? nameLength_[0][id] : saturatedLength(spanish.size());
        ++id;
    });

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

std::uint32_t CharacterIndex::idOf(char32_t c) const {
    const auto it = std::lower_bound(codes_.begin(), codes_.end(), c);
    return it != codes_.end() && *it == c ? static_cast<std::uint32_t>(it - codes_.begin())
                                          : static_cast<std::uint32_t>(codes_.size());
}

bool CharacterIndex::contains(char32_t c) const {
    return idOf(c) < codes_.size();
}

std::string_view CharacterIndex::word(std::uint32_t w) const {
    return std::string_view(wordText_).substr(wordStart_[w], wordStart_[w + 1] - wordStart_[w]);
}

QString CharacterIndex::name(char32_t c, bool spanish) const {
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
    for (const QString& alias : data_.aliases(c))
        if (!all.contains(alias))
            all << alias;
    all.removeAll(QString());
    return all;
}

QStringList CharacterIndex::keywords(char32_t c, bool spanish) const {
    const CldrWords* cldr = cldrWords(c);
    if (!cldr)
        return {};
    return cldrList(spanish ? cldr->spanishWords() : cldr->englishWords());
}

void CharacterIndex::matchWord(const std::string& q, std::uint8_t index,
                               std::vector<std::uint8_t>* seen,
                               std::vector<std::uint8_t>* quality) const {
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
    const bool exactWord = lo < end && word(lo).size() == q.size();

    // The first match of a character for this word sets its quality, so
    // the better matches go first; the worst over the query's words stays.
    const auto mark = [&](std::uint32_t id, std::uint8_t level) {
        if ((*seen)[id] == index) {
            (*seen)[id] = index + 1;
            (*quality)[id] = std::max((*quality)[id], level);
        }
    };
    const bool hexWord = isHexWord(q);
    for (const std::uint8_t level : {WholeName, WholeKeyword, StartName, StartKeyword}) {
        const bool whole = level == WholeName || level == WholeKeyword;
        const bool keyword = level == WholeKeyword || level == StartKeyword;
        const std::uint32_t from = whole ? lo : lo + (exactWord ? 1 : 0);
        const std::uint32_t to = whole ? (exactWord ? lo + 1 : lo) : end;
        for (std::uint32_t w = from; w < to; ++w) {
            for (std::uint32_t p = postingStart_[w]; p < postingStart_[w + 1]; ++p) {
                const std::uint32_t posting = postings_[p];
                if (((posting & KeywordOnly) != 0) == keyword)
                    mark(posting & IdMask, level);
            }
        }
        if (keyword)
            continue;  // the names made by rule have no keywords
        for (const NamedRange& range : ranges_) {
            const bool hit = std::any_of(range.words.begin(), range.words.end(),
                                         [&](std::uint32_t w) { return w >= from && w < to; });
            if (hit)
                for (std::uint32_t id = range.firstId; id <= range.lastId; ++id) mark(id, level);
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
                    mark(range.firstId + static_cast<std::uint32_t>(code - first), level);
            }
        }
    }
}

void CharacterIndex::orderByRank(const std::vector<std::uint32_t>& ids,
                                 const std::vector<std::uint8_t>& quality, const KeyRank& keyRank,
                                 bool onlyTyped, bool spanish, std::vector<char32_t>* out) const {
    // A stable counting sort on (rank, match quality, name length): the ids
    // come ascending, so equal keys stay in code point order.
    constexpr std::size_t Buckets = 4 * 4 * 256;
    std::vector<std::uint16_t> keys(ids.size());
    std::vector<std::uint32_t> start(Buckets + 1, 0);
    const std::vector<std::uint8_t>& lengths = nameLength_[spanish ? 1 : 0];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::uint32_t id = ids[i];
        const int rank = std::clamp(keyRank ? keyRank(codes_[id]) : NoKey, 0, NoKey);
        if (onlyTyped && rank == NoKey) {
            keys[i] = Buckets;  // left out
            continue;
        }
        const std::size_t key = static_cast<std::size_t>(rank) * 1024 +
                                (quality.empty() ? 0 : quality[id] * 256u + lengths[id]);
        keys[i] = static_cast<std::uint16_t>(key);
        ++start[key + 1];
        ++kept;
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    const std::size_t base = out->size();
    out->resize(base + kept);
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (keys[i] < Buckets)
            (*out)[base + start[keys[i]]++] = codes_[ids[i]];
}

std::vector<char32_t> CharacterIndex::search(const QString& line, const KeyRank& keyRank,
                                             bool onlyTyped, bool spanish) const {
    return search(parseSearchQuery(line), keyRank, onlyTyped, spanish);
}

std::vector<char32_t> CharacterIndex::search(const SearchQuery& query, const KeyRank& keyRank,
                                             bool onlyTyped, bool spanish) const {
    std::vector<char32_t> out;
    for (const char32_t c : query.codes)
        if (contains(c) && (!onlyTyped || (keyRank && keyRank(c) < NoKey)))
            out.push_back(c);
    const std::size_t exact = out.size();
    const auto isExact = [&](char32_t c) {
        return std::find(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(exact), c) !=
               out.begin() + static_cast<std::ptrdiff_t>(exact);
    };

    std::vector<std::uint32_t> ids;
    std::vector<std::uint8_t> quality;
    if (query.blank) {
        if (!onlyTyped)
            return out;
        for (std::uint32_t id = 0; id < codes_.size(); ++id)
            if (!isExact(codes_[id]))
                ids.push_back(id);
    } else {
        if (query.words.isEmpty())
            return out;
        const auto count = codes_.size();
        std::vector<std::uint8_t> seen(count, 0);
        quality.assign(count, WholeName);
        std::uint8_t index = 0;
        for (const QString& w : query.words) matchWord(w.toStdString(), index++, &seen, &quality);
        for (std::uint32_t id = 0; id < count; ++id)
            if (seen[id] == index && !isExact(codes_[id]))
                ids.push_back(id);
    }
    orderByRank(ids, quality, keyRank, onlyTyped, spanish, &out);
    return out;
}

}  // namespace glifora
