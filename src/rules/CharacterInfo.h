#pragma once

#include <QString>

namespace glifora {

// What a click on the table writes to the status bar, given the selected
// rows (row = code + 1) and whether the key prompt already stands there.
struct ClickInfo {
    bool write = false;        // whether the status bar text changes
    QString text;              // the new text, when it changes
    bool promptShown = false;  // the prompt flag after the click
};

// A multi-row selection changes nothing. A single row of a control character
// (rows 1 to 32) writes its description and clears the flag; any other
// single row writes the key prompt once, until the next control character.
ClickInfo clickInfo(int top, int bottom, bool spanish, bool promptShown);

}  // namespace glifora
