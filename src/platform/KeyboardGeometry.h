#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace glifora {

// One key of a keyboard's drawing.
struct GeometryKey {
    // The XKB key name, as the keymap names its keys: "AC11", "LFSH", "SPCE".
    QString name;
    // The key's outline in millimetres from the keyboard's top left corner,
    // rotations of its section already applied; four corners for a plain key,
    // more for an ISO Return key.
    std::vector<QPointF> outline;

    QRectF bounds() const;
};

// Where the keys of a keyboard are, as XKB geometry describes it.
struct KeyboardGeometry {
    // "pc(pc105)" as the X server reports it, or a built-in one's name.
    QString name;
    // The whole keyboard, in millimetres.
    QSizeF size;
    std::vector<GeometryKey> keys;

    bool empty() const { return keys.empty(); }
    // The key with this XKB name; null when the geometry has none.
    const GeometryKey* key(const QString& name) const;
};

}  // namespace glifora
