#include "table/ClipboardText.h"

#include <algorithm>
#include <utility>

namespace glifora {

namespace {

constexpr int kColumnaCaracter = 1;
constexpr int kColumnaTeclas = 2;
constexpr int kUltimaFilaDeControl = 32;  // code 31

TGridRect normalizado(TGridRect r) {
    if (r.Left > r.Right)
        std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom)
        std::swap(r.Top, r.Bottom);
    return r;
}

}  // namespace

bool CopiaIncluyeControles(const TGridRect& rango) {
    const TGridRect r = normalizado(rango);
    return r.Top <= kUltimaFilaDeControl && r.Left <= kColumnaCaracter &&
           r.Right >= kColumnaCaracter;
}

QString TextoPortapapeles(TGridRect rango, const TextoCelda& celda) {
    const TGridRect r = normalizado(rango);
    QString texto;
    int primera = r.Top;
    if (primera <= 1) {
        // The NUL of code 0 would end the text for most readers of the clipboard.
        texto = QStringLiteral(" 0000\t[Carácter nulo]\r\n");
        primera = 2;
    }
    for (int fila = primera; fila <= r.Bottom; ++fila) {
        for (int col = r.Left; col <= r.Right; ++col) {
            if (col == kColumnaCaracter) {
                texto += QChar(static_cast<char16_t>(fila - 1));
            } else {
                texto += celda(col, fila);
            }
            texto += QLatin1Char('\t');
            // Short key texts get a second tab so the columns after them line up.
            if (col == kColumnaTeclas && celda(kColumnaTeclas, fila).size() < 9 && texto.size() > 2)
                texto += QLatin1Char('\t');
        }
        texto += QStringLiteral("\r\n");
    }
    return texto;
}

}  // namespace glifora
