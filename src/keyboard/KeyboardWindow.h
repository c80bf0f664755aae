#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "platform/KeyboardGeometry.h"

class QLabel;

namespace glifora {

class KeyboardLayout;
class KeyboardPicture;
class RouteService;

// The keyboard window: the keyboard picture with a line under it that says
// when no key types the current character, or names the other way to type
// it whose keys are lit ("Con tecla Componer (Alt derecha)", "En Inglés
// (EE. UU.)"), that layout's caps drawn meanwhile. It stays on top and never takes
// the keyboard, so the keys still reach the main window; closing it hides it.
class KeyboardWindow : public QWidget {
    Q_OBJECT
public:
    KeyboardWindow(std::shared_ptr<const KeyboardLayout> layout, const KeyboardGeometry& geometry,
                   bool spanish, QWidget* parent = nullptr);

    KeyboardPicture* picture() const { return picture_; }
    // The line under the picture; empty when some key of the layout types
    // the character.
    QString noKeyLine() const;

    // The other ways to type what the layout does not, from the service
    // (the table's routes for codes 0 to 255, the Find window's index
    // above); shown once found, when switched on.
    void setRoutes(RouteService* routes);
    void setRoutesShown(bool shown);

    // Lights the keys of a code, with dead-key and Compose sequences or without.
    void showCharacter(int code, bool sequences);
    // Keys of the real keyboard, by X keycode, drawn pressed while held.
    void keyPressed(std::uint32_t keycode);
    void keyReleased(std::uint32_t keycode);
    void keysReleased();

    // Places the window under another one, whole on that one's screen.
    void placeUnder(const QWidget* window);

Q_SIGNALS:
    // The user closed the window.
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void showAgain();

    KeyboardPicture* picture_;
    QLabel* line_;
    bool spanish_;
    std::shared_ptr<const KeyboardLayout> layout_;
    RouteService* routes_ = nullptr;
    bool routesShown_ = true;
    int code_ = -1;
    bool sequences_ = true;
};

}  // namespace glifora
