#include "fonts/FontPictures.h"

#include <QPainter>

#include "rules/FontKinds.h"

namespace glifora {

namespace {

constexpr int kLado = 11;

QPixmap lienzoBlanco() {
    QPixmap p(kLado, kLado);
    p.fill(Qt::white);
    return p;
}

// A T of an 8-pixel bar and a 2-pixel stem, both 2 pixels thick.
void dibujarT(QPainter& p, int x, int y, const QColor& color) {
    p.fillRect(x, y, 8, 2, color);
    p.fillRect(x + 3, y + 2, 2, 6, color);
}

QPixmap dibujarTrueType() {
    QPixmap pixmap = lienzoBlanco();
    QPainter p(&pixmap);
    dibujarT(p, 0, 0, QColor(128, 128, 128));
    dibujarT(p, 3, 3, QColor(0, 0, 255));
    return pixmap;
}

// Drawn pixel by pixel: crisp at this size whatever fonts are installed.
QPixmap dibujarR() {
    QPixmap pixmap = lienzoBlanco();
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(1, 1, 7, 1);  // top, with the left serif
    p.drawLine(3, 1, 3, 9);  // stem
    p.drawLine(4, 1, 4, 9);
    p.drawLine(8, 2, 8, 4);  // bowl
    p.drawLine(4, 5, 7, 5);
    p.drawLine(6, 6, 8, 8);  // leg
    p.drawLine(9, 9, 9, 9);
    p.drawLine(1, 9, 6, 9);   // foot serif
    p.drawLine(8, 9, 10, 9);  // leg serif
    return pixmap;
}

QPixmap dibujarV() {
    QPixmap pixmap = lienzoBlanco();
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(1, 1, 5, 9);
    p.drawLine(2, 1, 5, 8);  // the thick left stroke
    p.drawLine(9, 1, 5, 9);
    return pixmap;
}

}  // namespace

const QPixmap& FontPictures::forTag(int tag) const {
    if (tag == kTrueTypeTag)
        return Image1;
    if (tag == kRasterTag)
        return Image2;
    return Image3;
}

FontPictures drawFontPictures() {
    return {dibujarTrueType(), dibujarR(), dibujarV()};
}

}  // namespace glifora
