#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <optional>

#include "routes/RouteIndex.h"

namespace glifora {

// The Find window's route index kept in the cache folder beside the other
// layouts' answers, so that a later start on the same keymap reads it
// instead of compiling every candidate layout again. One file per keymap
// (its text, names and group), at most RouteIndexCacheFiles of them: the
// oldest are removed as new ones are written.
inline constexpr int RouteIndexCacheFiles = 8;

// The cache file's name for a layout: "index-" and a hash of its keymap's
// text, its names and its group.
QString routeIndexCacheName(const KeyboardLayout& layout);

// The index of a layout: the cache file's when it is whole and of these
// rules and data, else found (findRouteIndex) and written, unless the
// search was cancelled. Whether IBus runs is asked anew each time.
RouteIndex cachedRouteIndex(const KeyboardLayout& layout,
                            const std::atomic<bool>* cancel = nullptr);

// The index as cache lines, and back; nothing from lines that are not one
// (a damaged file), nor lines for an index whose texts hold a tab or a
// newline.
std::optional<QList<QByteArray>> routeIndexLines(const RouteIndex& index);
std::optional<RouteIndex> routeIndexOfLines(const QList<QByteArray>& lines);

}  // namespace glifora
