#pragma once

#include <QHash>
#include <QStringList>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Platform.h"

namespace glifora {

class FontCoverage;
class LiveKeyboard;

// The platform of a Linux desktop: the X server's live keymap, ICU,
// fontconfig and the desktop's own programs. Create it after the
// application object: the live keymap shares the toolkit's X connection.
class LinuxPlatform : public Platform {
public:
    LinuxPlatform();
    // familiesAhead: the first answers of matchingFamily (StartAhead).
    explicit LinuxPlatform(std::future<QHash<QString, QString>> familiesAhead);
    ~LinuxPlatform() override;

    void readAhead() override;
    std::shared_ptr<const KeyboardLayout> activeLayout() override;
    std::uint16_t systemLanguageId() override;
    QString languageName(std::uint16_t id) override;
    std::vector<FontFamily> fontFamilies() override;
    QString matchingFamily(const QString& name) override;
    bool installedFontsHave(char32_t c) override;
    std::optional<QString> familyDrawing(char32_t c, bool wait) override;
    const CharacterData& characterData() override;
    KeyboardGeometry keyboardGeometry() override;
    QStringList keyboardSettingsCommand() override;
    bool startProgram(const QStringList& argv) override;
    bool openMail(const QString& address) override;

    // How many times the X server's keymap was read (a few round trips each).
    int keymapReads() const;

private:
    // Waits for what readAhead() started, if anything.
    void waitForReadAhead();

    std::unique_ptr<CharacterData> characters_;
    std::unique_ptr<LiveKeyboard> live_;
    std::unique_ptr<FontCoverage> coverage_;            // made at the first question
    std::shared_ptr<const KeyboardLayout> configured_;  // without an X server
    // The live keyboard belongs to the read-ahead thread until it is waited for.
    // What readAhead() found; each part is taken once.
    struct ReadAhead {
        std::vector<FontFamily> families;
        std::uint16_t systemLanguage = 0;
        QHash<std::uint16_t, QString> languageNames;
    };
    std::future<ReadAhead> readingAhead_;
    std::optional<std::uint16_t> systemLanguageReadAhead_;
    QHash<std::uint16_t, QString> languageNamesReadAhead_;
    // The families matched ahead, each taken once.
    std::future<QHash<QString, QString>> matchingAhead_;
    QHash<QString, QString> matchedAhead_;
    std::vector<FontFamily> familiesReadAhead_;
    bool haveFamiliesReadAhead_ = false;
};

}  // namespace glifora
