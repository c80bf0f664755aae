#pragma once

#include <memory>

#include "platform/Platform.h"

namespace glifora {

class LiveKeyboard;

// The platform of a Linux desktop: the X server's live keymap, ICU,
// fontconfig and the desktop's own programs. Create it after the
// application object: the live keymap shares the toolkit's X connection.
class LinuxPlatform : public Platform {
public:
    LinuxPlatform();
    ~LinuxPlatform() override;

    std::shared_ptr<const KeyboardLayout> activeLayout() override;
    std::uint16_t systemLanguageId() override;
    QString languageName(std::uint16_t id) override;
    std::vector<FontFamily> fontFamilies() override;
    QString matchingFamily(const QString& name) override;
    const CharacterData& characterData() override;
    KeyboardGeometry keyboardGeometry() override;
    QStringList keyboardSettingsCommand() override;
    bool startProgram(const QStringList& argv) override;
    bool openMail(const QString& address) override;

    // How many times the X server's keymap was read (a few round trips each).
    int keymapReads() const;

private:
    std::unique_ptr<CharacterData> characters_;
    std::unique_ptr<LiveKeyboard> live_;
    std::shared_ptr<const KeyboardLayout> configured_;  // without an X server
};

}  // namespace glifora
