#include "widgets/Pictures.h"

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

QIcon appIcon() {
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 0));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 255));
    p.drawText(QRect(0, 4, 22, 28), Qt::AlignCenter, QStringLiteral("Á"));
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(QColor(255, 0, 0));
    p.drawText(QRect(17, 10, 15, 22), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(pm);
}

QIcon programIcon() {
    // The drawing, which loads two sizes of a font, only when the theme has
    // no icon: the test QIcon::fromTheme(name, fallback) makes.
    const QIcon themed = QIcon::fromTheme(QStringLiteral("org.glifora.Glifora"));
    if (themed.isNull() || themed.availableSizes().isEmpty())
        return appIcon();
    return themed;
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
