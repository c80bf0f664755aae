#pragma once

#include <QPoint>
#include <QSize>

namespace glifora {

// Where the preview window opens, as the top-left corner of its outer frame:
// 100 pixels right of the pointer and 5 above it, or pushed against the
// primary screen's right or bottom edge when it would come within 100 or 50
// pixels of it. The bounds are strict.
constexpr QPoint previewPosition(QPoint pointer, QSize screen, QSize outer) {
    const int top = pointer.y() < screen.height() - outer.height() - 50
                        ? pointer.y() - 5
                        : screen.height() - outer.height();
    const int left = pointer.x() < screen.width() - outer.width() - 100
                         ? pointer.x() + 100
                         : screen.width() - outer.width();
    return {left, top};
}

// The panel's caption for a code: its one character, the ampersand doubled
// so that the caption shows one.
QString previewCaption(int code);

}  // namespace glifora
