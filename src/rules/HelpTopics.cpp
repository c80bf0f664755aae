#include "rules/HelpTopics.h"

#include <array>

#include "rules/BilingualText.h"
#include "rules/SaturatedInt.h"

namespace glifora {

namespace {

struct Topic {
    BilingualText text;
    int top;     // added to the main window's top
    int left;    // left edge this far left of the main window's right edge
    int width;   // added to the font list's width
    int height;  // added to half the created height
};

// A table's balloon has no left, width or height of its own: 0 stands for
// "keep as created" there.
constexpr std::array<Topic, 7> kTopics{{
    {{u"Despliega una lista con las fuentes instaladas. ", u"Show the fonts enabled."},
     5,
     300,
     50,
     9},
    {{u"Copia el carácter seleccionado al portapapeles.", u"Copy to Clipboard"}, 70, 400, 50, 9},
    {{u"El idioma de su configuración regional \n(del Panel de control >> Configuración regional)",
      u"It shows the language from \"Regional \"Settings"},
     120,
     300,
     120,
     20},
    {{u"Idioma y distribución del teclado actual.\nDetermina la forma de acceder a los distintos "
      u"caracteres disponibles. \nLa columna de las teclas fue construida con esta información. "
      u"Usted puede seleccionar el idioma del teclado que mejor se ajuste a esta distribución "
      u"(desde Panel de Control >> Teclado >> Idioma)",
      u"Lenguaje and layout for actual keyboard.\nProvides access for the character set."},
     125,
     450,
     250,
     54},
    {{u"Abre la configuración del Teclado en el Panel de control.",
      u"Open keyboard configuration from theControl Panel."},
     140,
     300,
     120,
     20},
    {{u"Muestra el tipo de teclado instalado", u"Show the installed keyboard type."},
     200,
     300,
     120,
     20},
    {{u"La tabla muestra los distintos caracteres disponibles, según la fuente (tipo de letra) "
      u"seleccionada.\nPresionando una tecla, o combinación, se mostrará el carácter equivalente.",
      u"This grid is showing the set of characters from the selected font. \nPress any key, or "
      u"combination."},
     100,
     0,
     0,
     0},
}};

const Topic& topic(HelpTopic t) {
    return kTopics.at(static_cast<std::size_t>(t) - 1);
}

}  // namespace

QString helpText(HelpTopic t, bool spanish) {
    return topic(t).text.in(spanish);
}

QRect balloonPlacement(HelpTopic t, const QRect& main, int fontListWidth, const QRect& created) {
    const Topic& v = topic(t);
    // Edges are taken in 64 bits from the corners, never through QRect's own
    // int sums, so that no geometry overflows; the result is held to ints.
    const qint64 createdHeight = qint64(created.bottom()) - created.top() + 1;
    const qint64 top = qint64(main.top()) + v.top;
    qint64 left = created.left();
    qint64 width = qint64(created.right()) - created.left() + 1;
    qint64 height = createdHeight;
    // The table's balloon moves only down to its place. Any other takes its
    // left, then width, then height, each from the values at hand: the
    // height halves the created one with the fraction dropped.
    if (t != HelpTopic::Table) {
        left = qint64(main.right()) + 1 - v.left;
        width = qint64(fontListWidth) + v.width;
        height = createdHeight / 2 + v.height;
    }
    return QRect(QPoint(saturatedInt(left), saturatedInt(top)),
                 QPoint(saturatedInt(left + width - 1), saturatedInt(top + height - 1)));
}

}  // namespace glifora
