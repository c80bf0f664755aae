#pragma once

#include "platform/Platform.h"

namespace glifora {

// The platform of a Linux desktop: the X server's live keymap, ICU,
// fontconfig and the desktop's own programs.
class LinuxPlatform : public Platform {
public:
    std::unique_ptr<KeyboardLayout> activeLayout() override;
    std::uint16_t systemLanguageId() override;
    QString languageName(std::uint16_t id) override;
    std::vector<FontFamily> fontFamilies() override;
    QStringList keyboardSettingsCommand() override;
    bool startProgram(const QStringList& argv) override;
    bool openMail(const QString& address) override;
};

}  // namespace glifora
