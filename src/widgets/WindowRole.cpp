#include "widgets/WindowRole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace glifora {
namespace {

// The role asked for, kept on the window itself.
constexpr char kRoleProperty[] = "gliforaAccessibleWindowRole";

QAccessibleInterface* windowRoleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void setAccessibleWindowRole(QWidget* window, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(windowRoleFactory);
        return true;
    }();
    (void)installed;
    window->setProperty(kRoleProperty, static_cast<int>(role));
    // A change of its title or name made before has asked for its interface
    // already, and Qt keeps the first one made: that one goes.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(window);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace glifora
