/*
 * Finds the instant of a lunar phase in one of two ways. For a principal phase, a mean instant is
 * computed from a lunation count k, and periodic and planetary corrections in days are added to
 * it. For an intermediate phase, the instant is searched for at which LunarAgeDays reaches a fixed
 * share of the mean lunation. PhaseInstantNear picks the way by the phase, and LunarPhaseAfter
 * hands it to a probe search, since the instant near a date may fall before that date.
 */
#include "astro/moon_phases.h"

#include <cmath>
#include <cstdint>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/errors.h"
#include "astro/fp_check.h"
#include "astro/lunar_age.h"
#include "astro/probe_search.h"

namespace astro {

namespace {

// One periodic term of a principal phase: multipliers of M', M, F and Omega,
// the power of E that scales it, and its coefficient in days.
struct PhaseTerm {
    std::int8_t MPrime, M, F, Omega;
    std::int8_t EPower;
    Extended Coefficient;
};

struct PhaseTermPair {
    std::int8_t MPrime, M, F, Omega;
    std::int8_t EPower;
    Extended NewMoon;
    Extended FullMoon;
};

// New and full moon share their arguments.
constexpr PhaseTermPair kNewFullTerms[] = {
    {1, 0, 0, 0, 0, -0.40720L, -0.40614L},
    {0, 1, 0, 0, 1, +0.17241L, +0.17302L},
    {2, 0, 0, 0, 0, +0.01608L, +0.01614L},
    {0, 0, 2, 0, 0, +0.01039L, +0.01043L},
    {1, -1, 0, 0, 1, +0.00739L, +0.00734L},
    {1, 1, 0, 0, 1, -0.00514L, -0.00515L},
    {0, 2, 0, 0, 2, +0.00208L, +0.00209L},
    {1, 0, -2, 0, 0, -0.00111L, -0.00111L},
    {1, 0, 2, 0, 0, -0.00057L, -0.00057L},
    {2, 1, 0, 0, 1, +0.00056L, +0.00056L},
    {3, 0, 0, 0, 0, -0.00042L, -0.00042L},
    {0, 1, 2, 0, 1, +0.00042L, +0.00042L},
    {0, 1, -2, 0, 1, +0.00038L, +0.00038L},
    {2, -1, 0, 0, 1, -0.00024L, -0.00024L},
    {0, 0, 0, 1, 0, -0.00017L, -0.00017L},
    {1, 2, 0, 0, 0, -0.00007L, -0.00007L},
    {2, 0, -2, 0, 0, +0.00004L, +0.00004L},
    {0, 3, 0, 0, 0, +0.00004L, +0.00004L},
    {1, 1, -2, 0, 0, +0.00003L, +0.00003L},
    {2, 0, 2, 0, 0, +0.00003L, +0.00003L},
    {1, 1, 2, 0, 0, -0.00003L, -0.00003L},
    {1, -1, 2, 0, 0, +0.00003L, +0.00003L},
    {1, -1, -2, 0, 0, -0.00002L, -0.00002L},
    {3, 1, 0, 0, 0, -0.00002L, -0.00002L},
    {4, 0, 0, 0, 0, +0.00002L, +0.00002L},
};

// Both quarters share this one column of coefficients; what tells them apart is the sign of W in
// PrincipalPhaseInstant.
constexpr PhaseTerm kQuarterTerms[] = {
    {1, 0, 0, 0, 0, -0.62801L},
    {0, 1, 0, 0, 1, +0.17172L},
    {1, 1, 0, 0, 1, -0.01183L},
    {2, 0, 0, 0, 0, +0.00862L},
    {0, 0, 2, 0, 0, +0.00804L},
    {1, -1, 0, 0, 1, +0.00454L},
    {0, 2, 0, 0, 2, +0.00204L},
    {1, 0, -2, 0, 0, -0.00180L},
    {1, 0, 2, 0, 0, -0.00070L},
    {3, 0, 0, 0, 0, -0.00040L},
    {2, -1, 0, 0, 1, -0.00034L},
    {0, 1, 2, 0, 1, +0.00032L},
    {0, 1, -2, 0, 1, +0.00032L},
    {1, 2, 0, 0, 2, -0.00028L},
    {2, 1, 0, 0, 1, +0.00027L},
    {0, 0, 0, 1, 0, -0.00017L},
    {1, -1, -2, 0, 0, -0.00005L},
    {2, 0, 2, 0, 0, +0.00004L},
    {1, 1, 2, 0, 0, -0.00004L},
    {1, -2, 0, 0, 0, +0.00004L},
    {1, 1, -2, 0, 0, +0.00003L},
    {0, 3, 0, 0, 0, +0.00003L},
    {2, 0, -2, 0, 0, +0.00002L},
    {1, -1, 2, 0, 0, +0.00002L},
    {3, 1, 0, 0, 0, -0.00002L},
};

// The planetary arguments A1..A14 = a + b k, and their coefficients in days.
struct AdditionalTerm {
    Extended A, B, Coefficient;
};

// The entry for A1 must stay first: PrincipalPhaseInstant recognises it by its address to give it
// the extra term in T squared. The order of the others is free but for rounding in the sum.
constexpr AdditionalTerm kAdditionalTerms[] = {
    {299.77L, 0.107408L, 0.000325L},  {251.88L, 0.016321L, 0.000165L},
    {251.83L, 26.651886L, 0.000164L}, {349.42L, 36.412478L, 0.000126L},
    {84.66L, 18.206239L, 0.000110L},  {141.74L, 53.303771L, 0.000062L},
    {207.14L, 2.453732L, 0.000060L},  {154.84L, 7.306860L, 0.000056L},
    {34.52L, 27.261239L, 0.000047L},  {207.19L, 0.121824L, 0.000042L},
    {291.34L, 1.844379L, 0.000040L},  {161.72L, 24.198154L, 0.000037L},
    {239.56L, 25.513099L, 0.000035L}, {331.55L, 3.592518L, 0.000023L},
};

constexpr Extended kSynodicMonth = 29.530589L;
constexpr TDateTime kPhaseProbeStep = 28;

struct Arguments {
    Extended MPrime, M, F, Omega;
};

// The argument of a term, summed in the order M', M, F, Omega; a zero
// multiplier adds an exact zero, so this is the term's written expression.
template <typename Term>
Extended TermArgument(const Term& term, const Arguments& a)
{
    return term.MPrime * a.MPrime + term.M * a.M + term.F * a.F + term.Omega * a.Omega;
}

// Any power other than 0 or 1 gives E squared, so a table entry may hold only 0, 1 or 2.
Extended EFactor(std::int8_t power, Extended E, Extended E2)
{
    return power == 0 ? 1 : power == 1 ? E : E2;
}

bool IsPrincipal(TMoonPhase phase)
{
    return phase == NewMoon || phase == FirstQuarter || phase == FullMoon || phase == LastQuarter;
}

bool IsIntermediate(TMoonPhase phase)
{
    return phase == WaxingCrescent || phase == WaxingGibbous || phase == WaningGibbous ||
           phase == WaningCrescent;
}

// target - age, reduced to about half a lunation either side.
Extended AgeShortfall(Extended targetAge, TDateTime t)
{
    // With both ages within one lunation, a single shift is enough. For a target of 3.69 days and
    // an age of 28.00 the difference is -24.31, which becomes 5.22: the search goes forward to the
    // coming phase, not back over most of a month.
    Extended d = targetAge - LunarAgeDays(t);
    if (d > kSynodicMonth / 2) d -= kSynodicMonth;
    if (d <= -kSynodicMonth / 2) d += kSynodicMonth;
    return d;
}

}  // namespace

void PhaseArguments(TMoonPhase phase, TDateTime date, Extended& JDE, Extended& k, Extended& M,
                    Extended& MPrime, Extended& F, Extended& Omega, Extended& E)
{
    FloatingPointScope scope;
    const Extended Td = (date - Epoch2000) / 36525;
    // The date is turned into lunations since the epoch and rounded to a whole count before the
    // phase's share is added, so k belongs to the nearest new moon's lunation and not to the
    // nearest instant of the phase. For a phase of value 6, a date at 10.4 lunations gives 10.75
    // and one at 10.6 gives 11.75.
    k = std::rint(Td * 1236.85L) + static_cast<Extended>(phase) / 8;  // halves to even
    // Centuries are taken again from k, so that the mean instant and the angles below belong to
    // the phase itself and not to the date asked about. The angles are in degrees and are left
    // unreduced, many turns from zero.
    const Extended T = k / 1236.85L;
    const Extended T2 = T * T;
    const Extended T3 = T2 * T;
    const Extended T4 = T3 * T;
    JDE = 2451550.09765L + 29.530588853L * k + 0.0001337L * T2 - 0.000000150L * T3 +
          0.00000000073L * T4;
    M = 2.5534L + 29.10535669L * k - 0.0000218L * T2 - 0.00000011L * T3;
    MPrime = 201.5643L + 385.81693528L * k + 0.1017438L * T2 + 0.00001239L * T3 -
             0.000000058L * T4;
    F = 160.7108L + 390.67050274L * k - 0.0016341L * T2 - 0.00000227L * T3 + 0.000000011L * T4;
    Omega = 124.7746L - 1.5637558L * k + 0.0020691L * T2 + 0.00000215L * T3;
    E = 1 - 0.002516L * Td - 0.0000074L * (Td * Td);
    scope.Check();
    // A quiet NaN that arrives in the date passes through the arithmetic without setting a status
    // flag, so the scope's check alone would miss it.
    for (Extended value : {JDE, k, M, MPrime, F, Omega, E}) RequireFinite(value);
}

TDateTime PrincipalPhaseInstant(TMoonPhase phase, TDateTime date)
{
    if (!IsPrincipal(phase)) throw E_OutOfAlgorithmRange("Invalid TMoonPhase");

    FloatingPointScope scope;
    Extended JDE, k, M, MPrime, F, Omega, E;
    PhaseArguments(phase, date, JDE, k, M, MPrime, F, Omega, E);
    const Extended E2 = E * E;
    const Arguments args{MPrime, M, F, Omega};

    Extended S = 0;
    if (phase == NewMoon || phase == FullMoon) {
        for (const PhaseTermPair& term : kNewFullTerms) {
            const Extended coefficient = phase == NewMoon ? term.NewMoon : term.FullMoon;
            S += coefficient * EFactor(term.EPower, E, E2) * SinDeg(TermArgument(term, args));
        }
    } else {
        for (const PhaseTerm& term : kQuarterTerms)
            S += term.Coefficient * EFactor(term.EPower, E, E2) * SinDeg(TermArgument(term, args));
        // W is in days and moves the two quarters in opposite directions: its constant part,
        // 0.00306, is about 4.4 minutes, later for the first quarter and earlier for the last.
        const Extended W = 0.00306L - 0.00038L * E * CosDeg(M) + 0.00026L * CosDeg(MPrime) -
                           0.00002L * CosDeg(MPrime - M) + 0.00002L * CosDeg(MPrime + M) +
                           0.00002L * CosDeg(2 * F);
        S = phase == FirstQuarter ? S + W : S - W;
    }

    // PhaseArguments returns k but not its centuries, so they are formed again here for the A1
    // term.
    const Extended T = k / 1236.85L;
    Extended A = 0;
    for (const AdditionalTerm& term : kAdditionalTerms) {
        Extended argument = term.A + term.B * k;
        if (&term == kAdditionalTerms) argument -= 0.009173L * (T * T);  // A1 only
        A += term.Coefficient * SinDeg(argument);
    }

    const TDateTime result = JDToDateTime(JDE + S + A);
    scope.Check();
    return RequireFinite(result);
}

TDateTime IntermediatePhaseInstant(TMoonPhase phase, TDateTime date)
{
    if (!IsIntermediate(phase)) throw E_OutOfAlgorithmRange("Invalid TMoonPhase");

    // The age grows at 0.8 to 1.2 days per day: secant steps on the age
    // shortfall, from a first step that assumes one day per day. The search
    // ends at about a tenth of a millisecond, or as soon as a step no longer
    // moves the instant; the cap only guards against arithmetic trouble.
    constexpr Extended kTolerance = 1e-9L;
    constexpr int kMaxSteps = 40;
    constexpr Extended kMinRate = 0.5L, kMaxRate = 2;

    FloatingPointScope scope;
    // The phase's value counts eighths of a mean lunation: a value of 1 aims at an age of 3.69
    // days.
    const Extended targetAge = static_cast<Extended>(phase) / 8 * kSynodicMonth;
    TDateTime t = date;
    // The shortfall is signed and at most about half a lunation, so the search heads for the
    // occurrence nearer in age, which may lie before the date.
    Extended shortfall = AgeShortfall(targetAge, t);
    Extended rate = 1;
    for (int step = 0; step < kMaxSteps && std::fabs(shortfall) > kTolerance; ++step) {
        const TDateTime next = static_cast<TDateTime>(t + shortfall / rate);
        // Stopping here also keeps the division by next - t below from dividing by zero.
        if (next == t) break;
        const Extended nextShortfall = AgeShortfall(targetAge, next);
        // The days of age gained per day over the last step. If a step of 5 days cuts the
        // shortfall from 5 to 0.4, the rate is 0.92 and the next step is 0.43 days.
        const Extended measured = (shortfall - nextShortfall) / (next - t);
        // A shortfall that wraps by a lunation between two steps would give a rate far off the
        // true one, even negative, and throw the next step wide; outside the bounds the search
        // goes back to one day per day.
        rate = measured >= kMinRate && measured <= kMaxRate ? measured : 1;
        t = next;
        shortfall = nextShortfall;
    }
    scope.Check();
    return RequireFinite(t);
}

TDateTime PhaseInstantNear(TMoonPhase phase, TDateTime date)
{
    if (IsPrincipal(phase)) return PrincipalPhaseInstant(phase, date);
    if (IsIntermediate(phase)) return IntermediatePhaseInstant(phase, date);
    // Zero marks a value that is neither kind of phase; LunarPhaseAfter turns it into an
    // exception, while a direct caller has to test for it.
    return 0;
}

TDateTime LunarPhaseAfter(TMoonPhase phase, TDateTime date)
{
    return detail::FirstAtOrAfter(date, kPhaseProbeStep, kPhaseProbeStep, [phase](TDateTime probe) {
        const TDateTime instant = PhaseInstantNear(phase, probe);
        if (instant == 0) throw E_OutOfAlgorithmRange("No TDateTime possible");
        return instant;
    });
}

}  // namespace astro
