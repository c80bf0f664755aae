/*
 * Holds one fixed description for each control code 0 to 31 and hands it out as a QString. Any
 * other code gives an empty string, so callers may pass an unchecked code.
 */
#include "rules/ControlDescriptions.h"

#include <array>

namespace glifora {

namespace {

// Code 23 has two spaces instead of the tab and so stands whole at the left;
// code 27 keeps a space after its tab.
constexpr std::array<const char16_t*, 32> kDescripciones = {
    u"NUL (Null)\tNulo",
    u"SOH (Start of heading)\tInicio de encabezado",
    u"SOT (Start of text)\tInicio de texto",
    u"ETX (End of text)\tFinal de texto",
    u"EOT (End of transmission)\tFin de transmisión",
    u"ENQ (Enquiry)\tSolicitud de información",
    u"ACK (Acknowledge)\tConfirmación",
    u"BEL (Bell)\tTono audible",
    u"BS (Backspace)\tRetroceso",
    u"HT (Horizontal tabulation)\tTabulación horizontal",
    u"LF (Line feed)\tNueva linea",
    u"VT (Vertical tabulation)\tTabulación vertical",
    u"FF (Form feed)\tNueva página",
    u"CR (Carriage return)\tRetorno de carro",
    u"SO (Shift out)\tReleva modo mayúsculas",
    u"SI (Shift in)\tInicia modo mayúsculas",
    u"DLE (Data link escape)\tEscape del enlace de datos",
    u"DC1 (Device control 1)\tDispositivo de control 1",
    u"DC2 (Device control 2)\tDispositivo de control 2",
    u"DC3 (Device control 3)\tDispositivo de control 3",
    u"DC4 (Device control 4)\tDispositivo de control 4",
    u"NAK (Negative acknowledge)\tConfirmación negativa",
    u"SYN (Synchronous Idle)\tSincronización disponible",
    u"ETB (End of transmission block)  Fin del bloque de transmisión",
    u"CAN (Cancel)\tCancelar",
    u"EM (End of medium)\tFin del medio (cinta, disco...)",
    u"SUB (Substitute)\tReemplazar",
    u"ESC (Escape)\t Escape",
    u"FS (File separator)\tSeparador de archivo",
    u"GS (Group separator)\tSeparador de grupo",
    u"RS (Record separator)\tSeparador de registro",
    u"US (Unit separator)\tSeparador de unidad",
};

}  // namespace

// For example, code 13 gives "CR (Carriage return)\tRetorno de carro".
QString DescripcionesControl(int code) {
    // The size is cast to int so that the comparison stays signed. Without the cast, -1 (which
    // clickInfo passes for the header row) would be converted to a huge unsigned value. Code 32,
    // one past the table, fails the second test.
    if (code < 0 || code >= static_cast<int>(kDescripciones.size()))
        return {};
    // Each entry is a null-terminated UTF-16 literal, which fromUtf16 reads up to its terminator.
    return QString::fromUtf16(kDescripciones[static_cast<std::size_t>(code)]);
}

}  // namespace glifora
