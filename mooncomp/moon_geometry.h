#pragma once

#include <array>

#include "mooncomp/moon_enums.h"

namespace mooncomp {

// Where things lie in the picture of one size, in pixels from the top-left
// pixel, y growing downwards.
struct MoonGeometryRow {
    int height;
    int width;
    int centreY;  // centre of the disk used for the shading
    int centreX;
    int radius;
    int markerX;  // the landing site of the first crewed landing
    int markerY;
};

// Indexed by TMoonSize.
inline constexpr std::array<MoonGeometryRow, 3> MoonGeometry = {{
    {64, 64, 28, 31, 28, 41, 29},
    {32, 32, 14, 15, 14, 20, 15},
    {16, 16, 7, 7, 7, 9, 7},
}};

constexpr const MoonGeometryRow& GeometryOf(TMoonSize size) { return MoonGeometry[size]; }

}  // namespace mooncomp
