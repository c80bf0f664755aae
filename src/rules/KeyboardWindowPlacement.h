#pragma once

#include <QRect>
#include <QSize>

namespace glifora {

// Where the keyboard window opens beside the main window, inside the room the
// screen leaves (its available geometry): under the main window when it fits
// there, else above it, else on the side with more room, shrunk with its
// proportions kept to the height of that side. Only when that side is lower
// than `minimumContent` does it stay full size against the bottom of the
// screen, over part of the main window. A window wider or taller than the
// screen shrinks to it first. `frame` is what the window manager's frame adds
// to the window's own size; `content` is the window's own size. Returns the
// window's own size, placed at its outer frame's top left corner.
QRect keyboardWindowPlace(const QRect& room, const QRect& mainFrame, QSize frame, QSize content,
                          int minimumContent);

}  // namespace glifora
