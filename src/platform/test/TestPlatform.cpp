/*
 * Builds its heavy parts lazily, on first use: the font coverage and the ICU character data. The
 * keymap is compiled from the public names and group, then cached until one of them changes.
 * layoutsCompiled counts each compilation, so a test can see whether the cache held. Requests to
 * start programs or open mail are only recorded, and each returns programsStart.
 */
#include "platform/test/TestPlatform.h"

#include "platform/icu/IcuCharacterData.h"
#include "platform/linux/FontCoverage.h"
#include "platform/linux/LanguageNames.h"

namespace glifora {

TestPlatform::TestPlatform() = default;
TestPlatform::~TestPlatform() = default;

TestPlatform::TestPlatform(const QString& layout, const QString& variant) {
    keyboard.layout = layout;
    keyboard.variant = variant;
}

bool TestPlatform::installedFontsHave(char32_t c) {
    if (!coverage_)
        coverage_ = std::make_unique<FontCoverage>();
    return coverage_->has(c);
}
std::optional<QString> TestPlatform::familyDrawing(char32_t c, bool) {
    // Always at once: what a test draws does not depend on a thread's pace.
    if (!coverage_)
        coverage_ = std::make_unique<FontCoverage>();
    return coverage_->familyFor(c, true);
}

std::shared_ptr<const KeyboardLayout> TestPlatform::activeLayout() {
    const auto& n = keyboard;
    const auto& c = compiledNames_;
    // Every name field is compared, along with the group; a null compiled_ forces the first
    // compile.
    const bool same = compiled_ && group == compiledGroup_ && n.rules == c.rules &&
                      n.model == c.model && n.layout == c.layout && n.variant == c.variant &&
                      n.options == c.options;
    if (!same) {
        ++layoutsCompiled;
        compiled_ = KeyboardLayout::compile(keyboard, group);
        // A failed compile is cached as none(), so the same bad names are not compiled again and
        // callers never get null.
        if (!compiled_)
            compiled_ = KeyboardLayout::none();
        compiledNames_ = keyboard;
        compiledGroup_ = group;
    }
    return compiled_;
}

QString TestPlatform::languageName(std::uint16_t id) {
    return languageNameOf(id, displayLanguage);
}

bool TestPlatform::startProgram(const QStringList& argv) {
    startedPrograms << argv;
    return programsStart;
}

bool TestPlatform::openMail(const QString& address) {
    openedMail << address;
    return programsStart;
}

const CharacterData& TestPlatform::characterData() {
    if (!characters_)
        characters_ = std::make_unique<IcuCharacterData>();
    return *characters_;
}

}  // namespace glifora
