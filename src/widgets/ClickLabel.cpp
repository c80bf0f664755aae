/*
 * Exposes each ClickLabel to assistive technology through AccessibleClickLabel and turns a left
 * press followed by a left release inside the label into clicked(). The accessibility factory is
 * installed once, when the first label is built, so labels must be constructed before assistive
 * technology can see them with their role and press action.
 */
#include "widgets/ClickLabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace glifora {

namespace {

// Shows a ClickLabel to assistive technology with its own role, its text as
// name when it has no accessible name, and a press action.
class AccessibleClickLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel* label)
        : QAccessibleWidget(label, label->accessibleRole()) {}

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        // The label's trimmed text stands in only when no accessible name was set.
        if (t == QAccessible::Name && s.isEmpty())
            s = label()->text().trimmed();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            label()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* clickLabelFactory(const QString& className, QObject* object) {
    // Any other class gets null, leaving it to Qt's other factories.
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AccessibleClickLabel(static_cast<ClickLabel*>(object));
    return nullptr;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    // A function-local static runs once, however many labels are built.
    static const bool installed = [] {
        QAccessible::installFactory(clickLabelFactory);
        return true;
    }();
    (void)installed;
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click =
        pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Cleared on every release, so a later release without a new left press cannot click.
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        Q_EMIT clicked();
}

}  // namespace glifora
