#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/KeyboardLayout.h"
#include "rules/BilingualText.h"
#include "rules/Routes.h"
#include "rules/SequenceTexts.h"

namespace glifora {

// Texts of the gathered text and of how to type it.
namespace GatherTexts {
inline constexpr BilingualText TextLabel{u"&Texto:", u"&Text:"};
inline constexpr BilingualText TextName{u"Texto", u"Text"};
inline constexpr BilingualText ClearText{u"Borrar el texto", u"Clear the text"};
inline constexpr BilingualText Add{u"&Añadir", u"&Add"};
inline constexpr BilingualText AddTip{
    u"Añade el carácter actual al texto (Ctrl+Intro o clic con el botón central en un resultado)",
    u"Adds the current character to the text (Ctrl+Enter or a middle-click on a result)"};
inline constexpr BilingualText CopyText{u"Copiar te&xto", u"Copy te&xt"};
inline constexpr BilingualText HowToType{u"Cómo escribirlo aquí:", u"How to type it here:"};
inline constexpr BilingualText HowToTypeName{u"Cómo escribirlo aquí", u"How to type it here"};
// A character typed by the same keys as the one before it.
inline constexpr BilingualText Again{u"otra vez", u"again"};
inline constexpr BilingualText AgainWords{u"otra vez las mismas teclas", u"the same keys again"};
// A character no key of the layout types.
inline constexpr BilingualText NoKey{u"sin tecla", u"no key"};
// "%1" stands for the text copied.
inline constexpr BilingualText TextCopied{u"Texto copiado: %1", u"Text copied: %1"};
}  // namespace GatherTexts

// One character of a text (an emoji sequence is one) and how to type it
// on a layout.
struct TypingStep {
    char32_t c = 0;
    // The key column's cell of the character on the layout (keyCell): its
    // text empty when no key or sequence of the layout types it.
    KeyCell keys;
    // For a character the layout does not type: its first other way to
    // type it, where one exists.
    std::optional<Route> route;
    // Typed by the same keys as the character before it: they are not
    // written again.
    bool again = false;

    // No key of the layout types it: the step is marked as such.
    bool marked() const { return keys.text.isEmpty(); }
    // The keys the step names: the layout's own, else its route's; empty
    // when it has neither.
    QString shownKeys(bool spanish) const;
};

// The first other way to type a code point, null when none is known.
using FirstRouteOf = std::function<const Route*(char32_t)>;

// The steps of a text, one for each of its code points (one for each emoji
// sequence: its result, no key), in order, with
// the key column's own rule for the keys of each on the layout.
std::vector<TypingStep> typingSteps(const KeyboardLayout& layout, std::u32string_view text,
                                    bool spanish, bool sequences, const FirstRouteOf& routeOf);

// What a step's cell shows under its character: its keys, "otra vez", or
// "sin tecla" for a marked one (its route shown apart).
QString typingStepText(const TypingStep& step, bool spanish);

// The step in words, for its tip and a screen reader: the keys or the
// sequence in words; for a marked one that no key types it, then its
// route's sentence, else the Unicode input's.
QString typingStepWords(const TypingStep& step, bool spanish, bool ibusRuns);

}  // namespace glifora
