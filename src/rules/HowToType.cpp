#include "rules/HowToType.h"

#include <algorithm>

#include "rules/EmojiSequences.h"
#include "rules/FindTexts.h"
#include "rules/RouteTexts.h"

namespace glifora {
namespace {

// The most code points an emoji sequence has (a family of four with its
// joiners and variation selectors is eleven).
constexpr std::size_t kLongestSequence = 12;

}  // namespace

QString TypingStep::shownKeys(bool spanish) const {
    if (!keys.text.isEmpty())
        return keys.text;
    return route ? route->keys.in(spanish) : QString();
}

std::vector<TypingStep> typingSteps(const KeyboardLayout& layout, std::u32string_view text,
                                    bool spanish, bool sequences, const FirstRouteOf& routeOf) {
    std::vector<TypingStep> steps;
    steps.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        TypingStep step;
        // An emoji sequence (a flag, a family) is one step, as it is one
        // character to whoever reads it; no key types it.
        const std::size_t longest = std::min<std::size_t>(text.size() - at, kLongestSequence);
        for (std::size_t length = longest; length >= 2 && !step.c; --length)
            if (const char32_t sequence = sequenceResult(text.substr(at, length))) {
                step.c = sequence;
                at += length;
            }
        if (!step.c) {
            const char32_t c = text[at++];
            step.c = c;
            step.keys = keyCell(layout, static_cast<int>(c), spanish, sequences);
            if (step.marked() && routeOf) {
                if (const Route* route = routeOf(c))
                    step.route = *route;
            }
        }
        if (!steps.empty()) {
            const QString keys = step.shownKeys(spanish);
            step.again = !keys.isEmpty() && keys == steps.back().shownKeys(spanish) &&
                         step.marked() == steps.back().marked();
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

QString typingStepText(const TypingStep& step, bool spanish) {
    if (step.again)
        return GatherTexts::Again.in(spanish);
    if (step.marked())
        return GatherTexts::NoKey.in(spanish);
    return step.keys.text;
}

QString typingStepWords(const TypingStep& step, bool spanish, bool ibusRuns) {
    if (!step.marked()) {
        const QString keys = step.keys.tip.isEmpty() ? step.keys.text : step.keys.tip;
        return step.again ? GatherTexts::AgainWords.in(spanish) + QStringLiteral(": ") + keys
                          : keys;
    }
    // A sequence has no Unicode input of one code.
    if (isSequenceResult(step.c))
        return FindTexts::NoKey.in(spanish);
    const QString how = step.route
                            ? step.route->sentence.in(spanish)
                            : unicodeRoute(static_cast<int>(step.c), ibusRuns).sentence.in(spanish);
    return FindTexts::NoKey.in(spanish) + QStringLiteral(". ") + how;
}

}  // namespace glifora
