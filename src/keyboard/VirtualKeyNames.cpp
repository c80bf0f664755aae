/*
 * Turns a virtual-key code into a key's display text in Spanish or English, mostly as the code in
 * hex, a tab and a name. TextoTeclaVirtual first looks the code up by binary search in a table of
 * keys named one by one. Only codes absent from that table go to familyText, which builds the text
 * by rule for the digit, letter, keypad and function-key ranges and for the maker-defined list.
 * Whatever neither gives ends in one fixed fallback text.
 */
#include "keyboard/VirtualKeyNames.h"

#include <algorithm>
#include <array>

namespace glifora {
namespace {

// A key named one by one; a null text leaves that language to the default.
struct NamedKey {
    // Key of the binary search in TextoTeclaVirtual: entries must stay in ascending code order,
    // each code once, or lookups silently miss.
    std::uint16_t code;
    // Null here means a code that is found still gets the fallback text in Spanish, never a family
    // text.
    const char* spanish;
    const char* english;
};

// Sorted by code. The odd spaces, tabs and the English names kept in the
// Spanish table are the program's own texts and are meant as they stand.
constexpr std::array<NamedKey, 59> kNamedKeys{{
    {0x01, "01\tLeft mouse button ", "01\tLeft mouse button "},
    {0x03, "03\tControl-break processing", "03\tControl+Break"},
    {0x08, "08\tRetroceso", "08\tBackspace key"},
    {0x09, "09\tTabulación", "09\tTab key"},
    {0x0A, "0A    Indefinida", "0A    Undefined"},
    {0x0B, "0B    Indefinida", "0B    Undefined"},
    {0x0C, "0C\tSupr", "0C\tClear key"},
    {0x0D, "0D\tEntrar", "0D\tEnter key"},
    {0x0E, "0E    Indefinida", "0E    Undefined"},
    {0x0F, "0F\tIndefinida", "0F\tUndefined"},
    {0x10, "10\tMayúscula", "10\tShift key"},
    {0x11, "11\tCtrl", "11\tCtrl key"},
    {0x12, "12\tAlt", "12\tAlt key"},
    {0x13, "13\tPausa", "13\tPause key"},
    {0x14, "14\tBloq Mayúsc", "14\tCaps Lock key"},
    {0x15, "15\tReservada para sistemas Kanji", "15\tUsed with IME"},
    {0x1B, "1B\tEsc", "1B\tEsc key"},
    {0x20, "20\tBarra espaciadora", "20\tSpace bar"},
    {0x21, "21\tRe Pág", "21\tPage Up key"},
    {0x22, "22\tAv Pág", "22\tPage Down key"},
    {0x23, "23\tFin", "23\tEnd key"},
    {0x24, "24\tInicio", "24\tHome key"},
    {0x25, "25\tFlecha izquierda", "25\tLeft Arrow key"},
    {0x26, "26\tFlecha arriba", "26\tUp Arrow key"},
    {0x27, "27\tFlecha derecha", "27\tRight Arrow key"},
    {0x28, "28\tFlecha abajo", "28\tDown Arrow key"},
    {0x29, "29\tSeleccionar", "29\tSelect key"},
    {0x2B, "2B\tEjecutar", "2B\tExecute key"},
    {0x2C, "2C\tImpr Pant", "2C\tPrint Screen key"},
    {0x2D, "2D\tInsert", "2D\tInsert key"},
    {0x2E, "2E\tSupr", "2E\tDelete key"},
    {0x2F, "2F\tAyuda", "2F\tHelp key"},
    {0x5B, "5B\tWindows Izquierda (Teclado Natural $)", "5B\tLeft Windows key (M$ keyboard)"},
    {0x5C, "5C\tWindows Derecha (Teclado Natural $)", "5C\tRight Windows key (M$ keyboard)"},
    {0x5D, "5D\tAplicación (Teclado Natural $)", "5D\tApplications key (M$ keyboard)"},
    {0x6A, "6A\tMultiplicar", "6A\tMultiply key (numeric keypad)"},
    {0x6B, "6B\tSumar", "6B\tAdd key (numeric keypad)"},
    {0x6C, "6C\tSeparador", "6C\tSeparator key (numeric keypad)"},
    {0x6D, "6D\tRestar", "6D\tSubtract key (numeric keypad)"},
    {0x6E, "6E\tDecimal", "6E\tDecimal key (numeric keypad)"},
    {0x6F, "6F\tDividir", "6F\tDivide key (numeric keypad)"},
    {0x90, "90\tBloq Num", "90\tNum Lock key"},
    {0x91, "91\tBloq Despl", "91\tScroll Lock key"},
    {0xA0, nullptr, "\tLeft Shift key"},
    {0xA1, nullptr, "\tRight Shift key"},
    {0xA2, nullptr, "\tLeft Ctrl key"},
    {0xA3, nullptr, "\tRight Ctrl key"},
    {0xA4, nullptr, "\tLeft Alt key"},
    {0xA5, nullptr, "\tRight Alt key"},
    {0xE5, nullptr, "Process key"},
    {0xF6, "F6\tAttn", "F6\tAttn key"},
    {0xF7, "F7\tCrSel", "F7\tCrSel key"},
    {0xF8, "F8\tExSel", "F8\tExSel key"},
    {0xF9, "F9\tErase EOF", "F9\tErase EOF key"},
    {0xFA, "FA\tPlay", "FA\tPlay key"},
    {0xFB, "FB\tZoom", "FB\tZoom key"},
    {0xFC, "FC\tReservada para usos futuros", "FC\tReserved for future use"},
    {0xFD, "FD\tPA1", "FD\tPA1 key"},
    {0xFE, "FE\tBorrar", "FE\tClear key"},
}};

// Keys whose meaning the keyboard's maker defines.
constexpr std::array<std::uint16_t, 27> kMakerKeys{
    0x2A, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE0,
    0xE1, 0xE2, 0xE3, 0xE4, 0xE6, 0xE9, 0xEA, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5};

// At least two hex digits, zero-padded and upper-case: 0x0A gives "0A", 0x1B gives "1B"; codes
// above 0xFF give more digits.
QString hex(std::uint16_t code) {
    return QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

// The codes whose texts follow a rule; empty for any other code.
QString familyText(std::uint16_t code, bool spanish) {
    const QString tab = QStringLiteral("\t");
    // Digit and letter codes equal their character's Unicode value, so QChar(code) is the
    // character itself: 0x35 gives "35\t5", 0x41 gives "41\tA".
    if (code >= 0x30 && code <= 0x39)  // digit keys
        return hex(code) + tab + QChar(code);
    if (code >= 0x41 && code <= 0x5A) {  // letter keys
        // Only the English text of 0x44 keeps its own form, with spaces instead of a tab; the
        // Spanish one follows the rule.
        if (code == 0x44 && !spanish)
            return QStringLiteral("44   D");
        return hex(code) + tab + QChar(code);
    }
    // The offset from 0x60 is the digit: 0x63 gives "63\t3 key (numeric keypad)" in English.
    if (code >= 0x60 && code <= 0x69)  // numeric keypad digits
        return hex(code) + tab + QString::number(code - 0x60) +
               (spanish ? QStringLiteral(" (Teclado numérico)")
                        : QStringLiteral(" key (numeric keypad)"));
    // Subtracting 0x6F numbers the keys from 1: 0x70 gives "70\tF1", 0x7F gives "7F\tF16".
    if (code >= 0x70 && code <= 0x7F)  // F1 to F16
        return hex(code) + tab + QLatin1Char('F') + QString::number(code - 0x6F);
    // Same numbering, with an H between the hex and the tab: 0x80 gives "80H\tF17", 0x87 gives
    // "87H\tF24".
    if (code >= 0x80 && code <= 0x87)  // F17 to F24
        return hex(code) + QStringLiteral("H\tF") + QString::number(code - 0x6F);
    // Linear search of the maker list; 0xBA gives "BA\tOEM defined" in English.
    if (std::find(kMakerKeys.begin(), kMakerKeys.end(), code) != kMakerKeys.end())
        return hex(code) + tab +
               (spanish ? QStringLiteral("Definida por el fabricante")
                        : QStringLiteral("OEM defined"));
    // Empty tells the caller that no rule covers the code.
    return {};
}

}  // namespace

QString TextoTeclaVirtual(std::uint16_t code, bool spanish) {
    // lower_bound gives the first entry whose code is not below the one asked for; it names the
    // code only when the two codes are equal.
    const auto named =
        std::lower_bound(kNamedKeys.begin(), kNamedKeys.end(), code,
                         [](const NamedKey& k, std::uint16_t c) { return k.code < c; });
    if (named != kNamedKeys.end() && named->code == code) {
        // A found key whose text is null in this language skips the else branch, so familyText is
        // never tried for it.
        if (const char* text = spanish ? named->spanish : named->english)
            return QString::fromUtf8(text);
    } else if (QString text = familyText(code, spanish); !text.isEmpty()) {
        return text;
    }
    // Reached for codes neither source names, in both languages: 0x07, or 0xA0 in Spanish.
    return QStringLiteral("\tIndefinida");
}

}  // namespace glifora
