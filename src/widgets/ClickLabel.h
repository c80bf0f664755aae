#pragma once

#include <QAccessible>
#include <QLabel>

namespace glifora {

// A label that acts on a left click (press and release over it), as the
// close mark, the language toggle and the mail link do. Assistive technology
// sees it with the role it is given and can press it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    QAccessible::Role accessibleRole() const { return role_; }
    void setAccessibleRole(QAccessible::Role role) { role_ = role; }

    // Acts as a click would.
    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QAccessible::Role role_ = QAccessible::Button;
    bool pressed_ = false;
};

}  // namespace glifora
