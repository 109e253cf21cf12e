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

constexpr Extended kSunStandardAltitude = -0.8333L;
constexpr Extended kMoonAltitudeConstant = 17.0L / 30;  // 34 arc minutes of refraction

enum PassKind { kTransitPass = 0, kRisingPass = 1, kSettingPass = 2 };

// The standard altitude of the event; moonParallax() gives the Moon's
// horizontal parallax at the instant asked, for its rising and setting.
template <typename MoonParallax>
Extended StandardAltitude(bool sun, RiseSetEvent event, MoonParallax moonParallax)
{
    switch (event) {
    case Rising:
    case Setting:
        if (sun) return kSunStandardAltitude;
        return 0.7275L * moonParallax() - kMoonAltitudeConstant;
    case CivilDawn:
    case CivilDusk: return -6;
    case NauticalDawn:
    case NauticalDusk: return -12;
    case AstronomicalDawn:
    case AstronomicalDusk: return -18;
    case Transit: break;
    }
    return 0;
}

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

namespace {

Extended TransitEstimate(const PassContext& context)
{
    return (context.Alpha[1] + context.Longitude - context.Theta0) / 360;
}

}  // namespace

Extended TransitFraction(const PassContext& context)
{
    const Extended m0 = DayFraction(TransitEstimate(context));
    return m0 + PassCorrection(context, kTransitPass, m0);
}

PassFractions SolvePassAt(const PassContext& context, Extended cosH0, int shift)
{
    const Extended H0 = ArcCosDeg(cosH0);
    const Extended m = TransitEstimate(context);
    const Extended m1 = DayFraction(m - H0 / 360) + shift;
    const Extended m2 = DayFraction(m + H0 / 360) + shift;
    // All three, whatever the event asked.
    return {TransitFraction(context), m1 + PassCorrection(context, kRisingPass, m1),
            m2 + PassCorrection(context, kSettingPass, m2)};
}

PassFractions SolvePass(const PassContext& context)
{
    const Extended cosH0 = HourAngleCosine(context);
    if (cosH0 < -1 || cosH0 > 1) throw E_NoRiseSet("No rises or sets calculable");
    return SolvePassAt(context, cosH0);
}

}  // namespace detail

void PassInputs::SunPlace(SkyPosition& position, TDateTime t)
{
    SolarPosition(position, t);
}

void PassInputs::GeocentricMoonPlace(SkyPosition& position, TDateTime t)
{
    LunarPosition(position, t);
}

void PassInputs::MoonPlace(SkyPosition& position, TDateTime t, Extended latitude, Extended longitude)
{
    // The distance of the geocentric place is the one LunarDistanceKm(t)
    // would compute again.
    GeocentricMoonPlace(position, t);
    detail::TopocentricCorrectionAtDistance(position, t, latitude, longitude, 0, position.Distance);
}

Extended PassInputs::SiderealTime(TDateTime t)
{
    return GreenwichSiderealTime(t);
}

namespace {

// The working values of the event on the UT day that contains Date.
detail::PassContext PassContextFor(bool sun, RiseSetEvent event, TDateTime Date, Extended latitude,
                                   Extended longitude, PassInputs& inputs)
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
            inputs.SunPlace(places[i], t);
        else
            inputs.MoonPlace(places[i], t, latitude, longitude);
        context.Alpha[i] = places[i].RightAscension;
        context.Delta[i] = places[i].Declination;
    }
    context.Theta0 = inputs.SiderealTime(day);

    // The Moon's parallax at Date itself; at 00:00 that is the day's place.
    context.h0 = StandardAltitude(sun, event, [&] {
        if (Date == day) return places[1].HorizontalParallax;
        SkyPosition moon;
        inputs.MoonPlace(moon, Date, latitude, longitude);
        return moon.HorizontalParallax;
    });
    return context;
}

}  // namespace

