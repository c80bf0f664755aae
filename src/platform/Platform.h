#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/CharacterData.h"
#include "platform/KeyboardGeometry.h"

namespace glifora {

class KeyboardLayout;

// One installed font family, with what its faces are made of.
struct FontFamily {
    QString name;
    bool raster = false;    // some face is a bitmap (not scalable)
    bool trueType = false;  // some face is TrueType or CFF/OpenType
};

// What the program asks of the system it runs on. The Linux implementation
// reads the X server, fontconfig and ICU; the test one answers from names.
class Platform {
public:
    virtual ~Platform() = default;

    // The keyboard layout active at this moment (keymap, group, language).
    // Never null: when no keymap can be read at all, KeyboardLayout::none(),
    // which the program shows as an unknown layout.
    virtual std::shared_ptr<const KeyboardLayout> activeLayout() = 0;

    // Starts reading, on a thread of its own, what the main window asks
    // first (the active layout with its languages, the font families) while
    // the window is being made; activeLayout() and fontFamilies() then wait
    // for it. Call it once the toolkit's fonts are ready. Optional: without
    // it each answer is read when asked.
    virtual void readAhead() {}

    // The system's default language as a 16-bit language id (0x0409 ...).
    virtual std::uint16_t systemLanguageId() = 0;
    // Name of a language id in the user's display language; "<unknown>"
    // when the system names none.
    virtual QString languageName(std::uint16_t id) = 0;

    // Every installed font family once.
    virtual std::vector<FontFamily> fontFamilies() = 0;
    // The installed family the system draws for a family name or a generic
    // one ("Arial" may give "Liberation Sans", "sans-serif" the desktop's
    // sans); empty when it knows none.
    virtual QString matchingFamily(const QString& name) = 0;

    // Whether some installed font has a glyph of its own for the code
    // point: when none has, whatever family is asked for, the screen shows
    // a box or nothing in its place.
    virtual bool installedFontsHave(char32_t c) = 0;
    // The installed family to draw a code point in when the chosen family
    // lacks it: the first with a glyph of its own for it, in the order the
    // system prefers its fonts; empty when none has one. The fonts'
    // character sets are read once: with wait false, on a thread of their
    // own from the first such question on, nullopt until they are read.
    virtual std::optional<QString> familyDrawing(char32_t c, bool wait) = 0;

    // The keyboard's drawing as the X server reports it (XKB geometry);
    // empty when it reports none.
    virtual KeyboardGeometry keyboardGeometry() = 0;

    // Unicode's names, categories, blocks and decompositions. Made at the
    // first call (never at start-up: it is large), then the same object.
    virtual const CharacterData& characterData() = 0;

    // The argument list that opens this desktop's keyboard settings; empty
    // when none is installed.
    virtual QStringList keyboardSettingsCommand() = 0;
    // Starts a program from an argument list, detached; no shell. Returns
    // whether it started.
    virtual bool startProgram(const QStringList& argv) = 0;
    // Hands a "mailto:" URL to the user's mail program. Returns whether it
    // was handed over.
    virtual bool openMail(const QString& address) = 0;
};

}  // namespace glifora
