#pragma once

#include <QString>
#include <memory>

#include "platform/KeyboardLayout.h"

namespace glifora::test {

// A layout compiled from its names, as setxkbmap takes them; null when it
// does not compile.
inline std::shared_ptr<const KeyboardLayout> compiledLayout(
    const QString& layout, const QString& options = {},
    const QString& model = QStringLiteral("pc105")) {
    KeyboardLayout::Names names;
    names.model = model;
    names.layout = layout;
    names.options = options;
    return KeyboardLayout::compile(names);
}

}  // namespace glifora::test
