#pragma once

#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace glifora {

// The search over every emoji sequence's words (rules/EmojiSequences):
// their names and CLDR's keywords in both languages, folded when the table
// was made ("bandera: España" is "bandera", "espana" and "espania"), so
// nothing is indexed at run time.
class SequenceIndex {
public:
    SequenceIndex();

    // How a sequence matched all the words: whole words only or one as a
    // word's start; the most words of the names, or failing a name the
    // keywords, each word is in (the shortest such; a keyword counts one more
    // than its own); whether no word was
    // that name's head (its first word: "bandera", "flag"); whether only
    // keywords held them.
    struct Match {
        std::uint32_t number = 0;
        bool whole = true;
        std::uint32_t length = 0;
        bool notHead = true;
        bool keyword = false;
    };
    // The sequences each word begins a word of, in emoji order; a word for
    // which isLittle is true ("de", "the") may be missing when there are
    // others.
    template <typename Little>
    std::vector<Match> match(const QStringList& words, Little isLittle) const {
        std::vector<std::uint8_t> seen(count_, 0);
        std::vector<Match> best(count_);
        std::uint8_t index = 0;
        for (const QString& w : words) {
            matchWord(w.toStdString(), index, &seen, &best);
            ++index;
            if (words.size() > 1 && isLittle(w))
                for (std::uint8_t& s : seen)
                    if (s == index - 1)
                        s = index;
        }
        std::vector<Match> found;
        for (std::uint32_t n = 0; n < count_; ++n)
            if (index > 0 && seen[n] == index) {
                best[n].number = n;
                found.push_back(best[n]);
            }
        return found;
    }

private:
    void matchWord(const std::string& word, std::uint8_t index, std::vector<std::uint8_t>* seen,
                   std::vector<Match>* best) const;

    std::uint32_t count_ = 0;
};

}  // namespace glifora
