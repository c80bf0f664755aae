#include "rules/KeyboardWindowPlacement.h"

#include <algorithm>

namespace glifora {
namespace {

// The size scaled down to a height, width in proportion.
QSize toHeight(QSize size, int height) {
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
        const int side = (below ? roomBelow : roomAbove) - frame.height();
        if (side >= minimumContent) {
            content = toHeight(content, side);
            y = below ? mainFrame.bottom() + 1 : room.top();
        } else {
            y = room.bottom() + 1 - outerHeight;
        }
    }
    const int outerWidth = content.width() + frame.width();
    const int x = std::clamp(mainFrame.left(), room.left(),
                             std::max(room.left(), room.right() + 1 - outerWidth));
    const int outerNow = content.height() + frame.height();
    y = std::clamp(y, room.top(), std::max(room.top(), room.bottom() + 1 - outerNow));
    return {QPoint(x, y), content};
}

}  // namespace glifora
