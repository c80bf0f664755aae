#pragma once

namespace glifora {

// An inclusive rectangle of grid cells: columns Left..Right, rows
// Top..Bottom (row = code + 1, row 0 the header).
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

}  // namespace glifora
