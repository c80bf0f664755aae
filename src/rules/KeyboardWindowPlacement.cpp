/*
 * Places the keyboard window in the screen's available room. The content is first shrunk, with its
 * proportions kept, until it fits the room; then a side above or below the main frame is chosen,
 * and the outer rectangle is passed through wholeInside with the room before the content size is
 * returned at its top left corner.
 */
#include "rules/KeyboardWindowPlacement.h"

#include <algorithm>

#include "rules/WindowPlacement.h"

namespace glifora {
namespace {

// The size scaled down to a height, width in proportion.
QSize toHeight(QSize size, int height) {
    // Never enlarges, and skips a zero height so nothing is divided by zero. Example: 400x300
    // scaled to height 150 gives 200x150.
    if (size.height() <= height || size.height() <= 0)
        return size;
    const qint64 width = qint64(size.width()) * height / size.height();
    return {int(width), height};
}

QSize toWidth(QSize size, int width) {
    if (size.width() <= width || size.width() <= 0)
        return size;
    const qint64 height = qint64(size.height()) * width / size.width();
    return {width, int(height)};
}

}  // namespace

QRect keyboardWindowPlace(const QRect& room, const QRect& mainFrame, QSize frame, QSize content,
                          int minimumContent) {
    content = toWidth(content, std::max(1, room.width() - frame.width()));
    content = toHeight(content, std::max(1, room.height() - frame.height()));
    const int roomBelow = room.bottom() - mainFrame.bottom();
    const int roomAbove = mainFrame.top() - room.top();
    const int outerHeight = content.height() + frame.height();

    int y;
    if (outerHeight <= roomBelow) {
        y = mainFrame.bottom() + 1;
    } else if (outerHeight <= roomAbove) {
        y = mainFrame.top() - outerHeight;
    } else {
        const bool below = roomBelow >= roomAbove;
        // The room on the chosen side less the frame is the content height that fits there.
        const int side = (below ? roomBelow : roomAbove) - frame.height();
        if (side >= minimumContent) {
            content = toHeight(content, side);
            y = below ? mainFrame.bottom() + 1 : room.top();
        } else {
            // There is too little room on either side, so the window keeps its full size with its
            // outer bottom edge on the room's bottom edge.
            y = room.bottom() + 1 - outerHeight;
        }
    }
    const QRect outer = wholeInside(QRect(QPoint(mainFrame.left(), y), content + frame), room);
    return {outer.topLeft(), content};
}

}  // namespace glifora
