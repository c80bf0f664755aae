/*
 * Chooses where the preview window's frame goes. It starts from previewPosition's spot near the
 * pointer, then tries four places around each rectangle it must keep clear of. Every place is
 * pulled whole into the room and scored first by the area it covers of those rectangles, then by
 * its squared distance from the starting place.
 */
#include "rules/PreviewPlacement.h"

#include <QString>

#include "rules/WindowPlacement.h"

namespace glifora {
namespace {

// Pixels between the preview and what it keeps clear of.
constexpr int kClearance = 8;

// Overlap areas are summed in 64 bits because width times height of a large overlap can pass an
// int.
qint64 covered(const QRect& place, const QList<QRect>& keepClear) {
    qint64 sum = 0;
    for (const QRect& k : keepClear) {
        const QRect shared = place.intersected(k);
        if (!shared.isEmpty())
            sum += qint64(shared.width()) * shared.height();
    }
    return sum;
}

qint64 distance(QPoint a, QPoint b) {
    const qint64 dx = qint64(a.x()) - b.x(), dy = qint64(a.y()) - b.y();
    return dx * dx + dy * dy;
}

}  // namespace

QRect previewPlace(QPoint pointer, const QRect& room, QSize outer, const QList<QRect>& keepClear) {
    // previewPosition works in coordinates relative to the screen, so the pointer is moved into
    // the room's coordinates and the result is moved back.
    const QPoint spot =
        previewPosition(pointer - room.topLeft(), room.size(), outer) + room.topLeft();
    const QRect first = wholeInside(QRect(spot, outer), room);
    QList<QRect> places{first};
    const int w = outer.width(), h = outer.height();
    for (const QRect& k : keepClear) {
        // QRect's bottom and right are inclusive, hence the +1: a row at y 100 with height 20 ends
        // at 119, so the place below it starts at 128.
        places << QRect(QPoint(first.x(), k.bottom() + 1 + kClearance), outer)
               << QRect(QPoint(first.x(), k.top() - kClearance - h), outer)
               << QRect(QPoint(k.right() + 1 + kClearance, first.y()), outer)
               << QRect(QPoint(k.left() - kClearance - w, first.y()), outer);
    }
    // bestDistance starts at 0, so only a place that covers strictly less can replace the first
    // one; after that, places with equal coverage go to the nearer one.
    QRect best = first;
    qint64 bestCovered = covered(first, keepClear);
    qint64 bestDistance = 0;
    for (const QRect& candidate : places) {
        const QRect place = wholeInside(candidate, room);
        const qint64 c = covered(place, keepClear);
        const qint64 d = distance(place.topLeft(), first.topLeft());
        if (c < bestCovered || (c == bestCovered && d < bestDistance)) {
            best = place;
            bestCovered = c;
            bestDistance = d;
        }
    }
    return best;
}

QString previewCaption(int code) {
    if (code == '&')
        return QStringLiteral("&&");
    return QString(QChar(static_cast<char16_t>(code)));
}

}  // namespace glifora
