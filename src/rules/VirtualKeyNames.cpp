/*
 * Gives the display text of a virtual key code in Spanish or English, mostly the code in two hex
 * digits, a tab and the key's name. TextoTeclaVirtual first binary-searches kNamedKeys; a code not
 * listed there goes to familyText, which builds texts for the digit, letter, keypad digit and
 * function key ranges and for the codes in kMakerKeys. Any other code gets the "\tIndefinida" text
 * in both languages.
 */
#include "rules/VirtualKeyNames.h"

#include <algorithm>
#include <array>

#include "rules/BilingualText.h"

namespace glifora {
namespace {

// A key named one by one; a missing form leaves that language to the default.
struct NamedKey {
    std::uint16_t code;
    // Either language's form may be null; TextoTeclaVirtual tests it with has() before using it.
    BilingualText name;
};

// Sorted by code. The odd spaces, tabs and the English names kept in the
// Spanish table are the program's own texts and are meant as they stand.
constexpr std::array<NamedKey, 59> kNamedKeys{{
    {0x01, {u"01\tLeft mouse button ", u"01\tLeft mouse button "}},
    {0x03, {u"03\tControl-break processing", u"03\tControl+Break"}},
    {0x08, {u"08\tRetroceso", u"08\tBackspace key"}},
    {0x09, {u"09\tTabulación", u"09\tTab key"}},
    {0x0A, {u"0A    Indefinida", u"0A    Undefined"}},
    {0x0B, {u"0B    Indefinida", u"0B    Undefined"}},
    {0x0C, {u"0C\tSupr", u"0C\tClear key"}},
    {0x0D, {u"0D\tEntrar", u"0D\tEnter key"}},
    {0x0E, {u"0E    Indefinida", u"0E    Undefined"}},
    {0x0F, {u"0F\tIndefinida", u"0F\tUndefined"}},
    {0x10, {u"10\tMayúscula", u"10\tShift key"}},
    {0x11, {u"11\tCtrl", u"11\tCtrl key"}},
    {0x12, {u"12\tAlt", u"12\tAlt key"}},
    {0x13, {u"13\tPausa", u"13\tPause key"}},
    {0x14, {u"14\tBloq Mayúsc", u"14\tCaps Lock key"}},
    {0x15, {u"15\tReservada para sistemas Kanji", u"15\tUsed with IME"}},
    {0x1B, {u"1B\tEsc", u"1B\tEsc key"}},
    {0x20, {u"20\tBarra espaciadora", u"20\tSpace bar"}},
    {0x21, {u"21\tRe Pág", u"21\tPage Up key"}},
    {0x22, {u"22\tAv Pág", u"22\tPage Down key"}},
    {0x23, {u"23\tFin", u"23\tEnd key"}},
    {0x24, {u"24\tInicio", u"24\tHome key"}},
    {0x25, {u"25\tFlecha izquierda", u"25\tLeft Arrow key"}},
    {0x26, {u"26\tFlecha arriba", u"26\tUp Arrow key"}},
    {0x27, {u"27\tFlecha derecha", u"27\tRight Arrow key"}},
    {0x28, {u"28\tFlecha abajo", u"28\tDown Arrow key"}},
    {0x29, {u"29\tSeleccionar", u"29\tSelect key"}},
    {0x2B, {u"2B\tEjecutar", u"2B\tExecute key"}},
    {0x2C, {u"2C\tImpr Pant", u"2C\tPrint Screen key"}},
    {0x2D, {u"2D\tInsert", u"2D\tInsert key"}},
    {0x2E, {u"2E\tSupr", u"2E\tDelete key"}},
    {0x2F, {u"2F\tAyuda", u"2F\tHelp key"}},
    {0x5B, {u"5B\tWindows Izquierda (Teclado Natural $)", u"5B\tLeft Windows key (M$ keyboard)"}},
    {0x5C, {u"5C\tWindows Derecha (Teclado Natural $)", u"5C\tRight Windows key (M$ keyboard)"}},
    {0x5D, {u"5D\tAplicación (Teclado Natural $)", u"5D\tApplications key (M$ keyboard)"}},
    {0x6A, {u"6A\tMultiplicar", u"6A\tMultiply key (numeric keypad)"}},
    {0x6B, {u"6B\tSumar", u"6B\tAdd key (numeric keypad)"}},
    {0x6C, {u"6C\tSeparador", u"6C\tSeparator key (numeric keypad)"}},
    {0x6D, {u"6D\tRestar", u"6D\tSubtract key (numeric keypad)"}},
    {0x6E, {u"6E\tDecimal", u"6E\tDecimal key (numeric keypad)"}},
    {0x6F, {u"6F\tDividir", u"6F\tDivide key (numeric keypad)"}},
    {0x90, {u"90\tBloq Num", u"90\tNum Lock key"}},
    {0x91, {u"91\tBloq Despl", u"91\tScroll Lock key"}},
    {0xA0, {nullptr, u"\tLeft Shift key"}},
    {0xA1, {nullptr, u"\tRight Shift key"}},
    {0xA2, {nullptr, u"\tLeft Ctrl key"}},
    {0xA3, {nullptr, u"\tRight Ctrl key"}},
    {0xA4, {nullptr, u"\tLeft Alt key"}},
    {0xA5, {nullptr, u"\tRight Alt key"}},
    {0xE5, {nullptr, u"Process key"}},
    {0xF6, {u"F6\tAttn", u"F6\tAttn key"}},
    {0xF7, {u"F7\tCrSel", u"F7\tCrSel key"}},
    {0xF8, {u"F8\tExSel", u"F8\tExSel key"}},
    {0xF9, {u"F9\tErase EOF", u"F9\tErase EOF key"}},
    {0xFA, {u"FA\tPlay", u"FA\tPlay key"}},
    {0xFB, {u"FB\tZoom", u"FB\tZoom key"}},
    {0xFC, {u"FC\tReservada para usos futuros", u"FC\tReserved for future use"}},
    {0xFD, {u"FD\tPA1", u"FD\tPA1 key"}},
    {0xFE, {u"FE\tBorrar", u"FE\tClear key"}},
}};

// Keys whose meaning the keyboard's maker defines.
constexpr std::array<std::uint16_t, 27> kMakerKeys{
    0x2A, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE0,
    0xE1, 0xE2, 0xE3, 0xE4, 0xE6, 0xE9, 0xEA, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5};

// Two uppercase hex digits with a leading zero: 0x0C gives "0C" and 0xA0 gives "A0". A code above
// 0xFF would give more digits.
QString hex(std::uint16_t code) {
    return QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

// The codes whose texts follow a rule; empty for any other code.
QString familyText(std::uint16_t code, bool spanish) {
    const QString tab = QStringLiteral("\t");
    // A digit or letter key's code equals its ASCII character, so QChar(code) is the key's label:
    // 0x37 gives "37\t7".
    if (code >= 0x30 && code <= 0x39)  // digit keys
        return hex(code) + tab + QChar(code);
    if (code >= 0x41 && code <= 0x5A) {  // letter keys
        if (code == 0x44 && !spanish)
            return QStringLiteral("44   D");
        return hex(code) + tab + QChar(code);
    }
    // Keypad digits start at 0x60, so code - 0x60 is the digit: 0x65 gives "65\t5 key (numeric
    // keypad)" in English.
    if (code >= 0x60 && code <= 0x69)  // numeric keypad digits
        return hex(code) + tab + QString::number(code - 0x60) +
               BilingualText{u" (Teclado numérico)", u" key (numeric keypad)"}.in(spanish);
    // F1 is 0x70, so code - 0x6F is the key's number: 0x7B gives "7B\tF12".
    if (code >= 0x70 && code <= 0x7F)  // F1 to F16
        return hex(code) + tab + QLatin1Char('F') + QString::number(code - 0x6F);
    if (code >= 0x80 && code <= 0x87)  // F17 to F24
        return hex(code) + QStringLiteral("H\tF") + QString::number(code - 0x6F);
    // A linear search of the 27 maker codes, reached only by codes outside every range above.
    if (std::find(kMakerKeys.begin(), kMakerKeys.end(), code) != kMakerKeys.end())
        return hex(code) + tab +
               BilingualText{u"Definida por el fabricante", u"OEM defined"}.in(spanish);
    // An empty text tells TextoTeclaVirtual to use its undefined text.
    return {};
}

}  // namespace

QString TextoTeclaVirtual(std::uint16_t code, bool spanish) {
    // lower_bound relies on kNamedKeys being sorted by code.
    const auto named =
        std::lower_bound(kNamedKeys.begin(), kNamedKeys.end(), code,
                         [](const NamedKey& k, std::uint16_t c) { return k.code < c; });
    // A code listed in kNamedKeys never reaches familyText, even when its entry lacks the asked
    // language: 0xA0 asked in Spanish gives "\tIndefinida".
    if (named != kNamedKeys.end() && named->code == code) {
        if (named->name.has(spanish))
            return named->name.in(spanish);
    } else if (QString text = familyText(code, spanish); !text.isEmpty()) {
        return text;
    }
    // The text for both languages, both for unlisted codes such as 0x07 and for named entries
    // without the asked form.
    return QStringLiteral("\tIndefinida");
}

}  // namespace glifora
