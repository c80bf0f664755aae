#include "platform/linux/XkbGeometry.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

// Xlib's headers define macros (None, Bool, Status) that clash with Qt's
// names: they come after Qt's.
#include <X11/XKBlib.h>
#include <X11/extensions/XKBgeom.h>

namespace glifora {
namespace {

// XKB geometry counts in tenths of a millimetre, angles in tenths of a degree.
constexpr double kMillimetresPerUnit = 0.1;
constexpr double kRadiansPerUnit = std::numbers::pi / 1800.0;

// The outline a key is drawn with, in the shape's own units: the points of
// its first outline as a polygon, or the rectangle a one- or two-point
// outline stands for, or the shape's bounds when it has no outline.
std::vector<QPointF> shapeOutline(const XkbShapeRec& shape) {
    if (shape.num_outlines == 0 || shape.outlines[0].num_points == 0) {
        const XkbBoundsRec& b = shape.bounds;
        return {{double(b.x1), double(b.y1)},
                {double(b.x2), double(b.y1)},
                {double(b.x2), double(b.y2)},
                {double(b.x1), double(b.y2)}};
    }
    const XkbOutlineRec& outline = shape.outlines[0];
    const XkbPointRec* p = outline.points;
    if (outline.num_points <= 2) {
        // One point is the far corner of a rectangle from the origin.
        const QPointF from = outline.num_points == 2 ? QPointF(p[0].x, p[0].y) : QPointF(0, 0);
        const QPointF to =
            outline.num_points == 2 ? QPointF(p[1].x, p[1].y) : QPointF(p[0].x, p[0].y);
        return {from, {to.x(), from.y()}, to, {from.x(), to.y()}};
    }
    std::vector<QPointF> points;
    points.reserve(outline.num_points);
    for (int i = 0; i < outline.num_points; ++i) points.emplace_back(p[i].x, p[i].y);
    return points;
}

// How far a key moves the next one along its row: the far edge of its
// shape, as libX11 lays out rows (a one-point outline counts the origin).
double shapeAdvance(const XkbShapeRec& shape, bool vertical) {
    double far = 0;
    bool any = false;
    for (int o = 0; o < shape.num_outlines; ++o) {
        const XkbOutlineRec& outline = shape.outlines[o];
        for (int i = 0; i < outline.num_points; ++i) {
            const double v = vertical ? outline.points[i].y : outline.points[i].x;
            far = any ? std::max(far, v) : v;
            any = true;
        }
        if (outline.num_points < 2) {
            far = any ? std::max(far, 0.0) : 0.0;
            any = true;
        }
    }
    return any ? far : (vertical ? shape.bounds.y2 : shape.bounds.x2);
}

// Key names fill a four-character array, with no terminator when all four
// are used.
QString nameOf(const char (&name)[XkbKeyNameLength]) {
    qsizetype length = 0;
    while (length < XkbKeyNameLength && name[length]) ++length;
    return QString::fromLatin1(name, length);
}

// A key's name as the keymap knows it: the geometry's own aliases
// (<AC00> for <CAPS>) followed.
QString keyName(const XkbGeometryRec& geometry, const XkbKeyNameRec& name) {
    for (int i = 0; i < geometry.num_key_aliases; ++i) {
        const XkbKeyAliasRec& alias = geometry.key_aliases[i];
        if (std::strncmp(alias.alias, name.name, XkbKeyNameLength) == 0)
            return nameOf(alias.real);
    }
    return nameOf(name.name);
}

struct KeyboardFree {
    void operator()(XkbDescPtr xkb) const { XkbFreeKeyboard(xkb, XkbAllComponentsMask, True); }
};

}  // namespace

KeyboardGeometry keyboardGeometryOf(const _XkbGeometry& geometry) {
    KeyboardGeometry result;
    result.size =
        QSizeF(geometry.width_mm * kMillimetresPerUnit, geometry.height_mm * kMillimetresPerUnit);
    for (int s = 0; s < geometry.num_sections; ++s) {
        const XkbSectionRec& section = geometry.sections[s];
        // A section turns about its own top left corner.
        const double angle = section.angle * kRadiansPerUnit;
        const double c = std::cos(angle);
        const double sn = std::sin(angle);
        const auto place = [&](QPointF p) {
            const QPointF turned(p.x() * c - p.y() * sn, p.x() * sn + p.y() * c);
            return (turned + QPointF(section.left, section.top)) * kMillimetresPerUnit;
        };
        for (int r = 0; r < section.num_rows; ++r) {
            const XkbRowRec& row = section.rows[r];
            double along = 0;
            for (int k = 0; k < row.num_keys; ++k) {
                const XkbKeyRec& key = row.keys[k];
                if (key.shape_ndx >= geometry.num_shapes)
                    continue;
                const XkbShapeRec& shape = geometry.shapes[key.shape_ndx];
                along += key.gap;
                const QPointF origin = row.vertical ? QPointF(row.left, row.top + along)
                                                    : QPointF(row.left + along, row.top);
                GeometryKey placed{keyName(geometry, key.name), shapeOutline(shape)};
                for (QPointF& p : placed.outline) p = place(p + origin);
                result.keys.push_back(std::move(placed));
                along += shapeAdvance(shape, row.vertical);
            }
        }
    }
    return result;
}

KeyboardGeometry serverKeyboardGeometry() {
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return {};
    std::unique_ptr<XkbDescRec, KeyboardFree> xkb(XkbAllocKeyboard());
    if (!xkb || XkbGetGeometry(display, xkb.get()) != Success || !xkb->geom)
        return {};
    KeyboardGeometry geometry = keyboardGeometryOf(*xkb->geom);
    if (geometry.empty())
        return {};
    if (xkb->geom->name != None) {
        if (char* name = XGetAtomName(display, xkb->geom->name)) {
            geometry.name = QString::fromUtf8(name);
            XFree(name);
        }
    }
    return geometry;
}

}  // namespace glifora
