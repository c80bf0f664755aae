#pragma once

#include <QObject>
#include <cstdint>

#include "keyboard/KeyStrokeReader.h"

class QKeyEvent;
class QWidget;

namespace glifora {

class Platform;

// The key-press inspector: sees every key press of one window before any of
// its controls does, says which virtual key went down and then which
// characters it typed. A key's own handling (the grid's navigation, for
// instance) comes between the two, as on a desktop where the character is a
// message of its own that follows the key-down. It also tells each key going
// down and up, for the keyboard picture.
class KeyInspector : public QObject {
    Q_OBJECT
public:
    // Watches the window's keys from now on.
    KeyInspector(Platform& platform, QWidget* window);

Q_SIGNALS:
    void keyDown(std::uint8_t virtualKey);
    void characterTyped(char32_t c);
    // A key of the keyboard went down or up, modifiers included, by its X
    // keycode; a held key's repeats are not told.
    void keyPressed(std::uint32_t keycode);
    void keyReleased(std::uint32_t keycode);
    // The window lost the keyboard: the keys held now are released elsewhere.
    void keysReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Whether this delivery is the first one, to the window's focused control.
    bool firstDelivery(QObject* watched) const;
    // Returns true when the key press was delivered here, characters and all.
    bool inspect(QObject* watched, QKeyEvent* e);

    QWidget* window_;
    KeyStrokeReader reader_;
    bool delivering_ = false;  // a key is being handed to its control from here
};

}  // namespace glifora
