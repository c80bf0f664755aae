#include "keyboard/KeyStrokeReader.h"

#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"

namespace glifora {
namespace {

constexpr std::uint32_t kMod2 = 0x10;  // where X servers put Num Lock

// Ctrl with '@' to '_' or a letter types that character's control code
// (Ctrl+A is 1, Ctrl+[ is 27), and nothing else: X also gives control codes
// for Ctrl with digits, '/' or Space, and plain text for Ctrl+1.
bool isControlOfKey(char32_t c, std::uint32_t keysym) {
    const bool ofKey = (keysym >= 0x40 && keysym <= 0x5F) || (keysym >= 0x61 && keysym <= 0x7A);
    return ofKey && c == (keysym & 0x1F);
}

}  // namespace

KeyStrokeReader::KeyStrokeReader(Platform& platform) : platform_(platform) {}
KeyStrokeReader::~KeyStrokeReader() = default;

std::uint8_t KeyStrokeReader::virtualKey(std::uint32_t keycode, std::uint32_t xState,
                                         bool autoRepeat) {
    // The user may switch layouts while the window is open; reading the
    // server's keymap costs well under a millisecond, so each new press
    // reads the layout of that moment.
    if (!layout_ || !autoRepeat)
        layout_ = platform_.activeLayout();
    if (!layout_)
        return 0;
    return layout_->virtualKey(keycode, (xState & kMod2) != 0);
}

std::u32string KeyStrokeReader::characters(std::uint32_t keysym, const QString& text,
                                           HeldModifiers held) {
    if (held.alt && !held.ctrl)
        return {};
    QString typed;
    switch (composer_.feed(keysym, &typed)) {
        case KeyComposer::Result::Pass:
            typed = text;
            break;
        case KeyComposer::Result::Composed:
            break;
        case KeyComposer::Result::Composing:
        case KeyComposer::Result::Cancelled:
            typed.clear();
            break;
    }
    std::u32string result;
    for (const char32_t c : typed.toUcs4()) {
        if (held.ctrl && !held.alt && !isControlOfKey(c, keysym))
            continue;
        result.push_back(c);
    }
    return result;
}

}  // namespace glifora
