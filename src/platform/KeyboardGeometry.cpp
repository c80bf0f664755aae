/*
 * Geometry helpers: a key's bounding box from its outline, and the lookup of a key by its XKB
 * name.
 */
#include "platform/KeyboardGeometry.h"

#include <algorithm>

namespace glifora {

QRectF GeometryKey::bounds() const {
    if (outline.empty())
        return {};
    // The X and Y extremes are searched apart, since the left-most and the top-most points can be
    // different corners.
    auto [minX, maxX] = std::minmax_element(outline.begin(), outline.end(),
                                            [](QPointF a, QPointF b) { return a.x() < b.x(); });
    auto [minY, maxY] = std::minmax_element(outline.begin(), outline.end(),
                                            [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return QRectF(QPointF(minX->x(), minY->y()), QPointF(maxX->x(), maxY->y()));
}

const GeometryKey* KeyboardGeometry::key(const QString& keyName) const {
    auto found = std::find_if(keys.begin(), keys.end(),
                              [&](const GeometryKey& k) { return k.name == keyName; });
    // The first key with that name wins; the pointer stays valid only while keys is left
    // unchanged.
    return found == keys.end() ? nullptr : &*found;
}

}  // namespace glifora
