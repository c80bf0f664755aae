#pragma once

#include "rules/BilingualText.h"

namespace glifora::MessageTexts {

// Asked before control characters are copied.
inline constexpr BilingualText CopyWarningTitle{u"Araca...", u"Warning"};
inline constexpr BilingualText CopyWarning{
    u"Está copiando un carácter o caracteres de control no imprimibles. Es posible que no obtenga "
    u"el resultado esperado al pegarlos sobre un documento; mucho menos si intenta "
    u"imprimirlos...\nLos caracteres imprimibles comienzan desde [0032] \"ESPACIO\" en "
    u"adelante.\n\n\t\t¿Desea copiar de todos modos?",
    u"Copying a non printable character will cause not the desired effects, specially when "
    u"printed.\nThe printable ones begin at [0032] \"Space\".\n\nDo you like to copy evenly?"};

// The clipboard did not take the text.
inline constexpr BilingualText ClipboardFailed{u"No se pudo abrir el portapapeles.",
                                               u"Cannot open the clipboard."};

// The one font family the list refuses.
inline constexpr BilingualText FontRefusedTitle{u"Oh oh...", u"Oh, oh..."};
inline constexpr BilingualText FontRefused{
    u"Lamentablemente no puedes seleccionar la fuente \"Arial Unicode MS\". Más de uno de sus "
    u"caracteres suelen colgar el sistema.\nVamos a retirarla de la lista.",
    u"An error occurred when loading Arial Unicode MS. We are removing it from the list."};

// The table could not be redrawn in the chosen font.
inline constexpr BilingualText RepaintFailed{u"Algo salió mal, pruebe con otra fuente.",
                                             u"Something wrong, sorry."};

// A switched setting could not be written to the settings folder.
inline constexpr BilingualText SettingsNotSaved{
    u"No se pudo guardar la configuración: el cambio vale hasta que cierre Glifora.",
    u"Cannot save the settings: the change lasts until Glifora closes."};

}  // namespace glifora::MessageTexts
