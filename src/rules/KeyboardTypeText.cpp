/*
 * Builds the keyboard type label by picking one of eight bilingual type texts from a type code,
 * then appending the number of function keys and its suffix.
 */
#include "rules/KeyboardTypeText.h"

#include <array>

#include "rules/BilingualText.h"

namespace glifora {
namespace {

// Type codes 1 to 7, then the unknown type.
constexpr std::array<BilingualText, 8> kTypes{{
    {u"IBM® PC/XT® o compatible (83 teclas)", u"IBM PC/XT or compatible (83-key) keyboard"},
    {u"Teclado Olivetti® 'ICO' (102 Teclas)", u"Olivetti \"ICO\" (102-key) keyboard"},
    {u"IBM® PC/AT® (84 teclas) o similar", u"IBM PC/AT (84-key) or similar keyboard"},
    {u"Teclado IBM® extendido (101 ó 102 teclas)", u"IBM enhanced (101- or 102-key) keyboard"},
    {u"Teclado Nokia® 1050 o similar", u"Nokia 1050 and similar keyboards"},
    {u"Teclado Nokia® 9140 o similar", u"Nokia 9140 and similar keyboards"},
    {u"Teclado Japonés", u"Japanese keyboard"},
    {u"Desconocido", u"Unknown"},
}};

// Starts with a space so that it follows the number directly: type 4 with 12 keys in English gives
// "IBM enhanced (101- or 102-key) keyboard; 12 function keys."
constexpr BilingualText kSuffix{u" teclas de función.", u" function keys."};

}  // namespace

QString keyboardTypeText(int typeCode, int functionKeys, bool spanish) {
    // Unsigned, so that 0 and negative codes fall to the unknown type too.
    const unsigned index = static_cast<unsigned>(typeCode) - 1u;
    // Index 7 is the unknown type. Code 0 wraps to the largest unsigned value and lands there.
    const BilingualText& type = index < 7u ? kTypes[index] : kTypes[7];
    return type.in(spanish) + QStringLiteral("; ") + QString::number(functionKeys) +
           kSuffix.in(spanish);
}

}  // namespace glifora
