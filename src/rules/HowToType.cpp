#include "rules/HowToType.h"

#include "rules/FindTexts.h"
#include "rules/RouteTexts.h"

namespace glifora {

QString TypingStep::shownKeys(bool spanish) const {
    if (!keys.text.isEmpty())
        return keys.text;
    return route ? route->keys.in(spanish) : QString();
}

std::vector<TypingStep> typingSteps(const KeyboardLayout& layout, std::u32string_view text,
                                    bool spanish, bool sequences, const FirstRouteOf& routeOf) {
    std::vector<TypingStep> steps;
    steps.reserve(text.size());
    for (const char32_t c : text) {
        TypingStep step;
        step.c = c;
        step.keys = keyCell(layout, static_cast<int>(c), spanish, sequences);
        if (step.marked() && routeOf) {
            if (const Route* route = routeOf(c))
                step.route = *route;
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
    const QString how = step.route
                            ? step.route->sentence.in(spanish)
                            : unicodeRoute(static_cast<int>(step.c), ibusRuns).sentence.in(spanish);
    return FindTexts::NoKey.in(spanish) + QStringLiteral(". ") + how;
}

}  // namespace glifora
