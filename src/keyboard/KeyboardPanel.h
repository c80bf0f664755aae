#pragma once

#include <QObject>

class QAbstractButton;
class QLabel;

namespace glifora {

class KeyboardLayout;
class Platform;

// The language and keyboard panel: the system language, the keyboard
// layout's language and the keyboard type, and the Change button that opens
// the desktop's keyboard settings.
class KeyboardPanel : public QObject {
    Q_OBJECT
public:
    KeyboardPanel(Platform& platform, QLabel* systemLanguage, QLabel* keyboardLanguage,
                  QLabel* keyboardType, QAbstractButton* change, QObject* parent = nullptr);

    void showSystemLanguage();
    void showKeyboardLanguage(const KeyboardLayout& layout);
    // Hides the Change button when this desktop has no keyboard settings.
    void checkChangeButton();
    void showKeyboardType(const KeyboardLayout& layout, bool spanish);
    // Starts the keyboard settings; a failure changes nothing on the screen.
    void openKeyboardSettings();

private:
    Platform& platform_;
    QLabel* systemLanguage_;
    QLabel* keyboardLanguage_;
    QLabel* keyboardType_;
    QAbstractButton* change_;
};

}  // namespace glifora
