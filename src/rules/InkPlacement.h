#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

namespace glifora {

// How far a text drawn at its usual place moves so that its ink lies inside
// its room, along one axis (first and last pixel, inclusive): not at all when
// it already does; forwards just enough when it starts before the room,
// backwards just enough when it ends after it; centred on the room when it
// is longer than the room.
constexpr int shiftInto(int inkFirst, int inkLast, int roomFirst, int roomLast) {
    if (inkLast - inkFirst > roomLast - roomFirst)
        return (roomFirst + roomLast - inkFirst - inkLast) / 2;
    if (inkFirst < roomFirst)
        return roomFirst - inkFirst;
    if (inkLast > roomLast)
        return roomLast - inkLast;
    return 0;
}

// The same on both axes.
constexpr QPoint shiftInto(const QRect& ink, const QRect& room) {
    return {shiftInto(ink.left(), ink.right(), room.left(), room.right()),
            shiftInto(ink.top(), ink.bottom(), room.top(), room.bottom())};
}

// The pixel size to try next for a text whose ink is `ink` pixels long at
// `pixels` and must fit in `room` pixels: `pixels` when it fits; else
// smaller in proportion, and at least one pixel smaller, never below 1.
constexpr int pixelsToFit(int pixels, int ink, int room) {
    if (ink <= room || ink <= 0 || pixels <= 1)
        return pixels;
    return std::clamp(static_cast<int>(static_cast<long long>(pixels) * std::max(room, 0) / ink), 1,
                      pixels - 1);
}

}  // namespace glifora
