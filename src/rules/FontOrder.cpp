/*
 * Orders font names case-insensitively, with case breaking ties, and finds by binary search where
 * a name goes into a list kept in that order.
 */
#include "rules/FontOrder.h"

namespace glifora {

bool sortsBefore(const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    if (folded != 0)
        return folded < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

int sortedPosition(int count, const std::function<QString(int)>& textAt, const QString& text) {
    int low = 0;
    int high = count;
    // Equal entries move low past them, so the position lands after them: text "b" in [a, b, b]
    // gives 3.
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (sortsBefore(text, textAt(mid)))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

}  // namespace glifora
