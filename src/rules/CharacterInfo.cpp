/*
 * Decides what a click on the character table writes to the status bar. The returned flag carries
 * the key-prompt state into the next call, so the prompt is written once until a control
 * character's description replaces it.
 */
#include "rules/CharacterInfo.h"

#include "rules/BilingualText.h"
#include "rules/ControlDescriptions.h"

namespace glifora {
namespace {

constexpr BilingualText kControlHeading{u"Carácter de Control:    ", u"Control character:    "};
constexpr BilingualText kKeyPrompt{u"Presione una tecla", u"Press any key"};

}  // namespace

ClickInfo clickInfo(int top, int bottom, bool spanish, bool promptShown) {
    if (top != bottom)
        return {false, {}, promptShown};
    // Rows 1 to 32 give codes 0 to 31. Row 0, the header, passes -1 and gets an empty description,
    // so only the heading is written.
    if (top <= 32) {
        QString text = kControlHeading.in(spanish) + DescripcionesControl(top - 1);
        if (!spanish)
            text += QStringLiteral(" (Spanish)");  // the part after the tab stays Spanish
        return {true, text, false};
    }
    // The prompt already stands, so nothing is rewritten.
    if (promptShown)
        return {false, {}, true};
    return {true, kKeyPrompt.in(spanish), true};
}

}  // namespace glifora
