#pragma once

#include <QString>
#include <functional>

namespace glifora {

// Order of the font list: case-insensitive over Unicode case folding, then
// case-sensitive to break ties, so "abc" and "ABC" keep a fixed order. It
// does not follow the user's locale, so the list reads the same everywhere.
bool sortsBefore(const QString& a, const QString& b);

// Index at which `text` goes into a list of `count` entries kept in that
// order (after equal entries), given the text of each entry.
int sortedPosition(int count, const std::function<QString(int)>& textAt, const QString& text);

}  // namespace glifora
