#include "widgets/Design.h"

#include <QWidget>

namespace glifora {

QFont designFont(int pixels, bool bold, bool underline, const QString& family) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

}  // namespace glifora