TDateTime RiseSetTransit(bool sun, RiseSetEvent event, TDateTime Date, Extended latitude,
                         Extended longitude, PassInputs& inputs)
{
    FloatingPointScope scope;
    const detail::PassContext context =
        PassContextFor(sun, event, Date, latitude, longitude, inputs);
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

TDateTime RiseSetTransit(bool sun, RiseSetEvent event, TDateTime Date, Extended latitude,
                         Extended longitude)
{
    PassInputs computed;
    return RiseSetTransit(sun, event, Date, latitude, longitude, computed);
}

namespace {

// Half the time from one upper transit to the next: a rising comes within it
// before the transit, a setting within it after. The Moon's day is longer
// than the Sun's by some 50 minutes.
Extended HalfPassDays(bool sun) { return sun ? 0.5L : 0.52L; }

// The side of the altitude that a body keeps which does not cross it: the
// sign of the numerator of the hour angle's cosine, whose denominator is
// never negative (but for rounding at a pole).
Crossing SideKept(const detail::PassContext& context)
{
    const Extended numerator =
        SinDeg(context.h0) - SinDeg(context.Latitude) * SinDeg(context.Delta[1]);
    return numerator > 0 ? Crossing::AlwaysBelow : Crossing::AlwaysAbove;
}

}  // namespace

DayPass PassOfDay(bool sun, RiseSetEvent altitude, TDateTime Date, Extended latitude,
                  Extended longitude, PassInputs& inputs)
{
    FloatingPointScope scope;
    const detail::PassContext context =
        PassContextFor(sun, altitude, Date, latitude, longitude, inputs);
    const TDateTime day = std::floor(Date);
    DayPass pass;
    const Extended transit = detail::TransitFraction(context);
    pass.Transit = static_cast<TDateTime>(day + transit);

    // A cosine of exactly -1 or 1 only touches the altitude. The test takes
    // the declination at 00:00: where it finds no crossing, the body may yet
    // just cross at the culmination nearest the horizon (the upper one for a
    // body kept below, the lower for one kept above), with the declination
    // it has then.
    const Extended half = HalfPassDays(sun);
    Extended cosH0 = detail::HourAngleCosine(context);
    if (cosH0 <= -1 || cosH0 >= 1) {
        detail::PassContext atCulmination = context;
        atCulmination.Delta[1] = InterpolateThree(context.Delta[0], context.Delta[1], context.Delta[2],
                                                  cosH0 > 0 ? transit : transit + half);
        cosH0 = detail::HourAngleCosine(atCulmination);
    }
    if (cosH0 <= -1 || cosH0 >= 1) {
        pass.crossing = SideKept(context);
    } else {
        // A rising comes within half a day before an upper culmination above
        // the altitude and after a lower one below it, a setting the other
        // way round; the declination is taken at each culmination, where
        // the test of the hour angle took it at 00:00.
        const auto culminatesAcross = [&](Extended upper, Extended lower) {
            const auto declination = [&](Extended m) {
                return InterpolateThree(context.Delta[0], context.Delta[1], context.Delta[2], m);
            };
            const Extended highest = ArcSinDeg(CosDeg(context.Latitude - declination(upper)));
            const Extended lowest = ArcSinDeg(-CosDeg(context.Latitude + declination(lower)));
            return highest > context.h0 && lowest < context.h0;
        };
        const auto solve = [&](int shift, TDateTime& rising, TDateTime& setting) {
            const detail::PassFractions m = detail::SolvePassAt(context, cosH0, shift);
            const Extended toTransit = DayFraction(transit - m.Rising);
            const Extended fromTransit = DayFraction(m.Setting - transit);
            if (toTransit >= half || fromTransit >= half) return false;
            const Extended risingUpper = m.Rising + toTransit;
            const Extended settingUpper = m.Setting - fromTransit;
            if (!culminatesAcross(risingUpper, risingUpper - half) ||
                !culminatesAcross(settingUpper, settingUpper + half))
                return false;
            rising = static_cast<TDateTime>(day + m.Rising);
            setting = static_cast<TDateTime>(day + m.Setting);
            return true;
        };
        if (!solve(0, pass.Rising, pass.Setting)) pass.crossing = SideKept(context);
        TDateTime rising = 0, setting = 0;
        if (solve(-1, rising, setting)) {
            constexpr TDateTime JustBefore = 0.1;
            if (rising >= day - JustBefore && rising < day) pass.EarlierRising = rising;
            if (setting >= day - JustBefore && setting < day) pass.EarlierSetting = setting;
        }
    }
    scope.Check();
    for (const TDateTime t : {pass.Transit, pass.Rising, pass.Setting})
        RequireFinite(t);
    return pass;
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
