#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

namespace glifora {

class CharacterTable;
class FindWindow;
class KeyboardWindow;
class RouteService;

// The table menu's "Otras maneras de escribirlo" / "Other ways to type it":
// a checkable item after the dead-key item, kept in the settings, that
// turns the routes of the key column on and off. It owns the route service
// the areas ask, and starts it once the grid has first been painted, so
// nothing of it runs before the window is on the screen. The Find window
// and the keyboard window, once made, take the routes and the switch from
// here too.
class OtherWays : public QObject {
    Q_OBJECT
public:
    // `after`: the menu item the switch follows; `painted`: the widget whose
    // first paint starts the search.
    OtherWays(QMenu* menu, QAction* after, CharacterTable* table, QWidget* painted,
              QObject* parent);

    void setSpanish(bool spanish);
    // The Find window asks the service and follows the switch.
    void attach(FindWindow* find);
    // The keyboard window lights routes' keys and follows the switch.
    void attach(KeyboardWindow* keyboard);
    RouteService* routes() const { return routes_; }
    QAction* action() const { return action_; }

Q_SIGNALS:
    // The choice was kept in the settings file, or could not be.
    void settingSaved(bool saved);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void toggled(bool shown);

    QAction* action_;
    CharacterTable* table_;
    RouteService* routes_;
    QPointer<FindWindow> find_;
    QPointer<KeyboardWindow> keyboard_;
};

}  // namespace glifora
