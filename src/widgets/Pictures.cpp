#include "widgets/Pictures.h"

#include <QImage>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace glifora {
namespace {

// The disabled form of a glyph: its outline in grey.
QPixmap greyed(const QPixmap& pm) {
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                img.setPixel(x, y, qRgba(128, 128, 128, qAlpha(img.pixel(x, y))));
    return QPixmap::fromImage(img);
}

// A picture built into the program as raw pixels (BuiltInPictures.cmake):
// its width and height, then its rows. Null when the resource is not whole.
QImage builtInPixels(const QString& path) {
    const QByteArray data = QResource(path).uncompressedData();
    std::uint32_t extent[2] = {};
    if (data.size() < qsizetype(sizeof extent))
        return {};
    std::memcpy(extent, data.constData(), sizeof extent);
    if (extent[0] == 0 || extent[0] > 1024 || extent[1] == 0 || extent[1] > 1024)
        return {};
    const qsizetype row = qsizetype(extent[0]) * 4;
    if (data.size() != qsizetype(sizeof extent) + row * extent[1])
        return {};
    const QImage pixels(reinterpret_cast<const uchar*>(data.constData()) + sizeof extent,
                        int(extent[0]), int(extent[1]), row, QImage::Format_ARGB32_Premultiplied);
    return pixels.copy();  // the data goes with this function
}

QIcon glyph(const QString& path) {
    const QPixmap pm = QPixmap::fromImage(builtInPixels(path));
    QIcon icon(pm);
    icon.addPixmap(greyed(pm), QIcon::Disabled);
    return icon;
}

}  // namespace

QIcon programIcon() {
    // Nothing is drawn or decoded, no font is loaded and no icon theme is
    // read. Installed or not, the window shows the same artwork; the
    // desktop's launcher and task bar take the theme's icon through the
    // desktop entry's name.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QImage image = builtInPixels(QStringLiteral(":/glifora/icons/%1x%1.argb").arg(size));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon copyGlyph() {
    return glyph(QStringLiteral(":/glifora/glyphs/copy.argb"));
}

QIcon exitGlyph() {
    return glyph(QStringLiteral(":/glifora/glyphs/exit.argb"));
}

}  // namespace glifora
