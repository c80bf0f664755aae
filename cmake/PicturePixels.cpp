// Build helper: makes the raw pixels of the pictures the program builds in,
// so that at start nothing is decoded or drawn (decoding a PNG makes Qt look
// through every image format plugin first; drawing the glyphs' thick and
// round strokes loads trigonometry's tables).
//   glifora_picture_pixels png IN.png OUT.argb   a PNG's pixels
//   glifora_picture_pixels copy OUT.argb         the Copy button's glyph
//   glifora_picture_pixels exit OUT.argb         the Exit button's glyph
// OUT holds the width and the height (32 bits each, this machine's byte
// order), then the rows of QImage::Format_ARGB32_Premultiplied pixels.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

QImage blank(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A written page with a hand holding a pencil, 16 by 16.
QImage copyGlyph() {
    QImage image = blank(16);
    QPainter p(&image);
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
    p.end();
    return image;
}

// A green check mark, 18 by 18.
QImage exitGlyph() {
    QImage image = blank(18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath check;
    check.moveTo(2, 10);
    check.lineTo(7, 15);
    check.lineTo(16, 3);
    p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(check);
    p.end();
    return image;
}

bool write(const QImage& picture, const char* path) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(path));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()),
                                   static_cast<std::uint32_t>(image.height())};
    bool written = out.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size;
    const qint64 row = qint64(image.width()) * 4;
    for (int y = 0; written && y < image.height(); ++y)
        written = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
    if (!written || !out.flush()) {
        out.remove();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QImage picture;
    const char* out = nullptr;
    if (argc == 4 && std::strcmp(argv[1], "png") == 0) {
        picture = QImage(QString::fromLocal8Bit(argv[2]));
        out = argv[3];
        if (picture.isNull()) {
            std::fprintf(stderr, "glifora_picture_pixels: cannot read %s\n", argv[2]);
            return 1;
        }
    } else if (argc == 3 && std::strcmp(argv[1], "copy") == 0) {
        picture = copyGlyph();
        out = argv[2];
    } else if (argc == 3 && std::strcmp(argv[1], "exit") == 0) {
        picture = exitGlyph();
        out = argv[2];
    } else {
        std::fprintf(stderr,
                     "usage: glifora_picture_pixels png IN.png OUT.argb | copy OUT.argb | "
                     "exit OUT.argb\n");
        return 2;
    }
    if (!write(picture, out)) {
        std::fprintf(stderr, "glifora_picture_pixels: cannot write %s\n", out);
        return 1;
    }
    return 0;
}
