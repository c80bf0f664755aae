#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "rules/SaturatedInt.h"

namespace glifora {

// Where the preview window opens, as the top-left corner of its outer frame:
// 100 pixels right of the pointer and 5 above it, or pushed against the
// primary screen's right or bottom edge when it would come within 100 or 50
// pixels of it. The bounds are strict.
constexpr QPoint previewPosition(QPoint pointer, QSize screen, QSize outer) {
    const qint64 bottom = qint64(screen.height()) - outer.height();
    const qint64 right = qint64(screen.width()) - outer.width();
    const qint64 top = pointer.y() < bottom - 50 ? qint64(pointer.y()) - 5 : bottom;
    const qint64 left = pointer.x() < right - 100 ? qint64(pointer.x()) + 100 : right;
    return {saturatedInt(left), saturatedInt(top)};
}

// Where the preview opens inside the room its screen leaves (its available
// geometry), as its outer frame: near the pointer, at previewPosition's spot
// taken in that room, unless it would cover one of `keepClear` (the table's
// current row, the Find window's results). Then it goes the nearest of the
// places just below, above, right or left of each of them that covers none;
// where the room has none such, the one that covers the least. Whole inside
// the room in every case.
QRect previewPlace(QPoint pointer, const QRect& room, QSize outer, const QList<QRect>& keepClear);

// The panel's caption for a code: its one character, the ampersand doubled
// so that the caption shows one.
QString previewCaption(int code);

}  // namespace glifora
