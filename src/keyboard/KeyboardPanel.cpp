/*
 * Fills the panel's labels from the platform: language names for the system and for a layout, and
 * the type text built from a layout's keyboard type and function keys. The Change button is
 * hidden, and does nothing, when the platform gives no settings command; otherwise a press starts
 * that command.
 */
#include "keyboard/KeyboardPanel.h"

#include <QAbstractButton>
#include <QLabel>

#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"
#include "rules/KeyboardTypeText.h"

namespace glifora {

KeyboardPanel::KeyboardPanel(Platform& platform, QLabel* systemLanguage, QLabel* keyboardLanguage,
                             QLabel* keyboardType, QAbstractButton* change, QObject* parent)
    : QObject(parent),
      platform_(platform),
      systemLanguage_(systemLanguage),
      keyboardLanguage_(keyboardLanguage),
      keyboardType_(keyboardType),
      change_(change) {}

void KeyboardPanel::showSystemLanguage() {
    systemLanguage_->setText(platform_.languageName(platform_.systemLanguageId()));
}

void KeyboardPanel::showKeyboardLanguage(const KeyboardLayout& layout) {
    keyboardLanguage_->setText(platform_.languageName(layout.languageId()));
}

void KeyboardPanel::checkChangeButton() {
    if (platform_.keyboardSettingsCommand().isEmpty())
        change_->setVisible(false);
}

void KeyboardPanel::showKeyboardType(const KeyboardLayout& layout, bool spanish) {
    keyboardType_->setText(keyboardTypeText(layout.keyboardType(), layout.functionKeys(), spanish));
}

void KeyboardPanel::openKeyboardSettings() {
    const QStringList command = platform_.keyboardSettingsCommand();
    // The command is asked for again on each press rather than kept from checkChangeButton.
    if (!command.isEmpty())
        platform_.startProgram(command);
}

}  // namespace glifora
