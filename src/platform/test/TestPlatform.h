#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"

namespace glifora {

class FontCoverage;

// A platform whose keyboard is a keymap compiled from names and whose other
// answers are set by the test. Programs and mail it is asked to open are
// recorded, never started.
class TestPlatform : public Platform {
public:
    TestPlatform();
    explicit TestPlatform(const QString& layout, const QString& variant = QString());
    ~TestPlatform() override;

    KeyboardLayout::Names keyboard;  // default pc105 "us"
    int group = 0;
    std::uint16_t systemLanguage = 0x0409;
    QString displayLanguage = QStringLiteral("en_US");  // language of ICU's names
    std::vector<FontFamily> fonts;
    QHash<QString, QString> matches;  // what matchingFamily answers; none by default
    KeyboardGeometry geometry;        // what keyboardGeometry reports; none by default
    QStringList settingsCommand;
    bool programsStart = true;  // what startProgram and openMail report

    QList<QStringList> startedPrograms;
    QStringList openedMail;
    int layoutsCompiled = 0;

    // The keymap of `keyboard` and `group`, compiled again whenever they
    // change; KeyboardLayout::none() when they do not compile.
    std::shared_ptr<const KeyboardLayout> activeLayout() override;
    std::uint16_t systemLanguageId() override { return systemLanguage; }
    QString languageName(std::uint16_t id) override;
    std::vector<FontFamily> fontFamilies() override { return fonts; }
    QString matchingFamily(const QString& name) override { return matches.value(name); }
    // From fontconfig's current configuration: the font set the test chose,
    // which the toolkit draws with.
    bool installedFontsHave(char32_t c) override;
    std::optional<QString> familyDrawing(char32_t c, bool wait) override;
    const CharacterData& characterData() override;
    KeyboardGeometry keyboardGeometry() override { return geometry; }
    QStringList keyboardSettingsCommand() override { return settingsCommand; }
    bool startProgram(const QStringList& argv) override;
    bool openMail(const QString& address) override;

private:
    std::unique_ptr<CharacterData> characters_;
    std::unique_ptr<FontCoverage> coverage_;
    std::shared_ptr<const KeyboardLayout> compiled_;
    KeyboardLayout::Names compiledNames_;
    int compiledGroup_ = -1;
};

}  // namespace glifora
