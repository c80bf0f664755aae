#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace glifora {

// Keeps a window out of the states its frame does not offer. A window asks
// the window manager for its frame, but some grant more than asked: openbox
// lets every dialog and main window be minimised and shown full screen
// whatever their hints say. A state refused here is undone as soon as the
// window enters it. Minimising goes through when the owner is minimised too:
// the window manager takes a window's dialogs along with it.
class RefusedStates : public QObject {
    Q_OBJECT
public:
    RefusedStates(QWidget* window, Qt::WindowStates refused, QWidget* owner = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void undo();

    QWidget* window_;
    Qt::WindowStates refused_;
    QPointer<QWidget> owner_;
};

}  // namespace glifora
