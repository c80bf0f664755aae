#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

namespace glifora {

// Places the program's windows by the one rule of rules/WindowPlacement.h:
// whole on a screen, frame included.

// Every screen's available geometry, in the application's order.
QList<QRect> screenRooms();
// The room of the screen that holds most of `window`'s frame (the primary
// screen's when it lies on none): the screen the window's others open on.
QRect roomOf(const QWidget* window);

// The frame the window manager puts around `window`, once it has framed it;
// before, taken to be as thick as the frame of `like` (a framed window of
// the program), or none.
QMargins windowFrame(const QWidget* window, const QWidget* like);

// Puts `window`'s outer frame at `outer` (its own size is `outer` less
// `frame`) and keeps it whole inside `room` when the window manager frames
// it: the frame it gives may be thicker than the one assumed, and the window
// then moves once more. Moves the user makes afterwards are left alone.
void placeWhole(QWidget* window, const QRect& outer, const QMargins& frame, const QRect& room);

// A place restored with QWidget::restoreGeometry brought whole onto the
// screen that holds most of it, else onto `main`'s screen: a place saved on
// a monitor that is gone comes back on one that exists.
void keepRestoredOnScreen(QWidget* window, const QWidget* main);

}  // namespace glifora
