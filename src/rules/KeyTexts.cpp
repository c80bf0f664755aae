#include "rules/KeyTexts.h"

#include <array>

#include "rules/BilingualText.h"
#include "rules/InterfaceLanguage.h"

namespace glifora {
namespace {

constexpr std::uint16_t kNoKey = 0xFFFF;
constexpr BilingualText kShift{u"Mayús+ ", u"Shift+ "};

struct NamedKey {
    const char16_t* symbol;
    BilingualText name;
};

// Named keys and the usual dead keys; other keys go by their keysym.
constexpr std::array<NamedKey, 13> kNamedKeys{{
    {u"space", {u"Espacio", u"Space"}},
    {u"Return", {u"Intro", u"Enter"}},
    {u"Tab", {u"Tab", u"Tab"}},
    {u"ISO_Left_Tab", {u"Tab", u"Tab"}},
    {u"BackSpace", {u"Retroceso", u"Backspace"}},
    {u"Escape", {u"Esc", u"Esc"}},
    {u"Delete", {u"Supr", u"Delete"}},
    {u"dead_grave", {u"Acento grave", u"Grave accent"}},
    {u"dead_acute", {u"Acento agudo", u"Acute accent"}},
    {u"dead_circumflex", {u"Circunflejo", u"Circumflex"}},
    {u"dead_diaeresis", {u"Diéresis", u"Diaeresis"}},
    {u"dead_tilde", {u"Tilde", u"Tilde"}},
    {u"dead_cedilla", {u"Cedilla", u"Cedilla"}},
}};

}  // namespace

QString modifierText(std::uint8_t shiftState, bool spanish) {
    switch (shiftState) {
        case 255:
            return {};
        case 7:
            return kShift.in(spanish) + QStringLiteral("AltGr+ ");
        case 6:  // Ctrl and Alt together are how AltGr is reported
            return QStringLiteral("AltGr+ ");
        default:
            break;
    }
    // Any other state by its bits, always Shift, Ctrl, Alt; the higher bits
    // (Hankaku and the layout's own) have no word.
    QString text;
    if (shiftState & 1)
        text += kShift.in(spanish);
    if (shiftState & 2)
        text += QStringLiteral("Ctrl+ ");
    if (shiftState & 4)
        text += QStringLiteral("Alt+ ");
    return text;
}

QString keyColumnText(std::uint16_t key, const QString& keyName, bool spanish) {
    if (key == kNoKey)
        return {};
    return modifierText(static_cast<std::uint8_t>(key >> 8), spanish) + keyName;
}

QString keyCapName(const KeyCap& cap, bool spanish) {
    switch (cap.kind) {
        case KeyCap::Kind::None:
            return {};
        case KeyCap::Kind::Character:
            return cap.text;
        case KeyCap::Kind::Keypad: {
            const QString face = cap.symbol == QLatin1String("KP_Enter")
                                     ? BilingualText{u"Intro", u"Enter"}.in(spanish)
                                     : cap.text;
            if (face.isEmpty())
                return cap.symbol;
            return spanish ? face + QStringLiteral(" (teclado numérico)")
                           : QStringLiteral("Num ") + face;
        }
        case KeyCap::Kind::Named:
            break;
    }
    for (const NamedKey& n : kNamedKeys) {
        if (cap.symbol == QStringView(n.symbol))
            return n.name.in(spanish);
    }
    if (cap.symbol.startsWith(QLatin1String("dead_")))
        return cap.symbol.mid(5);
    return cap.symbol;
}

bool keyNamesSpanish(const KeyboardLayout& layout) {
    return isSpanishLanguage(layout.languageId()) || isSpanishLanguage(layout.baseLanguageId());
}

QString NombreTecla(const KeyboardLayout& layout, std::uint16_t key) {
    if (key == kNoKey)
        return {};
    return keyCapName(layout.keyCap(static_cast<std::uint8_t>(key & 0xFF)),
                      keyNamesSpanish(layout));
}

QString TextoTeclas(const KeyboardLayout& layout, int code, bool spanish) {
    const std::uint16_t key = layout.keyOfCharacter(static_cast<char16_t>(code));
    return keyColumnText(key, NombreTecla(layout, key), spanish);
}

}  // namespace glifora
