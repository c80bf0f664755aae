#pragma once

#include <QRect>
#include <QString>

namespace glifora {

// What each part of the main window says about itself in the help balloon.
enum class TemaAyuda {
    Fuentes = 1,    // the font list and its heading
    Copiar,         // the Copy button
    IdiomaSistema,  // the system language label and its heading
    IdiomaTeclado,  // the keyboard language label and its heading
    Cambiar,        // the Change button
    TipoTeclado,    // the keyboard type label
    Tabla,          // the character table, through its popup menu
};

// The topic's help text in Spanish or in English.
QString textoAyuda(TemaAyuda tema, bool esEspanol);

// Where a balloon of a topic goes, in screen coordinates of outer edges:
// main is the main window's frame, anchoWidth the font list's width,
// creado the balloon's frame as created. The table's balloon moves only
// down to its place and keeps its created left edge and size.
QRect colocacionGlobo(TemaAyuda tema, const QRect& principal, int anchoFuentes,
                      const QRect& creado);

}  // namespace glifora
