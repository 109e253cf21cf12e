#include "astro/rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/errors.h"
#include "astro/fp_check.h"
#include "astro/moon_position.h"
#include "astro/rise_set_detail.h"
#include "astro/sidereal_time.h"
#include "astro/sun.h"
#include "astro/topocentric_detail.h"

namespace astro {

namespace {

enum PassKind { kTransitPass = 0, kRisingPass = 1, kSettingPass = 2 };

// The fractional part (after truncation toward zero), moved into [0, 1).
Extended DayFraction(Extended m)
{
    Extended f = m - std::trunc(m);
    if (f < 0) f += 1;
    return f;
}

}  // namespace

Extended InterpolateThree(Extended y1, Extended y2, Extended y3, Extended n)
{
    // Right ascensions may wrap a whole turn between two days.
    auto difference = [](Extended from, Extended to) {
        Extended d = to - from;
        if (d > 100) d -= 360;
        if (d < -100) d += 360;
        return d;
    };
    FloatingPointScope scope;
    const Extended a = difference(y1, y2);
    const Extended b = difference(y2, y3);
    const Extended c = b - a;
    const Extended y = y2 + (n / 2) * (a + b + n * c);
    scope.Check();
    return RequireFinite(y);
}

namespace detail {

Extended PassCorrection(const PassContext& context, int kind, Extended m)
{
    const Extended alpha = InterpolateThree(context.Alpha[0], context.Alpha[1], context.Alpha[2], m);
    const Extended delta = InterpolateThree(context.Delta[0], context.Delta[1], context.Delta[2], m);
    const Extended theta = context.Theta0 + 360.985647L * m;
    Extended H = NormalizeDegrees(theta - context.Longitude - alpha);
    if (H > 180) H -= 360;
    const Extended h = ArcSinDeg(SinDeg(context.Latitude) * SinDeg(delta) +
                                 CosDeg(context.Latitude) * CosDeg(delta) * CosDeg(H));
    switch (kind) {
    case kTransitPass: return -H / 360;
    case kRisingPass:
    case kSettingPass:
        return (h - context.h0) / (360 * CosDeg(delta) * CosDeg(context.Latitude) * SinDeg(H));
    default: return 0;
    }
}

Extended HourAngleCosine(const PassContext& context)
{
    const Extended numerator =
        SinDeg(context.h0) - SinDeg(context.Latitude) * SinDeg(context.Delta[1]);
    const Extended denominator = CosDeg(context.Latitude) * CosDeg(context.Delta[1]);
    // The arithmetic raises here, before the test of the range.
    if (denominator == 0) {
        if (numerator == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return numerator / denominator;
}

PassFractions SolvePass(const PassContext& context)
{
    const Extended cosH0 = HourAngleCosine(context);
    if (cosH0 < -1 || cosH0 > 1) throw E_NoRiseSet("No rises or sets calculable");
    const Extended H0 = ArcCosDeg(cosH0);
    const Extended m0 = DayFraction((context.Alpha[1] + context.Longitude - context.Theta0) / 360);
    const Extended m1 = DayFraction(m0 - H0 / 360);
    const Extended m2 = DayFraction(m0 + H0 / 360);
    // All three, whatever the event asked.
    return {m0 + PassCorrection(context, kTransitPass, m0),
            m1 + PassCorrection(context, kRisingPass, m1),
            m2 + PassCorrection(context, kSettingPass, m2)};
}

}  // namespace detail

namespace {

// The Moon at t as seen from the site at height 0; the distance of the
// geocentric place is the one LunarDistanceKm(t) would compute again.
void MoonPlace(SkyPosition& position, TDateTime t, Extended latitude, Extended longitude)
{
    LunarPosition(position, t);
    detail::TopocentricCorrectionAtDistance(position, t, latitude, longitude, 0, position.Distance);
}

// The working values of the event on the UT day that contains Date.
detail::PassContext PassContextFor(bool sun, RiseSetEvent event, TDateTime Date, Extended latitude,
                                   Extended longitude)
{
    detail::PassContext context;
    context.Latitude = latitude;
    context.Longitude = longitude;

    // Places at 00:00 of the day before, the day and the day after; the
    // Moon's as seen from the site. Days count linearly, before 1899-12-30
    // too: the day is the floor.
    const TDateTime day = std::floor(Date);
    SkyPosition places[3];
    for (int i = 0; i < 3; ++i) {
        const TDateTime t = day + (i - 1);
        if (sun)
            SolarPosition(places[i], t);
        else
            MoonPlace(places[i], t, latitude, longitude);
        context.Alpha[i] = places[i].RightAscension;
        context.Delta[i] = places[i].Declination;
    }
    context.Theta0 = GreenwichSiderealTime(day);

    // The Moon's parallax at Date itself; at 00:00 that is the day's place.
    context.h0 = detail::StandardAltitude(sun, event, [&] {
        if (Date == day) return places[1].HorizontalParallax;
        SkyPosition moon;
        MoonPlace(moon, Date, latitude, longitude);
        return moon.HorizontalParallax;
    });
    return context;
}

}  // namespace

TDateTime RiseSetTransit(bool sun, RiseSetEvent event, TDateTime Date, Extended latitude,
                         Extended longitude)
{
    FloatingPointScope scope;
    const detail::PassContext context = PassContextFor(sun, event, Date, latitude, longitude);
    const detail::PassFractions m = detail::SolvePass(context);

    Extended fraction = m.Transit;
    switch (event) {
    case Rising:
    case CivilDawn:
    case NauticalDawn:
    case AstronomicalDawn: fraction = m.Rising; break;
    case Setting:
    case CivilDusk:
    case NauticalDusk:
    case AstronomicalDusk: fraction = m.Setting; break;
    case Transit: break;
    }
    const TDateTime result = static_cast<TDateTime>(std::floor(Date) + fraction);
    scope.Check();
    return RequireFinite(result);
}

TDateTime SolarRiseTime(TDateTime Date, Extended latitude, Extended longitude)
{
    return RiseSetTransit(true, Rising, Date, latitude, longitude);
}

TDateTime SolarSetTime(TDateTime Date, Extended latitude, Extended longitude)
{
    return RiseSetTransit(true, Setting, Date, latitude, longitude);
}

TDateTime SolarTransitTime(TDateTime Date, Extended latitude, Extended longitude)
{
    return RiseSetTransit(true, Transit, Date, latitude, longitude);
}

TDateTime LunarRiseTime(TDateTime Date, Extended latitude, Extended longitude)
{
    return RiseSetTransit(false, Rising, Date, latitude, longitude);
}

TDateTime LunarSetTime(TDateTime Date, Extended latitude, Extended longitude)
{
    return RiseSetTransit(false, Setting, Date, latitude, longitude);
}

TDateTime LunarTransitTime(TDateTime Date, Extended latitude, Extended longitude)
{
    return RiseSetTransit(false, Transit, Date, latitude, longitude);
}

}  // namespace astro
