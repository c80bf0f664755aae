#include "keyboard/KeyTexts.h"

#include "platform/KeyboardLayout.h"

namespace glifora {
namespace {

constexpr std::uint16_t kNoKey = 0xFFFF;

}  // namespace

QString modifierText(std::uint8_t shiftState, bool spanish) {
    switch (shiftState) {
        case 255:
            return {};
        case 7:
            return spanish ? QStringLiteral("Mayús+ AltGr+ ") : QStringLiteral("Shift+ AltGr+ ");
        case 6:  // Ctrl and Alt together are how AltGr is reported
            return QStringLiteral("AltGr+ ");
        default:
            break;
    }
    // Any other state by its bits, always Shift, Ctrl, Alt; the higher bits
    // (Hankaku and the layout's own) have no word.
    QString text;
    if (shiftState & 1)
        text += spanish ? QStringLiteral("Mayús+ ") : QStringLiteral("Shift+ ");
    if (shiftState & 2)
        text += QStringLiteral("Ctrl+ ");
    if (shiftState & 4)
        text += QStringLiteral("Alt+ ");
    return text;
}

QString keyColumnText(std::uint16_t key, const QString& keyName, bool spanish) {
    if (key == kNoKey)
        return {};
    return modifierText(static_cast<std::uint8_t>(key >> 8), spanish) + keyName;
}

QString NombreTecla(const KeyboardLayout& layout, std::uint16_t key) {
    if (key == kNoKey)
        return {};
    return layout.keyName(static_cast<std::uint8_t>(key & 0xFF));
}

QString TextoTeclas(const KeyboardLayout& layout, int code, bool spanish) {
    const std::uint16_t key = layout.keyOfCharacter(static_cast<char16_t>(code));
    return keyColumnText(key, NombreTecla(layout, key), spanish);
}

}  // namespace glifora
