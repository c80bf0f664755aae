/*
 * Builds the texts that name keys: modifier words from a shift state, the key column's text as
 * modifiers followed by a key name, and a key cap's name by its kind, taken from its character,
 * from a fixed table of named and dead keys, or from its keysym. NombreTecla takes the key-name
 * language from the layout rather than the interface, and TextoTeclas joins the single key that
 * types a code with that name and with modifier words in the interface language.
 */
#include "rules/KeyTexts.h"

#include "rules/BilingualText.h"
#include "rules/InterfaceLanguage.h"
#include "rules/KeyColumnStrokes.h"

namespace glifora {
namespace {

// Key value for "no key", the same value that keyOfCharacter returns and that the key column tests
// for.
constexpr std::uint16_t kNoKey = 0xFFFF;
// The Shift word carries its own trailing space, like the other modifier words, so the words join
// with no separator.
constexpr BilingualText kShift{u"Mayús+ ", u"Shift+ "};

// A keysym name paired with its Spanish and English display names; keyCapName looks it up by exact
// match.
struct NamedKey {
    const char16_t* symbol;
    BilingualText name;
};

// Named keys and dead keys; other keys go by their keysym.
constexpr NamedKey kNamedKeys[] = {
    {u"space", {u"Espacio", u"Space"}},
    {u"Return", {u"Intro", u"Enter"}},
    {u"Tab", {u"Tab", u"Tab"}},
    {u"ISO_Left_Tab", {u"Tab", u"Tab"}},
    {u"BackSpace", {u"Retroceso", u"Backspace"}},
    {u"Escape", {u"Esc", u"Esc"}},
    {u"Delete", {u"Supr", u"Delete"}},
    {u"Multi_key", {u"Componer", u"Compose"}},
    // The modifier keys, as the keys that switch layouts name them.
    {u"Shift_L", {u"Mayús", u"Shift"}},
    {u"Shift_R", {u"Mayús", u"Shift"}},
    {u"Control_L", {u"Ctrl", u"Ctrl"}},
    {u"Control_R", {u"Ctrl", u"Ctrl"}},
    {u"Alt_L", {u"Alt", u"Alt"}},
    {u"Alt_R", {u"Alt", u"Alt"}},
    {u"Meta_L", {u"Alt", u"Alt"}},
    {u"Super_L", {u"Super", u"Super"}},
    {u"Super_R", {u"Super", u"Super"}},
    {u"ISO_Level3_Shift", {u"AltGr", u"AltGr"}},
    {u"Caps_Lock", {u"Bloq Mayús", u"Caps Lock"}},
    {u"Menu", {u"Menú", u"Menu"}},
    {u"dead_grave", {u"Acento grave", u"Grave accent"}},
    {u"dead_acute", {u"Acento agudo", u"Acute accent"}},
    {u"dead_circumflex", {u"Circunflejo", u"Circumflex"}},
    {u"dead_diaeresis", {u"Diéresis", u"Diaeresis"}},
    {u"dead_tilde", {u"Tilde", u"Tilde"}},
    {u"dead_cedilla", {u"Cedilla", u"Cedilla"}},
    {u"dead_macron", {u"Macrón", u"Macron"}},
    {u"dead_breve", {u"Breve", u"Breve"}},
    {u"dead_abovedot", {u"Punto superior", u"Dot above"}},
    {u"dead_abovering", {u"Anillo", u"Ring above"}},
    {u"dead_doubleacute", {u"Doble acento agudo", u"Double acute accent"}},
    {u"dead_caron", {u"Carón", u"Caron"}},
    {u"dead_ogonek", {u"Ogonek", u"Ogonek"}},
    {u"dead_iota", {u"Iota", u"Iota"}},
    {u"dead_voiced_sound", {u"Dakuten", u"Voiced sound mark"}},
    {u"dead_semivoiced_sound", {u"Handakuten", u"Semi-voiced sound mark"}},
    {u"dead_belowdot", {u"Punto inferior", u"Dot below"}},
    {u"dead_hook", {u"Gancho", u"Hook"}},
    {u"dead_horn", {u"Cuerno", u"Horn"}},
    {u"dead_stroke", {u"Barra", u"Stroke"}},
    {u"dead_abovecomma", {u"Coma superior", u"Comma above"}},
    {u"dead_psili", {u"Coma superior", u"Comma above"}},
    {u"dead_abovereversedcomma", {u"Coma invertida superior", u"Reversed comma above"}},
    {u"dead_dasia", {u"Coma invertida superior", u"Reversed comma above"}},
    {u"dead_doublegrave", {u"Doble acento grave", u"Double grave accent"}},
    {u"dead_belowring", {u"Anillo inferior", u"Ring below"}},
    {u"dead_belowmacron", {u"Macrón inferior", u"Macron below"}},
    {u"dead_belowcircumflex", {u"Circunflejo inferior", u"Circumflex below"}},
    {u"dead_belowtilde", {u"Tilde inferior", u"Tilde below"}},
    {u"dead_belowbreve", {u"Breve inferior", u"Breve below"}},
    {u"dead_belowdiaeresis", {u"Diéresis inferior", u"Diaeresis below"}},
    {u"dead_invertedbreve", {u"Breve invertida", u"Inverted breve"}},
    {u"dead_belowcomma", {u"Coma inferior", u"Comma below"}},
    {u"dead_currency", {u"Moneda", u"Currency"}},
    {u"dead_greek", {u"Griego", u"Greek"}},
    {u"dead_lowline", {u"Subrayado", u"Low line"}},
    {u"dead_aboveverticalline", {u"Línea vertical superior", u"Vertical line above"}},
    {u"dead_belowverticalline", {u"Línea vertical inferior", u"Vertical line below"}},
    {u"dead_longsolidusoverlay", {u"Barra larga", u"Long solidus overlay"}},
    {u"dead_perispomeni", {u"Perispómeni", u"Perispomeni"}},
    {u"dead_hamza", {u"Hamza", u"Hamza"}},
    {u"dead_small_schwa", {u"Schwa", u"Schwa"}},
    {u"dead_capital_schwa", {u"Schwa mayúscula", u"Capital schwa"}},
};

}  // namespace

// A few states get fixed texts before the bit-by-bit case, because AltGr arrives as Ctrl and Alt
// together. Example: state 3 gives "Shift+ Ctrl+ " in English.
QString modifierText(std::uint8_t shiftState, bool spanish) {
    switch (shiftState) {
        // 255 is the shift byte of the no-key value 0xFFFF.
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

// The high byte is the shift state, so key 0x0615 gives "AltGr+ " followed by keyName; keyName is
// used as given and is not looked up here.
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
            // Keypad Enter has no printable face, so it gets a translated word; other keypad keys
            // show their character, or their keysym when that is empty. Example: face "7" gives "7
            // (teclado numérico)" or "Num 7".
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
    // Linear search in table order; the first matching keysym wins.
    for (const NamedKey& n : kNamedKeys) {
        if (cap.symbol == QStringView(n.symbol))
            return n.name.in(spanish);
    }
    // A dead key outside the table shows its keysym without the five-letter "dead_" prefix, so
    // "dead_x" gives "x".
    if (cap.symbol.startsWith(QLatin1String("dead_")))
        return cap.symbol.mid(5);
    return cap.symbol;
}

// It is enough that either the layout's own language or its base layout's language is Spanish, so
// a Spanish-based variant for another language still names its keys in Spanish.
bool keyNamesSpanish(const KeyboardLayout& layout) {
    return isSpanishLanguage(layout.languageId()) || isSpanishLanguage(layout.baseLanguageId());
}

// Only the low byte, the keycode, picks the key cap; the shift state in the high byte is ignored
// here and is added by keyColumnText.
QString NombreTecla(const KeyboardLayout& layout, std::uint16_t key) {
    if (key == kNoKey)
        return {};
    return keyCapName(layout.keyCap(static_cast<std::uint8_t>(key & 0xFF)),
                      keyNamesSpanish(layout));
}

// A code that is no character (negative, above 0x10FFFF or a surrogate) is not looked up and gives
// an empty text. Key names follow the layout's language and modifier words follow the spanish
// flag, so one text can mix the two languages.
QString TextoTeclas(const KeyboardLayout& layout, int code, bool spanish) {
    const std::uint16_t key =
        isCharacterCode(code) ? layout.keyOfCharacter(static_cast<char32_t>(code)) : kNoKey;
    return keyColumnText(key, NombreTecla(layout, key), spanish);
}

}  // namespace glifora
