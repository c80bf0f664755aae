/*
 * Turns a keyboard type code and a function-key count into one line in Spanish or English. For
 * example, code 4 with 12 keys in English gives "IBM enhanced (101- or 102-key) keyboard; 12
 * function keys."
 */
#include "keyboard/KeyboardTypeText.h"

#include <array>

namespace glifora {
namespace {

// The texts are UTF-8 and may hold registered marks and accents, which is why they are decoded
// with fromUtf8.
struct TypeText {
    const char* spanish;
    const char* english;
};

// Type codes 1 to 7, then the unknown type.
constexpr std::array<TypeText, 8> kTypes{{
    {"IBM® PC/XT® o compatible (83 teclas)", "IBM PC/XT or compatible (83-key) keyboard"},
    {"Teclado Olivetti® 'ICO' (102 Teclas)", "Olivetti \"ICO\" (102-key) keyboard"},
    {"IBM® PC/AT® (84 teclas) o similar", "IBM PC/AT (84-key) or similar keyboard"},
    {"Teclado IBM® extendido (101 ó 102 teclas)", "IBM enhanced (101- or 102-key) keyboard"},
    {"Teclado Nokia® 1050 o similar", "Nokia 1050 and similar keyboards"},
    {"Teclado Nokia® 9140 o similar", "Nokia 9140 and similar keyboards"},
    {"Teclado Japonés", "Japanese keyboard"},
    {"Desconocido", "Unknown"},
}};

}  // namespace

QString keyboardTypeText(int typeCode, int functionKeys, bool spanish) {
    // Unsigned, so that 0 and negative codes fall to the unknown type too.
    const unsigned index = static_cast<unsigned>(typeCode) - 1u;
    // Code 1 maps to entry 0 and code 7 to entry 6. Code 8 gives index 7 and fails the test, and
    // code 0 wraps to a huge value; both take the unknown entry.
    const TypeText& type = index < 7u ? kTypes[index] : kTypes[7];
    return QString::fromUtf8(spanish ? type.spanish : type.english) + QStringLiteral("; ") +
           QString::number(functionKeys) +
           (spanish ? QStringLiteral(" teclas de función.") : QStringLiteral(" function keys."));
}

}  // namespace glifora
