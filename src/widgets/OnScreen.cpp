/*
 * Keeps the program's windows whole on one screen, frame included. screenRooms lists each screen's
 * available geometry; roomOf and keepRestoredOnScreen choose one of them through screenHolding,
 * falling back to the primary screen or to the main window's room. placeWhole sizes and moves a
 * window by its outer frame, then arms the window's single WholeOnceFramed watcher. Once the
 * window manager has framed the window, the watcher fits it once more, in a queued call, using the
 * real frame.
 */
#include "widgets/OnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "rules/WindowPlacement.h"

namespace glifora {
namespace {

// Frame thickness on each side, as the gap between frame and client geometry; all zero while the
// window has no frame. Example: frame left 100, client left 104 gives a left margin of 4.
QMargins marginsOf(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Watches a placed window until the window manager has framed it, then
// moves it whole into its room if the real frame sticks out.
class WholeOnceFramed : public QObject {
public:
    // A child of the window, so it is deleted along with it; the object name lets placeWhole find
    // and reuse it instead of stacking a second filter.
    explicit WholeOnceFramed(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("WholeOnceFramed"));
        window->installEventFilter(this);
    }
    void arm(const QRect& room) {
        room_ = room;
        armed_ = true;
    }

protected:
    // Never consumes an event. A visible window whose frame differs from its geometry has been
    // framed. Disarming before the queued fit means later moves, including the user's, are left
    // alone.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Hide:
                armed_ = false;
                break;
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
                if (armed_ && window_->isVisible() &&
                    window_->frameGeometry() != window_->geometry()) {
                    armed_ = false;
                    // After the window system's event has been handled whole.
                    QMetaObject::invokeMethod(
                        this, [this] { fit(); }, Qt::QueuedConnection);
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    void fit() {
        const QMargins frame = marginsOf(window_);
        const QRect outer = window_->frameGeometry();
        // The minimum size grown by the frame keeps the fit from squeezing the client below its
        // own minimum.
        const QRect place = wholeInside(outer, room_, window_->minimumSize().grownBy(frame));
        if (place == outer)
            return;
        if (place.size() != outer.size())
            window_->resize(place.size().shrunkBy(frame));
        window_->move(place.topLeft());
    }

    QWidget* window_;
    QRect room_;
    bool armed_ = false;
};

}  // namespace

QList<QRect> screenRooms() {
    QList<QRect> rooms;
    // In QGuiApplication::screens order, so an index into this list matches screens().indexOf in
    // roomOf.
    for (const QScreen* screen : QGuiApplication::screens()) rooms << screen->availableGeometry();
    return rooms;
}

QRect roomOf(const QWidget* window) {
    const QList<QRect> rooms = screenRooms();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const qsizetype fallback = primary ? QGuiApplication::screens().indexOf(primary) : -1;
    const qsizetype screen = screenHolding(rooms, window->frameGeometry(), fallback);
    // With no screen found, not even a primary one, the window's own frame serves as its room.
    return screen >= 0 && screen < rooms.size() ? rooms[screen] : window->frameGeometry();
}

QMargins windowFrame(const QWidget* window, const QWidget* like) {
    if (window->isVisible() && window->frameGeometry() != window->geometry())
        return marginsOf(window);
    return like ? marginsOf(like) : QMargins();
}

void placeWhole(QWidget* window, const QRect& outer, const QMargins& frame, const QRect& room) {
    auto* watch = window->findChild<WholeOnceFramed*>(QStringLiteral("WholeOnceFramed"),
                                                      Qt::FindDirectChildrenOnly);
    if (!watch)
        watch = new WholeOnceFramed(window);
    // The client size is the outer rectangle less the assumed frame: an outer 400x300 with margins
    // (4,30,4,4) gives 392x266.
    const QSize size = outer.size().shrunkBy(frame);
    if (size != window->size())
        window->resize(size);
    // A window's position is its frame's top left corner.
    window->move(outer.topLeft());
    // A window shown already has its frame; one not shown yet gets it when
    // the window manager maps it.
    if (!window->isVisible() || window->frameGeometry() == window->geometry())
        watch->arm(room);
}

void keepRestoredOnScreen(QWidget* window, const QWidget* main) {
    const QMargins frame = windowFrame(window, main);
    const QList<QRect> rooms = screenRooms();
    const QRect outer = window->geometry().marginsAdded(frame);
    // When main lies on no screen, roomOf returns main's own frame, which usually matches no room
    // and gives -1.
    const qsizetype fallback = rooms.indexOf(roomOf(main));
    const qsizetype screen = screenHolding(rooms, outer, fallback);
    // No usable screen leaves the restored place untouched.
    if (screen < 0 || screen >= rooms.size())
        return;
    const QRect place = wholeInside(outer, rooms[screen], window->minimumSize().grownBy(frame));
    placeWhole(window, place, frame, rooms[screen]);
}

}  // namespace glifora
