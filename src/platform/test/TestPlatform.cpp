#include "platform/test/TestPlatform.h"

#include "platform/LanguageNames.h"

namespace glifora {

TestPlatform::TestPlatform(const QString& layout, const QString& variant) {
    keyboard.layout = layout;
    keyboard.variant = variant;
}

std::unique_ptr<KeyboardLayout> TestPlatform::activeLayout() {
    return KeyboardLayout::compile(keyboard, group);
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

}  // namespace glifora
