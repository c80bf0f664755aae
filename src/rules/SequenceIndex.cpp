#include "rules/SequenceIndex.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "rules/EmojiSequences.h"
#include "rules/SearchWords.h"

namespace glifora {

SequenceIndex::SequenceIndex() : count_(static_cast<std::uint32_t>(emojiSequenceCount())) {
    entries_.reserve(count_ * 16);
    const auto addText = [this](const QString& text, std::uint32_t n, bool keyword) {
        const auto addWords = [&](const QStringList& words) {
            const auto length = static_cast<std::uint8_t>(
                std::min<qsizetype>(words.size() + (keyword ? 1 : 0), 15));
            for (qsizetype i = 0; i < words.size(); ++i)
                entries_.push_back({words[i].toStdString(), n, length, i == 0, keyword});
        };
        addWords(searchWords(text));
        // "ñ" is also "ni", as the search line reads it: "España" is
        // "espana" and "espania".
        if (text.contains(QChar(0xF1)) || text.contains(QChar(0xD1))) {
            QString spelt = text;
            spelt.replace(QChar(0xF1), QStringLiteral("ni"))
                .replace(QChar(0xD1), QStringLiteral("NI"));
            addWords(searchWords(spelt));
        }
    };
    const auto addEach = [&](const char* all, std::uint32_t n, bool keyword) {
        for (const QString& one : QString::fromUtf8(all).split(u'|', Qt::SkipEmptyParts))
            addText(one, n, keyword);
    };
    for (std::uint32_t n = 0; n < count_; ++n) {
        const EmojiSequence* sequence = emojiSequence(FirstSequence + n);
        addText(QString::fromUtf8(sequence->spanishName), n, false);
        addText(QString::fromUtf8(sequence->englishName), n, false);
        addEach(sequence->spanishWords, n, true);
        addEach(sequence->englishWords, n, true);
    }
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.word < b.word; });
}

void SequenceIndex::matchWord(const std::string& q, std::uint8_t index,
                              std::vector<std::uint8_t>* seen, std::vector<Match>* best) const {
    // This word's best match of each sequence.
    std::vector<Match> mine(count_);
    std::vector<bool> hit(count_, false);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), q,
                               [](const Entry& e, const std::string& v) { return e.word < v; });
    for (; it != entries_.end() && std::string_view(it->word).starts_with(q); ++it) {
        if ((*seen)[it->number] != index)
            continue;
        const Match m{it->number, it->word.size() == q.size(), it->length, !it->head,
                      it->keyword};
        Match& b = mine[it->number];
        // A word of the sequence's name counts with that name's length, not
        // a shorter keyword's: "medium skin tone" is all of "thumbs up:
        // medium skin tone", not of the keyword "medium-light skin tone".
        const auto key = [](const Match& x) {
            return std::make_tuple(!x.whole, x.keyword, x.length, x.notHead);
        };
        if (!hit[it->number] || key(m) < key(b))
            b = m;
        hit[it->number] = true;
    }
    for (std::uint32_t n = 0; n < count_; ++n) {
        if (!hit[n])
            continue;
        Match& b = (*best)[n];
        const Match& m = mine[n];
        if (index == 0) {
            b = m;
        } else {
            // The query's fit is its worst word's.
            b.whole = b.whole && m.whole;
            b.length = std::max(b.length, m.length);
            b.notHead = b.notHead && m.notHead;
            b.keyword = b.keyword || m.keyword;
        }
        (*seen)[n] = index + 1;
    }
}

}  // namespace glifora
