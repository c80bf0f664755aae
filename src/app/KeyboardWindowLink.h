#pragma once

#include <QObject>
#include <memory>

class QAction;
class QWidget;

namespace glifora {

class CharacterTable;
class KeyInspector;
class KeyboardLayout;
class KeyboardWindow;
class Platform;
class TStringGrid;

// The keyboard window as the main window uses it: the table menu's "Mostrar
// teclado" / "Show keyboard" item, the window made the first time it is
// asked for (or after the first paint when it was left open), its size and
// place kept in the settings, the keys held on the real keyboard shown
// pressed, and the current cell's keys lit.
class KeyboardWindowLink : public QObject {
    Q_OBJECT
public:
    // `item`: the checkable menu item; `main`: the window it is placed by.
    KeyboardWindowLink(Platform& platform, QAction* item, KeyInspector* inspector,
                       TStringGrid* grid, CharacterTable* table, QWidget* main);

    // The layout the key column was written with, and the interface language;
    // the item takes the shown state of the last run.
    void setLayout(std::shared_ptr<const KeyboardLayout> layout, bool spanish);
    // Whether the window is to open once the main window is on the screen.
    bool wanted() const;
    void open();
    // Hides the window, keeping its size and place for the next run.
    void hide();
    // The current cell's keys, or those of any code, when the window is shown.
    void showCurrentKeys();
    void showCharacter(char32_t c);

    KeyboardWindow* window() const { return window_; }

Q_SIGNALS:
    // The window was made, before it is first shown.
    void made(KeyboardWindow* window);
    // A choice was kept in the settings file, or could not be.
    void settingSaved(bool saved);

private:
    void toggled(bool shown);
    void closed();

    Platform& platform_;
    QAction* item_;
    KeyInspector* inspector_;
    TStringGrid* grid_;
    CharacterTable* table_;
    QWidget* main_;
    std::shared_ptr<const KeyboardLayout> layout_;
    bool spanish_ = false;
    KeyboardWindow* window_ = nullptr;  // null until first opened
};

}  // namespace glifora
