#include "widgets/ModalsOnTop.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/WindowStacking.h"

namespace glifora {
namespace {

class ModalsOnTop : public QObject {
public:
    ModalsOnTop() : QObject(qApp) {
        setObjectName(QStringLiteral("ModalsOnTop"));
        qApp->installEventFilter(this);
    }

protected:
    // The show event comes after the native window is made and before it
    // is mapped: the state then goes with the map request.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show || e->spontaneous() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !widget->isModal())
            return false;
        if (QWindow* window = widget->windowHandle();
            window && !(window->flags() & Qt::WindowStaysOnTopHint))
            keepAboveWhenMapped(window);
        return false;
    }
};

}  // namespace

void keepModalsOnTop() {
    if (!qApp ||
        qApp->findChild<QObject*>(QStringLiteral("ModalsOnTop"), Qt::FindDirectChildrenOnly))
        return;
    new ModalsOnTop;
}

}  // namespace glifora
