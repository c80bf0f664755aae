/*
 * Adds a checkable item to the table menu, just after a given item, whose saved state is handed to
 * the character table and later to the Find and keyboard windows as they attach. All of them share
 * one route service owned here. Toggling updates each receiver still alive and saves the choice,
 * reporting the outcome through settingSaved. The service starts only after the watched widget's
 * first paint.
 */
#include "app/OtherWays.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "app/Settings.h"
#include "find/FindWindow.h"
#include "keyboard/KeyboardWindow.h"
#include "routes/RouteService.h"
#include "rules/RouteTexts.h"
#include "table/CharacterTable.h"

namespace glifora {

OtherWays::OtherWays(QMenu* menu, QAction* after, CharacterTable* table, QWidget* painted,
                     QObject* parent)
    : QObject(parent), table_(table), routes_(new RouteService(this)) {
    action_ = new QAction(kOtherWaysItem.in(true), menu);
    action_->setObjectName(QStringLiteral("otherWays"));
    action_->setCheckable(true);
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(after);
    // Inserts before the item that follows `after`; when `after` is last or not in the menu,
    // nullptr appends at the end (after at index 5 of 6 items gives 6, not less than 6, so
    // append).
    menu->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, action_);
    const bool shown = Settings::otherWays();
    action_->setChecked(shown);
    table_->setRoutesShown(shown);
    table_->setRoutes(routes_);
    connect(action_, &QAction::triggered, this, &OtherWays::toggled);
    if (painted)
        painted->installEventFilter(this);
}

void OtherWays::setSpanish(bool spanish) {
    action_->setText(kOtherWaysItem.in(spanish));
}

void OtherWays::attach(FindWindow* find) {
    find_ = find;
    find->setRoutesShown(action_->isChecked());
    find->setRoutes(routes_);
}

void OtherWays::attach(KeyboardWindow* keyboard) {
    keyboard_ = keyboard;
    keyboard->setRoutesShown(action_->isChecked());
    keyboard->setRoutes(routes_);
}

void OtherWays::toggled(bool shown) {
    table_->setRoutesShown(shown);
    // find_ and keyboard_ are QPointers: a window deleted since it attached reads as null and is
    // skipped.
    if (find_)
        find_->setRoutesShown(shown);
    if (keyboard_)
        keyboard_->setRoutesShown(shown);
    Q_EMIT settingSaved(Settings::setOtherWays(shown));
}

bool OtherWays::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Paint) {
        // Removed at once, so only the first paint schedules a start.
        watched->removeEventFilter(this);
        // After the paint and what it posted: the search (the keymap's text
        // written out, a thread started) never comes before the first frame,
        // which shows no route.
        QTimer::singleShot(0, routes_,
                           [this] { QTimer::singleShot(0, routes_, &RouteService::start); });
    }
    // False lets the paint still reach the widget.
    return false;
}

}  // namespace glifora
