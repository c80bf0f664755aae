#include "windows/BalloonTopics.h"

#include <array>

namespace glifora {

namespace {

struct Tema {
    const char16_t* espanol;
    const char16_t* ingles;
    int arriba;     // added to the main window's top
    int izquierda;  // left edge this far left of the main window's right edge
    int ancho;      // added to the font list's width
    int alto;       // added to half the created height
};

// A table's balloon has no left, width or height of its own: 0 stands for
// "keep as created" there.
constexpr std::array<Tema, 7> kTemas{{
    {u"Despliega una lista con las fuentes instaladas. ", u"Show the fonts enabled.", 5, 300, 50,
     9},
    {u"Copia el carácter seleccionado al portapapeles.", u"Copy to Clipboard", 70, 400, 50, 9},
    {u"El idioma de su configuración regional \n(del Panel de control >> Configuración regional)",
     u"It shows the language from \"Regional \"Settings", 120, 300, 120, 20},
    {u"Idioma y distribución del teclado actual.\nDetermina la forma de acceder a los distintos "
     u"caracteres disponibles. \nLa columna de las teclas fue construida con esta información. "
     u"Usted puede seleccionar el idioma del teclado que mejor se ajuste a esta distribución "
     u"(desde Panel de Control >> Teclado >> Idioma)",
     u"Lenguaje and layout for actual keyboard.\nProvides access for the character set.", 125, 450,
     250, 54},
    {u"Abre la configuración del Teclado en el Panel de control.",
     u"Open keyboard configuration from theControl Panel.", 140, 300, 120, 20},
    {u"Muestra el tipo de teclado instalado", u"Show the installed keyboard type.", 200, 300, 120,
     20},
    {u"La tabla muestra los distintos caracteres disponibles, según la fuente (tipo de letra) "
     u"seleccionada.\nPresionando una tecla, o combinación, se mostrará el carácter equivalente.",
     u"This grid is showing the set of characters from the selected font. \nPress any key, or "
     u"combination.",
     100, 0, 0, 0},
}};

const Tema& tema(TemaAyuda t) {
    return kTemas.at(static_cast<std::size_t>(t) - 1);
}

}  // namespace

QString textoAyuda(TemaAyuda t, bool esEspanol) {
    return QString::fromUtf16(esEspanol ? tema(t).espanol : tema(t).ingles);
}

QRect colocacionGlobo(TemaAyuda t, const QRect& principal, int anchoFuentes, const QRect& creado) {
    const Tema& v = tema(t);
    QRect globo = creado;
    globo.moveTop(principal.top() + v.arriba);
    if (t == TemaAyuda::Tabla)
        return globo;
    // Left, then width, then height, each from the values at hand: the
    // height halves the created one with the fraction dropped.
    globo.moveLeft(principal.left() + principal.width() - v.izquierda);
    globo.setWidth(anchoFuentes + v.ancho);
    globo.setHeight(creado.height() / 2 + v.alto);
    return globo;
}

}  // namespace glifora
