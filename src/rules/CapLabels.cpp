/*
 * Turns a key of a layout into what its cap prints in the keyboard picture and what a screen
 * reader says for it. capLabel tries these in order: a key without keysyms, a keypad key, a named
 * key from kNamedCaps, a function key, and last a character key built from its first three levels.
 * levelPrint and levelWords give each level's printed and spoken forms. capAccessibleName then
 * picks the words, the name or the printed symbols of a finished label.
 */
#include "rules/CapLabels.h"

#include <QRegularExpression>
#include <QStringList>

#include "rules/BilingualText.h"
#include "rules/KeyTexts.h"
#include "rules/SequenceTexts.h"

namespace glifora {
namespace {

// A key known by its level-1 keysym: what its cap prints and, where that is
// short or a sign, what a screen reader says.
struct NamedCap {
    const char16_t* symbol;
    BilingualText cap;
    BilingualText words;  // none: the cap's own text
};

// Looked up by exact keysym, with the first match used. Space's cap is empty in both languages
// while its words still name it. Entries with empty words reuse the cap text.
constexpr NamedCap kNamedCaps[] = {
    {u"space", {u"", u""}, {u"Espacio", u"Space"}},
    {u"Return", {u"Intro", u"Enter"}, {}},
    {u"BackSpace", {u"Retroceso", u"Backspace"}, {}},
    {u"Tab", {u"Tab", u"Tab"}, {u"Tabulador", u"Tab"}},
    {u"ISO_Left_Tab", {u"Tab", u"Tab"}, {u"Tabulador", u"Tab"}},
    {u"Caps_Lock", {u"Bloq Mayús", u"Caps Lock"}, {u"Bloqueo de mayúsculas", u"Caps Lock"}},
    {u"Shift_L", {u"Mayús", u"Shift"}, {u"Mayúsculas", u"Shift"}},
    {u"Shift_R", {u"Mayús", u"Shift"}, {u"Mayúsculas", u"Shift"}},
    {u"Control_L", {u"Ctrl", u"Ctrl"}, {u"Control", u"Control"}},
    {u"Control_R", {u"Ctrl", u"Ctrl"}, {u"Control", u"Control"}},
    {u"Alt_L", {u"Alt", u"Alt"}, {}},
    {u"Alt_R", {u"Alt", u"Alt"}, {}},
    {u"Meta_L", {u"Alt", u"Alt"}, {}},
    {u"Meta_R", {u"Alt", u"Alt"}, {}},
    {u"ISO_Level3_Shift", {u"AltGr", u"AltGr"}, {}},
    {u"Mode_switch", {u"AltGr", u"AltGr"}, {}},
    {u"Super_L", {u"Super", u"Super"}, {}},
    {u"Super_R", {u"Super", u"Super"}, {}},
    {u"Hyper_L", {u"Hyper", u"Hyper"}, {}},
    {u"Hyper_R", {u"Hyper", u"Hyper"}, {}},
    {u"Menu", {u"Menú", u"Menu"}, {}},
    {u"Multi_key", {u"Componer", u"Compose"}, {}},
    {u"Escape", {u"Esc", u"Esc"}, {u"Escape", u"Escape"}},
    {u"Delete", {u"Supr", u"Delete"}, {u"Suprimir", u"Delete"}},
    {u"Insert", {u"Insert", u"Ins"}, {u"Insertar", u"Insert"}},
    {u"Home", {u"Inicio", u"Home"}, {}},
    {u"End", {u"Fin", u"End"}, {}},
    {u"Prior", {u"RePág", u"PgUp"}, {u"Retroceder página", u"Page Up"}},
    {u"Next", {u"AvPág", u"PgDn"}, {u"Avanzar página", u"Page Down"}},
    {u"Left", {u"←", u"←"}, {u"Flecha izquierda", u"Left arrow"}},
    {u"Right", {u"→", u"→"}, {u"Flecha derecha", u"Right arrow"}},
    {u"Up", {u"↑", u"↑"}, {u"Flecha arriba", u"Up arrow"}},
    {u"Down", {u"↓", u"↓"}, {u"Flecha abajo", u"Down arrow"}},
    {u"Print", {u"Impr Pant", u"PrtSc"}, {u"Imprimir pantalla", u"Print Screen"}},
    {u"Sys_Req", {u"Impr Pant", u"PrtSc"}, {u"Imprimir pantalla", u"Print Screen"}},
    {u"Scroll_Lock", {u"Bloq Despl", u"ScrLk"}, {u"Bloqueo de desplazamiento", u"Scroll Lock"}},
    {u"Pause", {u"Pausa", u"Pause"}, {}},
    {u"Break", {u"Pausa", u"Pause"}, {}},
    {u"Num_Lock", {u"Bloq Num", u"Num Lock"}, {u"Bloqueo numérico", u"Num Lock"}},
    // The Japanese keys by their names in Latin letters, which every font has.
    {u"Zenkaku_Hankaku", {u"Hankaku", u"Hankaku"}, {}},
    {u"Henkan_Mode", {u"Henkan", u"Henkan"}, {}},
    {u"Muhenkan", {u"Muhenkan", u"Muhenkan"}, {}},
    {u"Hiragana_Katakana", {u"Kana", u"Kana"}, {}},
    {u"Eisu_toggle", {u"Eisū", u"Eisū"}, {}},
};

// A keysym missing from the table gives null, and capLabel moves on to the function-key and
// character rules.
const NamedCap* namedCap(const QString& symbol) {
    for (const NamedCap& n : kNamedCaps) {
        if (symbol == QStringView(n.symbol))
            return &n;
    }
    return nullptr;
}

// What a level prints: its character, or a dead key's mark; nothing for a
// blank character, which a cap cannot show.
QString levelPrint(const KeyLevelSymbols& levels, int i) {
    // A level whose text is only whitespace, such as a space, prints nothing. A level with no text
    // uses deadKeyMark of its keysym.
    const QString& text = levels.text[i];
    if (!text.isEmpty())
        return text.trimmed().isEmpty() ? QString() : text;
    return deadKeyMark(levels.symbol[i]);
}

// A level in words: a dead key by its name, a character as itself.
QString levelWords(const KeyLevelSymbols& levels, int i, const QString& print, bool spanish) {
    // Only a level with no text whose keysym starts with dead_ is spoken through keyCapName,
    // passed as a Named cap; every other level is said as printed.
    if (levels.text[i].isEmpty() && levels.symbol[i].startsWith(QLatin1String("dead_")))
        return keyCapName({KeyCap::Kind::Named, {}, levels.symbol[i]}, spanish);
    return print;
}

// Fills only name and words, leaving plain, shifted and altGr empty.
CapLabel namedLabel(const QString& name, const QString& words) {
    CapLabel cap;
    cap.name = name;
    cap.words = words;
    return cap;
}

}  // namespace

CapLabel capLabel(const KeyboardLayout& layout, std::uint8_t key, bool spanish) {
    const KeyCap keyCap = layout.keyCap(key);
    switch (keyCap.kind) {
        case KeyCap::Kind::None:
            // The default label is empty in every field, so empty() is true.
            return {};
        case KeyCap::Kind::Keypad: {
            // Keypad Enter prints Intro or Enter; other keypad keys print the cap's own text and
            // are spoken by keyCapName.
            const QString face = keyCap.symbol == QLatin1String("KP_Enter")
                                     ? BilingualText{u"Intro", u"Enter"}.in(spanish)
                                     : keyCap.text;
            return namedLabel(face, keyCapName(keyCap, spanish));
        }
        case KeyCap::Kind::Named:
        case KeyCap::Kind::Character:
            break;
    }
    if (const NamedCap* named = namedCap(keyCap.symbol)) {
        const QString name = named->cap.in(spanish);
        // A named key is spoken by its words when the language has them, else by its cap text;
        // Return is said as Intro or Enter.
        return namedLabel(name, named->words.has(spanish) ? named->words.in(spanish) : name);
    }
    // The static pattern is compiled once. It matches F followed only by digits: F12 passes, while
    // F12a and KP_F1 do not.
    static const QRegularExpression functionKey(QStringLiteral("^F[0-9]+$"));
    if (functionKey.match(keyCap.symbol).hasMatch())
        return namedLabel(keyCap.symbol, keyCap.symbol);

    const KeyLevelSymbols levels = layout.keyLevels(key);
    QString print[3];
    for (int i = 0; i < 3; ++i) print[i] = levelPrint(levels, i);
    // A key that prints nothing at its first levels goes by its keysym.
    if (print[0].isEmpty() && print[1].isEmpty())
        return namedLabel(keyCap.symbol, keyCap.symbol);

    CapLabel cap;
    QStringList words;
    // For levels a and A, the key is a letter, so only A shows, as shifted. For levels 1 and !, it
    // is not a letter, so plain is 1, shifted is !, and the words read "1, !".
    const bool letter =
        !print[0].isEmpty() && print[0] != print[1] && print[0].toUpper() == print[1];
    // When levels 1 and 2 print the same, that one print goes to plain.
    if (letter || print[0] == print[1]) {
        // Printed once: a letter by its capital.
        (letter ? cap.shifted : cap.plain) = print[1];
        words << levelWords(levels, 1, print[1], spanish);
    } else {
        cap.plain = print[0];
        cap.shifted = print[1];
        for (int i = 0; i < 2; ++i) {
            if (!print[i].isEmpty())
                words << levelWords(levels, i, print[i], spanish);
        }
    }
    // Level 3 shows only when it adds something. Levels e, E and € give altGr €, while a level 3
    // equal to e or E is dropped. Its words come last.
    if (!print[2].isEmpty() && print[2] != print[0] && print[2] != print[1]) {
        cap.altGr = print[2];
        words << levelWords(levels, 2, print[2], spanish);
    }
    cap.words = words.join(QStringLiteral(", "));
    return cap;
}

// Prefers the words, then the name, then the printed fields in plain, shifted, AltGr order, joined
// with ", ".
QString capAccessibleName(const CapLabel& cap) {
    if (!cap.words.isEmpty())
        return cap.words;
    if (!cap.name.isEmpty())
        return cap.name;
    QStringList parts;
    for (const QString& s : {cap.plain, cap.shifted, cap.altGr}) {
        if (!s.isEmpty())
            parts << s;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace glifora
