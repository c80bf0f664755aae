#pragma once

#include <QString>
#include <QStringList>

#include "platform/KeyboardLayout.h"
#include "rules/KeyRank.h"

namespace glifora {

// The spacing mark a dead key stands for, as its key cap prints it ("´" for
// dead_acute, "°" for dead_abovering); empty for dead keys without one and
// for other keysyms.
QString deadKeyMark(const QString& symbol);

// The name of a key within a sequence: a dead key by its mark, any other
// key (and a dead key without a mark) as the key column names it.
QString sequenceKeyName(const KeyCap& cap, bool spanish);

// The strokes of a code's sequence on a layout (any code point), each
// written as the key column writes a key (modifiers in the interface
// language, then the key's name); empty when the code has no sequence.
QStringList sequenceStrokes(const KeyboardLayout& layout, int code, bool spanish);

// The key column's text of a sequence: "´, Mayús+ A", "Componer, -, -, -".
QString sequenceText(const QStringList& strokes);

// The same in words, for tool tips and screen readers: "Pulse ´ y después A"
// / "Press ´, then A".
QString sequenceTip(const QStringList& strokes, bool spanish);

// A cell of the key column for a code (any code point): the single key
// that types it, or else, when sequences are shown, its sequence with the
// sequence in words as the tip. Code 3 is "Ctrl+ C" on every layout, as a
// user knows it, whatever the layout's keys say. The one answer to "which
// keys type this code": the table's cells, the Find window's keys, details
// and list of what the keyboard types (typedRanks), and the keyboard
// picture's description all take it from here.
struct KeyCell {
    QString text;
    QString tip;  // empty for a single key or no key
    // How the cell types the code; Nothing exactly when the text is empty.
    KeyRank rank = KeyRank::Nothing;
};
KeyCell keyCell(const KeyboardLayout& layout, int code, bool spanish, bool sequences);
// The rank of that cell alone, by the same rule, without making its texts.
KeyRank keyCellRank(const KeyboardLayout& layout, int code, bool sequences);

}  // namespace glifora
