/*
 * Linux Platform whose methods forward to the platform layer's free functions; only activeLayout
 * chooses among sources.
 */
#include "platform/LinuxPlatform.h"

#include "platform/DesktopPrograms.h"
#include "platform/FontCatalog.h"
#include "platform/KeyboardLayout.h"
#include "platform/LanguageNames.h"
#include "platform/SystemKeyboard.h"
#include "platform/XKeyboard.h"

namespace glifora {

std::unique_ptr<KeyboardLayout> LinuxPlatform::activeLayout() {
    // Preference order: the live X server's keymap, then the system's configured keyboard names,
    // then the defaults of Names (evdev, pc105, us).
    if (auto live = liveXKeyboardLayout())
        return live;
    if (auto configured = KeyboardLayout::compile(systemKeyboardNames()))
        return configured;
    return KeyboardLayout::compile(KeyboardLayout::Names{});
}

std::uint16_t LinuxPlatform::systemLanguageId() {
    return systemLocaleLanguageId();
}
QString LinuxPlatform::languageName(std::uint16_t id) {
    return languageNameOf(id);
}
std::vector<FontFamily> LinuxPlatform::fontFamilies() {
    return installedFontFamilies();
}
QStringList LinuxPlatform::keyboardSettingsCommand() {
    return desktopKeyboardSettings();
}
bool LinuxPlatform::startProgram(const QStringList& argv) {
    return startDetached(argv);
}
bool LinuxPlatform::openMail(const QString& address) {
    return openMailTo(address);
}

}  // namespace glifora
