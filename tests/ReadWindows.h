#pragma once

// The windows a screen reader is tried on: the Find window with the euro
// sign looked up, the preview and the keyboard window, in the interface
// language of a layout; and what the Find window's details are called.
// Shared by the offscreen reading and the one over AT-SPI.

#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "find/FindWindow.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/test/TestPlatform.h"
#include "rules/BuiltinGeometries.h"
#include "rules/InterfaceLanguage.h"
#include "windows/UnidadLetra.h"

namespace glifora::test {

struct ReadWindows {
    explicit ReadWindows(const QString& layout) : platform(layout) {
        const auto active = platform.activeLayout();
        spanish = isSpanishLanguage(active->languageId());
        find = std::make_unique<FindWindow>(platform, active, spanish, true,
                                            QStringLiteral("DejaVu Sans"));
        keyboard = std::make_unique<KeyboardWindow>(
            active, pictureGeometry(platform.keyboardGeometry(), *active), spanish);
        preview.setCharacter(0x41);
    }
    // Shown, the euro sign found and current.
    void show() {
        preview.move(0, 0);
        preview.show();
        keyboard->move(0, 200);
        keyboard->show();
        find->move(300, 0);
        find->bringUp();
        find->lookUp(U'€');
    }

    TestPlatform platform;
    bool spanish = false;
    TFormLetra preview;
    std::unique_ptr<FindWindow> find;
    std::unique_ptr<KeyboardWindow> keyboard;
};

// The details' headings, in their order, by their object names.
inline QStringList detailNames() {
    return {QStringLiteral("names"), QStringLiteral("code"), QStringLiteral("utf8"),
            QStringLiteral("utf16"), QStringLiteral("html"), QStringLiteral("category"),
            QStringLiteral("block"), QStringLiteral("keys")};
}
inline QStringList detailHeadings(bool spanish) {
    if (spanish)
        return {QStringLiteral("Nombres"), QStringLiteral("Código"), QStringLiteral("UTF-8"),
                QStringLiteral("UTF-16"),  QStringLiteral("HTML"),   QStringLiteral("Categoría"),
                QStringLiteral("Bloque"),  QStringLiteral("Teclas")};
    return {QStringLiteral("Names"),  QStringLiteral("Code"), QStringLiteral("UTF-8"),
            QStringLiteral("UTF-16"), QStringLiteral("HTML"), QStringLiteral("Category"),
            QStringLiteral("Block"),  QStringLiteral("Keys")};
}

}  // namespace glifora::test
