#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace glifora {

class CharacterTable;
class FindWindow;
class KeyboardLayout;
class Platform;

// The Find window as the main window uses it: made the first time it is
// asked for, with the layout the key column was written with, its size and
// place kept in the settings, following the chosen family and the
// dead-key switch.
class FindWindowLink : public QObject {
    Q_OBJECT
public:
    FindWindowLink(Platform& platform, CharacterTable* table, QWidget* main);

    void setLayout(std::shared_ptr<const KeyboardLayout> layout, bool spanish);
    void setFamily(const QString& family);
    void setSequencesShown(bool shown);
    void open();
    void hide();
    // A character beyond the table, typed in the main window, is looked up
    // when the window is shown; whether it was.
    bool lookUp(char32_t c);

    FindWindow* window() const { return window_; }

Q_SIGNALS:
    // The window was made, before it is first shown.
    void made(FindWindow* window);
    // The current result, for the table's row and the keyboard window.
    void currentCharacterChanged(char32_t c);
    // The window's place was kept in the settings file, or could not be.
    void settingSaved(bool saved);

private:
    Platform& platform_;
    CharacterTable* table_;
    QWidget* main_;
    std::shared_ptr<const KeyboardLayout> layout_;
    bool spanish_ = false;
    QString family_;                // the family chosen in the font list
    FindWindow* window_ = nullptr;  // null until first opened
};

}  // namespace glifora
