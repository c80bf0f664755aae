#include "widgets/Pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace glifora {
namespace {

QPixmap blank(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

// The disabled form of a glyph: its outline in grey.
QPixmap greyed(const QPixmap& pm) {
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                img.setPixel(x, y, qRgba(128, 128, 128, qAlpha(img.pixel(x, y))));
    return QPixmap::fromImage(img);
}

}  // namespace

QIcon programIcon() {
    // Pictures made from the program's artwork at build time (ProgramIcon.cmake):
    // nothing is drawn, no font is loaded and no icon theme is read. Installed
    // or not, the window shows the same artwork; the desktop's launcher and
    // task bar take the theme's icon through the desktop entry's name.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        // Read as PNG, which Qt reads itself: guessing the format would load
        // every image format plugin first.
        QImageReader reader(QStringLiteral(":/glifora/icons/%1x%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

QIcon copyGlyph() {
    QPixmap pm = blank(16);
    {
        QPainter p(&pm);
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::white);
        p.drawRect(1, 0, 10, 14);  // the page
        p.setPen(QColor(0, 0, 128));
        for (int y = 3; y < 12; y += 2) p.drawLine(3, y, 9, y);  // its lines
        p.setPen(QPen(QColor(192, 128, 0), 2));
        p.drawLine(14, 4, 8, 12);  // the pencil
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 190, 150));
        p.drawEllipse(QPoint(10, 13), 3, 2);  // the hand holding it
    }
    QIcon icon(pm);
    icon.addPixmap(greyed(pm), QIcon::Disabled);
    return icon;
}

QIcon exitGlyph() {
    QPixmap pm = blank(18);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath check;
        check.moveTo(2, 10);
        check.lineTo(7, 15);
        check.lineTo(16, 3);
        p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(check);
    }
    QIcon icon(pm);
    icon.addPixmap(greyed(pm), QIcon::Disabled);
    return icon;
}

}  // namespace glifora
