/*
 * Keeps windows inside a screen's available area: it picks the screen sharing most area with a
 * frame, shifts and shrinks frames into an area, and places a side window beside the main one.
 * Sums are done in qint64 and brought back into int by saturatedInt.
 */
#include "rules/WindowPlacement.h"

#include <algorithm>

#include "rules/SaturatedInt.h"

namespace glifora {
namespace {

// The start that puts a span of `length` inside [low, low + room), moving
// it as little as possible; `low` when it does not fit.
qint64 inside(qint64 start, qint64 length, qint64 low, qint64 room) {
    // Example: start 950, length 200, low 0, room 1000 gives min(950, 800) = 800; a length over
    // room drops the min below low, so low wins.
    return std::max(low, std::min(start, low + room - length));
}

qint64 area(const QRect& r) {
    // An empty intersection counts as zero, and the product is taken in 64 bits.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

}  // namespace

qsizetype screenHolding(const QList<QRect>& rooms, const QRect& frame, qsizetype fallback) {
    qsizetype best = fallback;
    qint64 bestArea = 0;
    for (qsizetype i = 0; i < rooms.size(); ++i) {
        const qint64 shared = area(rooms[i].intersected(frame));
        // Strict comparison: ties keep the earlier screen, and a frame meeting no screen keeps
        // fallback.
        if (shared > bestArea) {
            best = i;
            bestArea = shared;
        }
    }
    return best;
}

QRect wholeInside(const QRect& frame, const QRect& room, QSize minimum) {
    const int width = std::max({std::min(frame.width(), room.width()), minimum.width(), 0});
    const int height = std::max({std::min(frame.height(), room.height()), minimum.height(), 0});
    const qint64 x = inside(frame.x(), width, room.x(), room.width());
    const qint64 y = inside(frame.y(), height, room.y(), room.height());
    return {saturatedInt(x), saturatedInt(y), width, height};
}

QRect savedPlace(const QList<QRect>& rooms, const QRect& frame, qsizetype fallback, QSize minimum) {
    const qsizetype screen = screenHolding(rooms, frame, fallback);
    // A fallback outside the list returns the frame untouched.
    if (screen < 0 || screen >= rooms.size())
        return frame;
    return wholeInside(frame, rooms[screen], minimum);
}

QRect besidePlace(const QRect& room, const QRect& mainFrame, QSize outer, int gap, QSize minimum) {
    const QRect sized = wholeInside(QRect(mainFrame.topLeft(), outer), room, minimum);
    const qint64 width = sized.width();
    const qint64 roomRight =
        qint64(room.x()) + room.width() - (qint64(mainFrame.x()) + mainFrame.width());
    const qint64 roomLeft = qint64(mainFrame.x()) - room.x();
    qint64 x;
    // Example: room from 0 wide 1920, main at 100 wide 800, window 600, gap 8: roomRight is 1020,
    // at least 608, so x = 908.
    if (roomRight >= width + gap)
        x = qint64(mainFrame.x()) + mainFrame.width() + gap;
    else if (roomLeft >= width + gap)
        x = qint64(mainFrame.x()) - gap - width;
    else if (roomRight >= roomLeft)
        x = qint64(room.x()) + room.width() - width;
    else
        x = room.x();
    return wholeInside(QRect(QPoint(saturatedInt(x), mainFrame.y()), sized.size()), room, minimum);
}

}  // namespace glifora
