#pragma once

#include <QPoint>
#include <QRect>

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

}  // namespace glifora
