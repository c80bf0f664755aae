#pragma once

#include <QString>
#include <functional>

#include "rules/GridRect.h"

namespace glifora {

// Text of the cell (col, row) as the table holds it; column 1 is never asked.
using CellText = std::function<QString(int col, int row)>;

// Whether copying the range needs the user's consent first: it starts among
// the control characters (rows up to 32) and covers the character column.
bool copyNeedsConsent(const TGridRect& r);

// The clipboard text of a range: one line per row ending in CR LF, every
// field followed by a tab, a second tab after a short key text, column 1 as
// the row's character. Code 0 is replaced by a fixed line, so the text never
// holds a NUL. The range may come in either direction.
QString clipboardText(TGridRect r, const CellText& cell);

}  // namespace glifora
