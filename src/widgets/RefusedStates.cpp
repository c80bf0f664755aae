/*
 * Undoes window states the frame does not offer. The filter only queues undo on each state change.
 * Undo strips the refused flags, except minimising while a living owner is minimised.
 */
#include "widgets/RefusedStates.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace glifora {

RefusedStates::RefusedStates(QWidget* window, Qt::WindowStates refused, QWidget* owner)
    : QObject(window), window_(window), refused_(refused), owner_(owner) {
    window->installEventFilter(this);
}

bool RefusedStates::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window_ && e->type() == QEvent::WindowStateChange)
        // After the window manager's change has been taken in whole.
        QTimer::singleShot(0, this, &RefusedStates::undo);
    return false;
}

void RefusedStates::undo() {
    Qt::WindowStates refused = refused_;
    if (owner_ && owner_->isMinimized())
        refused &= ~Qt::WindowMinimized;
    const Qt::WindowStates state = window_->windowState();
    if (!(state & refused) || !window_->isVisible())
        return;
    // Example: refused Minimized|FullScreen, state Maximized|FullScreen gives Maximized.
    window_->setWindowState(state & ~refused);
}

}  // namespace glifora
