#pragma once

#include <QImage>
#include <QString>
#include <cmath>
#include <utility>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/lunar_age.h"
#include "mooncomp/draw_shadow.h"
#include "mooncomp/moon_geometry.h"
#include "mooncomp/moon_pictures.h"

namespace mooncomp::test {

inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kRed = 0xffff0000;

// An instant given as a calendar date and a clock time, taken as it stands.
inline astro::TDateTime At(int year, int month, int day, int hour, int minute)
{
    return astro::EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
}

// Phases of January 2024 (UT).
inline const astro::TDateTime kNewMoon = At(2024, 1, 11, 11, 57);
inline const astro::TDateTime kFirstQuarter = At(2024, 1, 18, 3, 53);
inline const astro::TDateTime kFullMoon = At(2024, 1, 25, 17, 54);
inline const astro::TDateTime kLastQuarter = At(2024, 2, 2, 23, 18);

// The hour of the lunation after kNewMoon whose phase angle, reduced to
// [0, 360), comes closest to the target.
inline astro::TDateTime InstantOfPhase(astro::Extended target)
{
    astro::TDateTime best = kNewMoon;
    astro::Extended bestGap = 360;
    for (int hour = 0; hour < 30 * 24; ++hour) {
        const astro::TDateTime t = kNewMoon + hour / 24.0;
        const astro::Extended gap = std::fabs(astro::NormalizeDegrees(astro::LunarPhaseAngle(t)) - target);
        const astro::Extended circular = std::min(gap, 360 - gap);
        if (circular < bestGap) {
            bestGap = circular;
            best = t;
        }
    }
    return best;
}

// A stored picture shaded for a phase angle, with no marker and no turn.
inline QImage ShadedPicture(const QString& name, TMoonSize size, astro::Extended phaseAngle)
{
    QImage picture = LoadMoonPicture(name);
    const MoonGeometryRow& g = GeometryOf(size);
    DrawPhaseShadow(picture, g.centreX, g.centreY, g.radius, phaseAngle);
    return picture;
}

inline int CountPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

// Disk pixels of the full picture shown black, left and right of a column
// (the column itself left out).
inline std::pair<int, int> DarkenedLeftAndRight(const QImage& shown, const QImage& full, int column)
{
    int left = 0;
    int right = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == kBlack && full.pixel(x, y) != kBlack) {
                if (x < column) ++left;
                if (x > column) ++right;
            }
    return {left, right};
}

}  // namespace mooncomp::test
