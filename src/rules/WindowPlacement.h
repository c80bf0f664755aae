#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace glifora {

// The one rule for where any window of the program lies: whole inside the
// room a screen leaves (its available geometry), frame included. Every
// rectangle here is a window's outer frame in the desktop's coordinates;
// `rooms` are the screens' available geometries, in the order of the
// application's screens.

// The screen a window belongs on: the one that holds the largest part of
// `frame`; `fallback` when it meets no screen at all (a place saved on a
// monitor that is gone).
qsizetype screenHolding(const QList<QRect>& rooms, const QRect& frame, qsizetype fallback);

// The frame moved, as little as it takes, to lie whole inside `room`; a
// frame wider or taller than the room is first shrunk to it, down to
// `minimum` at most. A frame that still does not fit keeps its top left
// corner, and so its title bar, in the room.
QRect wholeInside(const QRect& frame, const QRect& room, QSize minimum = QSize(0, 0));

// Where a saved place comes back: whole on the screen that holds most of
// it, else whole on the screen `fallback` (the main window's).
QRect savedPlace(const QList<QRect>& rooms, const QRect& frame, qsizetype fallback,
                 QSize minimum = QSize(0, 0));

// A window of size `outer` opened beside the main window, its top edge level
// with the main window's: `gap` pixels right of it where that fits in the
// room, else left of it, else over it, against the edge of the room on the
// side with more room, so that it covers as little of the main window as
// the room allows.
QRect besidePlace(const QRect& room, const QRect& mainFrame, QSize outer, int gap,
                  QSize minimum = QSize(0, 0));

}  // namespace glifora
