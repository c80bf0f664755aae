/*
 * Works out what a click on the table tells: nothing for a range of rows, a control character's
 * description for rows up to 32, else a key prompt once. The last field carries whether the prompt
 * stands shown.
 */
#include "table/CharacterInfo.h"

#include "table/ControlDescriptions.h"

namespace glifora {

InformacionClick InformacionDeClick(int top, int bottom, bool esEspanol, bool avisoMostrado) {
    // A range says nothing and keeps the prompt flag.
    if (top != bottom)
        return {false, {}, avisoMostrado};
    // Rows 1 to 32 hold codes 0 to 31; this clears the flag, so the prompt shows again on the next
    // printable click.
    if (top <= 32) {
        QString texto = esEspanol ? QStringLiteral("Carácter de Control:    ")
                                  : QStringLiteral("Control character:    ");
        texto += DescripcionesControl(top - 1);
        if (!esEspanol)
            texto += QStringLiteral(" (Spanish)");  // the part after the tab stays Spanish
        return {true, texto, false};
    }
    if (avisoMostrado)
        return {false, {}, true};
    return {true,
            esEspanol ? QStringLiteral("Presione una tecla") : QStringLiteral("Press any key"),
            true};
}

}  // namespace glifora
