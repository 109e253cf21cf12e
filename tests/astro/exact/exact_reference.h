#pragma once

// The astronomy evaluated with the plain 80-bit sines and cosines, built from
// the same sources under its own namespace. Only plain types cross over.

namespace exact_reference {

struct Place {
    long double Longitude, Latitude, Distance, RightAscension, Declination, HorizontalParallax;
};

Place SolarPosition(double t);
Place LunarPosition(double t);
Place TopocentricMoon(double t, long double latitude, long double longitude);
void NutationAndObliquity(long double& dpsi, long double& eps, double t);
long double GreenwichSiderealTime(double t);
long double LunarPhaseAngle(double t);
long double LunarAgeDays(double t);

// Instants; NaN where the evaluation raises.
double RiseSetTransit(bool sun, int event, double date, long double latitude, long double longitude);
double SeasonStartTime(int year, int season);
double LunarPhaseAfter(int phase, double date);
double LunarApogeeAfter(double date);
double EarthPerihelionAfter(double date);

}  // namespace exact_reference
