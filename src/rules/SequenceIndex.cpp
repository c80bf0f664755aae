#include "rules/SequenceIndex.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "rules/EmojiSequences.h"

namespace glifora {

SequenceIndex::SequenceIndex() : count_(static_cast<std::uint32_t>(emojiSequenceCount())) {}

void SequenceIndex::matchWord(const std::string& q, std::uint8_t index,
                              std::vector<std::uint8_t>* seen, std::vector<Match>* best) const {
    // This word's best match of each sequence.
    std::vector<Match> mine(count_);
    std::vector<bool> hit(count_, false);
    // A word of the sequence's name counts with that name's length, not a
    // shorter keyword's: "medium skin tone" is all of "thumbs up: medium
    // skin tone", not of the keyword "medium-light skin tone".
    const auto key = [](const Match& x) {
        return std::make_tuple(!x.whole, x.keyword, x.length, x.notHead);
    };
    std::size_t lo = 0;
    std::size_t hi = sequenceWordCount();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (sequenceWord(mid) < q)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (std::size_t w = lo; w < sequenceWordCount() && sequenceWord(w).starts_with(q); ++w) {
        const bool whole = sequenceWord(w).size() == q.size();
        for (const std::uint32_t posting : sequenceWordPostings(w)) {
            const std::uint32_t n = posting & 0xFFFF;
            if (n >= count_ || (*seen)[n] != index)
                continue;
            const Match m{n, whole, posting >> 16 & 0xF, (posting >> 20 & 1) != 0,
                          (posting >> 21 & 1) != 0};
            if (!hit[n] || key(m) < key(mine[n]))
                mine[n] = m;
            hit[n] = true;
        }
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
