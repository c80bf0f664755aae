#include "platform/linux/LinuxPlatform.h"

#include "platform/KeyboardLayout.h"
#include "platform/icu/IcuCharacterData.h"
#include "platform/linux/DesktopPrograms.h"
#include "platform/linux/FontCatalog.h"
#include "platform/linux/LanguageNames.h"
#include "platform/linux/LiveKeyboard.h"
#include "platform/linux/SystemKeyboard.h"
#include "platform/linux/XkbGeometry.h"
#include "platform/xkb/CacheFile.h"

namespace glifora {

LinuxPlatform::LinuxPlatform() : live_(std::make_unique<LiveKeyboard>()) {}
LinuxPlatform::~LinuxPlatform() = default;

// The X server's keymap when one answers; else the system's keyboard
// configuration, else pc105 "us", else no keyboard at all.
std::shared_ptr<const KeyboardLayout> LinuxPlatform::activeLayout() {
    if (auto live = live_->layout())
        return live;
    // With an X server the keymap is the server's or unknown, never the
    // console's, which may be another layout altogether.
    if (live_->serverAnswers())
        return KeyboardLayout::none();
    if (!configured_)
        configured_ = KeyboardLayout::compile(systemKeyboardNames());
    if (!configured_)
        configured_ = KeyboardLayout::compile(KeyboardLayout::Names{});
    if (!configured_)
        configured_ = KeyboardLayout::none();
    return configured_;
}

int LinuxPlatform::keymapReads() const {
    return live_->keymapReads();
}

std::uint16_t LinuxPlatform::systemLanguageId() {
    return systemLocaleLanguageId();
}
QString LinuxPlatform::languageName(std::uint16_t id) {
    return cachedLanguageName(id, QString(), gliforaCacheDir());
}
std::vector<FontFamily> LinuxPlatform::fontFamilies() {
    return installedFontFamilies();
}
QString LinuxPlatform::matchingFamily(const QString& name) {
    return fontconfigMatch(name);
}
KeyboardGeometry LinuxPlatform::keyboardGeometry() {
    return serverKeyboardGeometry();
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

const CharacterData& LinuxPlatform::characterData() {
    if (!characters_)
        characters_ = std::make_unique<IcuCharacterData>();
    return *characters_;
}

}  // namespace glifora
