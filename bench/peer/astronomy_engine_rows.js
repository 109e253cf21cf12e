// The rows of the comparison with astronomy-engine, computed by it: the same
// work as peer_rows.cpp, on the same days and sites, timed in CPU time.
// Prints one line per row and round: "<row> <round> <seconds>".
// Run with TZ=Europe/Rome so that a Date built from local fields is the
// local midnight the engine's almanac starts its day at.
'use strict';
const A = require('astronomy-engine');

const rounds = Number(process.argv[2] || 5);
const warmupRounds = 1;
const Days = 365;
const Sites = [new A.Observer(41.8, 12.6, 0), new A.Observer(69.65, 18.95, 0)];  // Rome, Tromsø
const Sun = A.Body.Sun;
const Moon = A.Body.Moon;

const midnights = [];
for (let i = 0; i <= Days + 7; ++i) midnights.push(new Date(2025, 0, 1 + i));
const time = (i) => A.MakeTime(midnights[i]);

// Sunrise, sunset and culmination of the local day starting at t, with the
// three twilights' dawns and dusks.
function sunOfDay(site, t) {
    A.SearchRiseSet(Sun, site, +1, t, 1);
    A.SearchRiseSet(Sun, site, -1, t, 1);
    A.SearchHourAngle(Sun, site, 0, t);
    for (const depth of [-6, -12, -18]) {
        A.SearchAltitude(Sun, site, +1, t, 1, depth);
        A.SearchAltitude(Sun, site, -1, t, 1, depth);
    }
}

function moonOfDay(site, t) {
    A.SearchRiseSet(Moon, site, +1, t, 1);
    A.SearchRiseSet(Moon, site, -1, t, 1);
    A.SearchHourAngle(Moon, site, 0, t);
}

function seasons(year, t) {
    const s = A.Seasons(year);
    // A season already past this year is next year's.
    const passed = [s.mar_equinox, s.jun_solstice, s.sep_equinox, s.dec_solstice].some((x) => x.ut < t.ut);
    if (passed) A.Seasons(year + 1);
}

function phases(t) {
    for (const longitude of [0, 90, 180, 270]) A.SearchMoonPhase(longitude, t, 40);
}

function perihelion(t) {
    const apsis = A.SearchPlanetApsis(A.Body.Earth, t);
    return apsis.kind === 0 ? apsis : A.NextPlanetApsis(A.Body.Earth, apsis);
}

function apogee(t) {
    const apsis = A.SearchLunarApsis(t);
    return apsis.kind === 1 ? apsis : A.NextLunarApsis(apsis);
}

function litFraction(t) {
    return A.Illumination(Moon, t).phase_fraction;
}

// The whole day as the almanac gives it: the Moon's lit fraction the day
// before, on the day and after, its age, the next phases, seasons,
// perihelion and apogee, the Sun's day (and the next sunrise, which ends the
// night) and the Moon's risings.
function day(site, i) {
    const t = time(i);
    for (const d of [-1, 0, 1]) litFraction(t.AddDays(d));
    A.MoonPhase(t);
    phases(t);
    seasons(2025 + (i >= Days ? 1 : 0), t);
    perihelion(t);
    apogee(t);
    sunOfDay(site, t);
    A.SearchRiseSet(Sun, site, +1, time(i + 1), 1);
    moonOfDay(site, t);
}

// The planetary hours of the week around day i: the sunrises of its seven
// days and of the next Monday, and their sunsets.
function week(site, i) {
    const weekday = (midnights[i].getDay() + 6) % 7;  // 0 on Monday
    for (let k = 0; k <= 7; ++k) {
        const t = A.MakeTime(new Date(2025, 0, 1 + i - weekday + k));
        A.SearchRiseSet(Sun, site, +1, t, 1);
        if (k < 7) A.SearchRiseSet(Sun, site, -1, t, 1);
    }
}

const rows = {
    day_cold: (site, i) => day(site, i),
    day_warm: (site, i) => day(site, i),
    week_refresh: (site, i) => { day(site, i); week(site, i); },
    sun_events: (site, i) => { sunOfDay(site, time(i)); A.SearchRiseSet(Sun, site, +1, time(i + 1), 1); },
    moon_events: (site, i) => moonOfDay(site, time(i)),
    seasons_cold: (site, i) => seasons(2025, time(i)),
    perihelion: (site, i) => perihelion(time(i)),
    lit_fraction: (site, i) => litFraction(time(i)),
    phases: (site, i) => phases(time(i)),
    apogee: (site, i) => apogee(time(i)),
};

function cpuSeconds() {
    const u = process.cpuUsage();
    return (u.user + u.system) / 1e6;
}

for (let round = -warmupRounds; round < rounds; ++round) {
    for (const [name, row] of Object.entries(rows)) {
        const start = cpuSeconds();
        for (const site of Sites)
            for (let i = 0; i < Days; ++i) row(site, i);
        const spent = cpuSeconds() - start;
        if (round >= 0) console.log(`${name} ${round} ${spent}`);
    }
}
