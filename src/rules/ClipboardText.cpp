#include "rules/ClipboardText.h"

#include <algorithm>
#include <utility>

namespace glifora {

namespace {

constexpr int kCharacterColumn = 1;
constexpr int kKeyColumn = 2;
constexpr int kLastControlRow = 32;  // code 31
constexpr int kLastColumn = 5;
constexpr int kLastRow = 256;  // code 255

TGridRect normalized(TGridRect r) {
    if (r.Left > r.Right)
        std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom)
        std::swap(r.Top, r.Bottom);
    return r;
}

}  // namespace

bool copyNeedsConsent(const TGridRect& range) {
    const TGridRect r = normalized(range);
    return r.Top <= kLastControlRow && r.Left <= kCharacterColumn && r.Right >= kCharacterColumn;
}

QString clipboardText(TGridRect range, const CellText& cell) {
    TGridRect r = normalized(range);
    // Only the table's cells are copied, whatever the range says: a row past
    // the last would be no character, and a range to the end of an int
    // would never end.
    r.Left = std::max(r.Left, 0);
    r.Right = std::min(r.Right, kLastColumn);
    r.Bottom = std::min(r.Bottom, kLastRow);
    QString text;
    int first = r.Top;
    if (first <= 1) {
        // The NUL of code 0 would end the text for most readers of the clipboard.
        text = QStringLiteral(" 0000\t[Carácter nulo]\r\n");
        first = 2;
    }
    for (int row = first; row <= r.Bottom; ++row) {
        for (int col = r.Left; col <= r.Right; ++col) {
            if (col == kCharacterColumn) {
                text += QChar(static_cast<char16_t>(row - 1));
            } else {
                text += cell(col, row);
            }
            text += QLatin1Char('\t');
            // Short key texts get a second tab so the columns after them line up.
            if (col == kKeyColumn && cell(kKeyColumn, row).size() < 9 && text.size() > 2)
                text += QLatin1Char('\t');
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace glifora
