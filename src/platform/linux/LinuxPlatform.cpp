#include "platform/linux/LinuxPlatform.h"

#include <malloc.h>

#include <utility>

#include "platform/KeyboardLayout.h"
#include "platform/icu/IcuCharacterData.h"
#include "platform/linux/DesktopPrograms.h"
#include "platform/linux/FontCatalog.h"
#include "platform/linux/FontCoverage.h"
#include "platform/linux/LanguageNames.h"
#include "platform/linux/LiveKeyboard.h"
#include "platform/linux/SystemKeyboard.h"
#include "platform/linux/XkbGeometry.h"
#include "platform/xkb/CacheFile.h"

namespace glifora {

LinuxPlatform::LinuxPlatform() : live_(std::make_unique<LiveKeyboard>()) {}

LinuxPlatform::LinuxPlatform(std::future<QHash<QString, QString>> familiesAhead)
    : live_(std::make_unique<LiveKeyboard>()), matchingAhead_(std::move(familiesAhead)) {}

LinuxPlatform::~LinuxPlatform() {
    if (readingAhead_.valid())
        readingAhead_.wait();
    if (matchingAhead_.valid())
        matchingAhead_.wait();
}

// The keymap's round trips to the X server, the font list and the language
// names (a few cache files) take a few milliseconds, which would otherwise
// hold the window back: they are read beside the making of its widgets.
void LinuxPlatform::readAhead() {
    if (readingAhead_.valid() || haveFamiliesReadAhead_)
        return;
    readingAhead_ = std::async(std::launch::async, [this] {
        const auto nameOf = [](std::uint16_t id) {
            return cachedLanguageName(id, QString(), gliforaCacheDir());
        };
        ReadAhead found;
        found.systemLanguage = systemLocaleLanguageId();
        found.languageNames.insert(found.systemLanguage, nameOf(found.systemLanguage));
        if (const auto layout = live_->layout()) {
            // Each is worked out once and kept: the window asks for them next.
            found.languageNames.insert(layout->languageId(), nameOf(layout->languageId()));
            layout->baseLanguageId();
            layout->composeTableMissing();  // the sequences of the key column
        }
        found.families = installedFontFamilies();
        // What this thread and fontconfig's start gave back stays in heaps of
        // their own, apart from the window's: returned to the system, it is
        // not resident for nothing (megabytes with thousands of fonts).
        malloc_trim(0);
        return found;
    });
}

void LinuxPlatform::waitForReadAhead() {
    if (!readingAhead_.valid())
        return;
    ReadAhead found = readingAhead_.get();
    familiesReadAhead_ = std::move(found.families);
    haveFamiliesReadAhead_ = true;
    systemLanguageReadAhead_ = found.systemLanguage;
    languageNamesReadAhead_ = std::move(found.languageNames);
}

// The X server's keymap when one answers; else the system's keyboard
// configuration, else pc105 "us", else no keyboard at all.
std::shared_ptr<const KeyboardLayout> LinuxPlatform::activeLayout() {
    waitForReadAhead();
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
    if (readingAhead_.valid())
        readingAhead_.wait();
    return live_->keymapReads();
}

std::uint16_t LinuxPlatform::systemLanguageId() {
    waitForReadAhead();
    if (systemLanguageReadAhead_)
        return *std::exchange(systemLanguageReadAhead_, std::nullopt);
    return systemLocaleLanguageId();
}
QString LinuxPlatform::languageName(std::uint16_t id) {
    waitForReadAhead();
    if (languageNamesReadAhead_.contains(id))
        return languageNamesReadAhead_.take(id);
    return cachedLanguageName(id, QString(), gliforaCacheDir());
}
std::vector<FontFamily> LinuxPlatform::fontFamilies() {
    waitForReadAhead();
    if (haveFamiliesReadAhead_) {
        // Read once ahead for the first call; later calls ask again.
        haveFamiliesReadAhead_ = false;
        return std::move(familiesReadAhead_);
    }
    return installedFontFamilies();
}
QString LinuxPlatform::matchingFamily(const QString& name) {
    if (matchingAhead_.valid())
        matchedAhead_ = matchingAhead_.get();
    if (matchedAhead_.contains(name))
        return matchedAhead_.take(name);
    return fontconfigMatch(name);
}
bool LinuxPlatform::installedFontsHave(char32_t c) {
    if (!coverage_)
        coverage_ = std::make_unique<FontCoverage>();
    return coverage_->has(c);
}
std::optional<QString> LinuxPlatform::familyDrawing(char32_t c, bool wait) {
    if (!coverage_)
        coverage_ = std::make_unique<FontCoverage>();
    return coverage_->familyFor(c, wait);
}
KeyboardGeometry LinuxPlatform::keyboardGeometry() {
    waitForReadAhead();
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
