#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/RouteKeymaps.h"
#include "rules/Routes.h"

namespace glifora {

// What one other layout types of codes 0 to 255, as routes: a single key or
// a dead-key sequence (never a Compose one). Found once per run and layout
// (compiling its keymap) and kept in the cache folder, so a later start
// reads it instead.
struct LayoutAnswers {
    RouteKind kind = RouteKind::Layout;
    LayoutChoice choice;
    RouteText name;  // the registry's description
    std::array<std::optional<Route>, 256> routes;
};

// The answers of a layout on a keyboard model: from this run's memory, the
// cache file, or its compiled keymap; null when it does not compile.
// Thread-safe.
std::shared_ptr<const LayoutAnswers> layoutAnswers(const LayoutChoice& choice,
                                                   const QString& model);

// The same for the Compose routes of a layout compiled from its names
// (layoutWithComposeKey), kept by those names and its group; null for a
// layout without names.
std::shared_ptr<const LayoutAnswers> composeAnswers(const KeyboardLayout& layout);

// The route source of another layout: its keymap compiled and its name.
// Null layout inside when it does not compile.
RouteSource layoutSource(const LayoutChoice& choice, const QString& model);

// The same answers found from a compiled keymap, without the caches.
std::shared_ptr<const LayoutAnswers> findLayoutAnswers(const RouteSource& source);

}  // namespace glifora
