#pragma once

#include <QRect>
#include <QString>

namespace glifora {

// What each part of the main window says about itself in the help balloon.
enum class HelpTopic {
    Fonts = 1,         // the font list and its heading
    Copy,              // the Copy button
    SystemLanguage,    // the system language label and its heading
    KeyboardLanguage,  // the keyboard language label and its heading
    Change,            // the Change button
    KeyboardType,      // the keyboard type label
    Table,             // the character table, through its popup menu
};

// The topic's help text in Spanish or in English.
QString helpText(HelpTopic topic, bool spanish);

// Where a balloon of a topic goes, in screen coordinates of outer edges:
// main is the main window's frame, fontListWidth the font list's width,
// created the balloon's frame as created. The table's balloon moves only
// down to its place and keeps its created left edge and size.
QRect balloonPlacement(HelpTopic topic, const QRect& main, int fontListWidth, const QRect& created);

}  // namespace glifora
