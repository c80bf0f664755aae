/*
 * Watches every key event in the application but acts only on the first delivery of each one to
 * the window's focused control. A press emits keyDown with the layout's virtual key and is handed
 * to that control at once. It then emits one characterTyped per character the press typed. Presses
 * and releases are reported by native scan code without their repeats, and deactivation reports
 * all keys released.
 */
#include "keyboard/KeyInspector.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace glifora {
namespace {

constexpr std::uint8_t kApplicationsKey = 0x5D;

}  // namespace

KeyInspector::KeyInspector(Platform& platform, QWidget* window)
    : QObject(window), window_(window), reader_(platform) {
    // An application-wide filter sees each key event at every widget it reaches, before that
    // widget's own handling.
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyInspector::firstDelivery(QObject* watched) const {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_)
        return false;
    QWidget* focus = window_->focusWidget();
    // Only the focused control counts, or the window itself when nothing has focus; the same event
    // reaching a parent is ignored.
    return w == (focus ? focus : window_);
}

bool KeyInspector::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
            // While inspect() hands the event on itself, delivering_ lets that delivery through
            // untouched.
            if (!delivering_ && firstDelivery(watched)) {
                auto* key = static_cast<QKeyEvent*>(e);
                if (!key->isAutoRepeat())
                    Q_EMIT keyPressed(key->nativeScanCode());
                return inspect(watched, key);
            }
            break;
        case QEvent::KeyRelease:
            if (firstDelivery(watched) && !static_cast<QKeyEvent*>(e)->isAutoRepeat())
                Q_EMIT keyReleased(static_cast<QKeyEvent*>(e)->nativeScanCode());
            break;
        case QEvent::WindowDeactivate:
            if (watched == window_)
                Q_EMIT keysReleased();
            break;
        case QEvent::ContextMenu:
            // The Applications key opens a context menu before its key-down
            // arrives, and the open menu then takes the key: name it here.
            if (static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard &&
                firstDelivery(watched))
                Q_EMIT keyDown(kApplicationsKey);
            break;
        default:
            break;
    }
    return false;
}

bool KeyInspector::inspect(QObject* watched, QKeyEvent* e) {
    Q_EMIT keyDown(reader_.virtualKey(e->nativeScanCode(), e->nativeModifiers()));
    const std::u32string typed = reader_.characters(
        e->nativeVirtualKey(), e->text(),
        {(e->modifiers() & Qt::ControlModifier) != 0, (e->modifiers() & Qt::AltModifier) != 0});
    // A key that types nothing goes on being delivered as usual.
    if (typed.empty())
        return false;
    {
        const QScopedValueRollback delivering(delivering_, true);
        QCoreApplication::sendEvent(watched, e);
    }
    for (const char32_t c : typed) Q_EMIT characterTyped(c);
    // Already delivered, parents included: stop the first delivery here.
    e->accept();
    return true;
}

}  // namespace glifora
