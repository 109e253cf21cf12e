/*
 * Pins down how typed coordinates and place lines become numbers and a site. At the bottom are the
 * integer reader and the search for the nth separator; above them come the parser of degrees,
 * minutes and seconds and the splitter of a place line, which hands over its texts unparsed. The
 * coordinate check is stricter about ranges than that parser but also takes decimal degrees, so a
 * text's result depends on which of the two reads it. Conversion failures are expected as
 * astro::EConvertError, and one test carries the site on into the almanac to prove the sign of the
 * longitude.
 */
#include <optional>

#include <gtest/gtest.h>

#include "app/engine/almanac/almanac.h"
#include "app/engine/text/angle_text.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/zone_rule.h"
#include "astro/calendar.h"
#include "astro/errors.h"

namespace veltrano {
namespace {

struct AngleCase {
    const char* text;
    long double degrees;
};

class ParseAngleTextValues : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ParseAngleTextValues, GivesDecimalDegrees)
{
    // EXPECT_NEAR works on doubles, so both long double values are narrowed first; 1e-12 degrees
    // only allows for rounding in the divisions by 60 and 3600.
    EXPECT_NEAR(static_cast<double>(ParseAngleText(QString::fromUtf8(GetParam().text))),
                static_cast<double>(GetParam().degrees), 1e-12)
        << GetParam().text;
}

// This parser has no limit of 59: 10:90:00 is 10 + 90/60 = 11.5. A fourth field is ignored, and
// seconds may be empty after a second colon. The minus counts for the whole angle, which keeps
// -0:30:00 at -0.5 although the integer -0 is 0. It counts even inside a later field: 12:-30:00
// gives -(12 - 0.5) = -11.5.
INSTANTIATE_TEST_SUITE_P(
    Examples, ParseAngleTextValues,
    ::testing::Values(AngleCase{"+41:48:00", 41.8L}, AngleCase{"+12:36:00", 12.6L},
                      AngleCase{"41", 41}, AngleCase{"41:30", 41.5L}, AngleCase{"+41:48:", 41.8L},
                      AngleCase{"-0:30:00", -0.5L}, AngleCase{"0:30:00", 0.5L},
                      AngleCase{"- 12:30:00", -12.5L}, AngleCase{" 12:30:00", 12.5L},
                      AngleCase{"12:30", 12.5L}, AngleCase{"12", 12},
                      AngleCase{"12:30:15:99", 12 + 30 / 60.0L + 15 / 3600.0L},
                      AngleCase{"10:90:00", 11.5L}, AngleCase{"-149:54:01", -(149 + 54 / 60.0L + 1 / 3600.0L)},
                      AngleCase{"12:-30:00", -11.5L}, AngleCase{"12: 30", 12.5L}));

struct BadAngleCase {
    const char* text;
    const char* message;
};

class ParseAngleTextErrors : public ::testing::TestWithParam<BadAngleCase> {};

TEST_P(ParseAngleTextErrors, RaiseTheConversionErrorWithTheField)
{
    try {
        ParseAngleText(QString::fromUtf8(GetParam().text));
        // FAIL returns from the test when nothing was thrown. An exception of another type passes
        // the handler below and is reported by GoogleTest as a failure.
        FAIL() << "no error for " << GetParam().text;
    } catch (const astro::EConvertError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// The message quotes only the field that failed, not the whole text: 12:3x:00 reports 3x. Blanks
// are tolerated before a number but not after it, and a whole number beyond 32 bits is refused
// like a word.
INSTANTIATE_TEST_SUITE_P(
    Examples, ParseAngleTextErrors,
    ::testing::Values(BadAngleCase{"41.5", "'41.5' is not a valid integer value"},
                      BadAngleCase{"abc", "'abc' is not a valid integer value"},
                      BadAngleCase{"", "'' is not a valid integer value"},
                      BadAngleCase{"+41:", "'' is not a valid integer value"},
                      BadAngleCase{"12:3x:00", "'3x' is not a valid integer value"},
                      // the second try, without the sign, reports its own field
                      BadAngleCase{"+ x:00", "'x' is not a valid integer value"},
                      BadAngleCase{"12:30 ", "'30 ' is not a valid integer value"},
                      BadAngleCase{"Roma +41:54:00", "'Roma +41' is not a valid integer value"},
                      BadAngleCase{"3000000000", "'3000000000' is not a valid integer value"}));

TEST(StrToInt, AcceptsLeadingBlanksAndOneSignWithin32Bits)
{
    EXPECT_EQ(StrToInt(QStringLiteral("  +42")), 42);
    EXPECT_EQ(StrToInt(QStringLiteral("-0")), 0);
    EXPECT_EQ(StrToInt(QStringLiteral("2147483647")), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation would
    // have a wider type.
    EXPECT_EQ(StrToInt(QStringLiteral("-2147483648")), -2147483647 - 1);
    // Only the blank may lead, not a tab, and only ASCII digits count: the last text is a
    // full-width digit one, which is why the list is read as UTF-8.
    for (const char* bad : {"2147483648", "-2147483649", "+", "--1", "1 ", "$1A", "\t1", "１"})
        EXPECT_THROW(StrToInt(QString::fromUtf8(bad)), astro::EConvertError) << bad;
}

TEST(NthPos, FindsTheNthOccurrenceOrCountsPastTheEnd)
{
    const QString s = QStringLiteral("12:30:15:99");
    EXPECT_EQ(NthPos(QStringLiteral(":"), s, 1), 3);
    EXPECT_EQ(NthPos(QStringLiteral(":"), s, 2), 6);
    EXPECT_EQ(NthPos(QStringLiteral(":"), s, 3), 9);
    // Positions count from 1. Past the last match the result is the length plus the number of
    // matches lacking: 11 + (4 - 3) = 12 here, and 11 + (6 - 3) = 14 for the sixth. Callers
    // therefore cannot test for "not found" by comparing with 0.
    EXPECT_EQ(NthPos(QStringLiteral(":"), s, 4), 12);
    EXPECT_EQ(NthPos(QStringLiteral(":"), s, 6), 14);
    EXPECT_EQ(NthPos(QStringLiteral(":"), s, 0), 0);
    EXPECT_EQ(NthPos(QStringLiteral("aa"), QStringLiteral("aaa"), 2), 2);  // overlapping
    // An empty pattern counts as having no match, so the first one lies at 11 + 1.
    EXPECT_EQ(NthPos(QString(), s, 1), 12);
}

TEST(SplitPlaceLine, TakesTheTextsBetweenBlankCommaAndEnd)
{
    const PlaceLineTexts roma = SplitPlaceLine(QStringLiteral("Roma +41:54:00,+12:29:00"));
    EXPECT_FALSE(roma.Blank);
    EXPECT_EQ(roma.Latitude, QStringLiteral("+41:54:00"));
    EXPECT_EQ(roma.Longitude, QStringLiteral("+12:29:00"));
    EXPECT_EQ(roma.Zone, QString());  // the computer's zone

    // A third field is the place's time zone.
    const PlaceLineTexts tokyo = SplitPlaceLine(QStringLiteral("Tokyo +35:41:22,+139:41:30,Asia/Tokyo"));
    EXPECT_EQ(tokyo.Latitude, QStringLiteral("+35:41:22"));
    EXPECT_EQ(tokyo.Longitude, QStringLiteral("+139:41:30"));
    EXPECT_EQ(tokyo.Zone, QStringLiteral("Asia/Tokyo"));

    // With no blank in the line the latitude starts at the first character.
    const PlaceLineTexts nameless = SplitPlaceLine(QStringLiteral("+41:54:00,+12:29:00"));
    EXPECT_EQ(nameless.Latitude, QStringLiteral("+41:54:00"));
    EXPECT_EQ(nameless.Longitude, QStringLiteral("+12:29:00"));

    // A name with a blank puts part of it into the latitude text.
    const PlaceLineTexts twoWords = SplitPlaceLine(QStringLiteral("San Marino +43:56:08,+12:26:48"));
    EXPECT_EQ(twoWords.Latitude, QStringLiteral("Marino +43:56:08"));
    // Splitting raises nothing for such a line; the error comes only when the first field, "Marino
    // +43", is read as an integer.
    EXPECT_THROW(ParseAngleText(twoWords.Latitude), astro::EConvertError);

    // Without a comma the latitude is empty and the longitude the whole line.
    const PlaceLineTexts noComma = SplitPlaceLine(QStringLiteral("Roma +41:54:00"));
    // Blank means a line of nothing but white space, not one that lacks a field.
    EXPECT_FALSE(noComma.Blank);
    EXPECT_EQ(noComma.Latitude, QString());
    EXPECT_EQ(noComma.Longitude, QStringLiteral("Roma +41:54:00"));

    EXPECT_TRUE(SplitPlaceLine(QString()).Blank);
    EXPECT_TRUE(SplitPlaceLine(QStringLiteral("  \t ")).Blank);
}

TEST(PlaceName, IsTheTextBeforeTheFirstBlank)
{
    EXPECT_EQ(PlaceName(QStringLiteral("Reggio_Emilia +44:41:52,+10:37:51")),
              QStringLiteral("Reggio_Emilia"));
    EXPECT_EQ(PlaceName(QStringLiteral("+41:54:00,+12:29:00")), QString());
}

// A longitude typed east positive reads back as typed, and the almanac puts
// the Sun's culmination at the place's own noon: 12:00 universal time less
// four minutes for each degree east, within the equation of time (some 14
// minutes late in February). A west longitude taken for east would be hours off.
TEST(Site, TheSunCulminatesAtThePlacesOwnNoon)
{
    struct Case {
        const char* east;
        double degrees;
    };
    // With a zone of no offset the local day is the universal day, so the minutes below count from
    // the same midnight the almanac uses.
    const FixedZoneRuleSource universal(ZoneRuleNamed("UTC0"));
    for (const Case& c : {Case{"+151:12:26", 151 + 12 / 60.0 + 26 / 3600.0}, Case{"-74:00:00", -74},
                          Case{"+12:36:00", 12.6}, Case{"-120.25", -120.25}, Case{"0", 0}}) {
        const Site site = SiteFromTexts(QStringLiteral("-33:52:04"), QString::fromLatin1(c.east));
        // Compares with the east-positive value, whereas SiteLongitude holds the angle counted
        // westward.
        EXPECT_NEAR(static_cast<double>(site.EastLongitude()), c.degrees, 1e-12) << c.east;
        Almanac almanac(universal);
        almanac.site = site;
        const DayRecord day = almanac.ComputeDay(astro::EncodeDate(2024, 2, 11));
        // The transit is dereferenced next, so a missing one must end the test here.
        ASSERT_TRUE(day.sun && !day.sun->transit.missing) << c.east;
        const double minutes = (day.sun->transit.instant - astro::EncodeDate(2024, 2, 11)) * 1440;
        // For -74 degrees this is 720 + 296 + 14 = 1030 minutes, about 17:10; with the sign lost
        // it would be 438, far outside the 3 minutes allowed.
        EXPECT_NEAR(minutes, 720 - 4 * c.degrees + 14, 3) << c.east;
    }
}

// The site check: what names a place on Earth, and why the rest does not.
struct CoordinateCase {
    Coordinate which;
    const char* text;
    // Empty when the text is accepted.
    std::optional<CoordinateProblem> problem;
};

class CoordinateTexts : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateTexts, PassTheSiteCheckOnlyForAPlaceOnEarth)
{
    const CoordinateCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    // The check reports a problem as a value while the conversion throws; both are asked about the
    // same text so that they cannot drift apart.
    EXPECT_EQ(CheckCoordinateText(c.which, text), c.problem) << c.text;
    const auto convert = [&] {
        return c.which == Coordinate::Latitude ? LatitudeFromText(text) : LongitudeFromText(text);
    };
    if (c.problem)
        EXPECT_THROW(convert(), astro::EConvertError) << c.text;
    else
        EXPECT_NO_THROW(convert()) << c.text;
}

constexpr auto Lat = Coordinate::Latitude;
constexpr auto Lon = Coordinate::Longitude;
constexpr auto NotAnAngle = CoordinateProblem::NotAnAngle;
constexpr auto Sixty = CoordinateProblem::SixtyOrMore;
constexpr auto Beyond = CoordinateProblem::BeyondRange;

// The limits themselves are valid, 90:00:00 and 180:00:00 with either sign, and one second more is
// Beyond. Minutes or seconds of 60 are refused here, unlike in ParseAngleText. A decimal needs a
// point with digits on both sides and cannot be combined with minutes.
INSTANTIATE_TEST_SUITE_P(
    Examples, CoordinateTexts,
    ::testing::Values(CoordinateCase{Lat, "+41:48:00", std::nullopt},
                      CoordinateCase{Lat, "90:00:00", std::nullopt},
                      CoordinateCase{Lat, "-90:00:00", std::nullopt},
                      CoordinateCase{Lat, "89:59:59", std::nullopt},
                      CoordinateCase{Lat, "90:00:01", Beyond},
                      CoordinateCase{Lat, "91:00:00", Beyond},
                      CoordinateCase{Lat, "-91", Beyond},
                      CoordinateCase{Lat, "4500:00:00", Beyond},
                      CoordinateCase{Lat, "45:61:00", Sixty},
                      CoordinateCase{Lat, "45:99", Sixty},
                      CoordinateCase{Lat, "45:00:60", Sixty},
                      CoordinateCase{Lat, "45:59:59", std::nullopt},
                      CoordinateCase{Lat, "-", NotAnAngle},
                      CoordinateCase{Lat, "45:", NotAnAngle},
                      CoordinateCase{Lat, "", NotAnAngle},
                      // Decimal degrees, as the window and the command line take them.
                      CoordinateCase{Lat, "45.5", std::nullopt},
                      CoordinateCase{Lat, "-90.0", std::nullopt},
                      CoordinateCase{Lat, "90.0000001", Beyond},
                      CoordinateCase{Lat, "45,5", NotAnAngle},
                      CoordinateCase{Lat, ".5", NotAnAngle},
                      CoordinateCase{Lat, "45.", NotAnAngle},
                      CoordinateCase{Lat, "45.5:30", NotAnAngle},
                      CoordinateCase{Lon, "-180.0", std::nullopt},
                      CoordinateCase{Lon, "180.5", Beyond},
                      CoordinateCase{Lon, "180:00:00", std::nullopt},
                      CoordinateCase{Lon, "-180:00:00", std::nullopt},
                      CoordinateCase{Lon, "180:00:01", Beyond},
                      CoordinateCase{Lon, "-179:59:59", std::nullopt},
                      CoordinateCase{Lon, "+12:36:00", std::nullopt},
                      CoordinateCase{Lon, "12:60", Sixty}));

TEST(Site, DecimalDegreesAreTakenAtTheirExactValue)
{
    const Site site = SiteFromTexts(QStringLiteral("-33.8675"), QStringLiteral("151.2"));
    // Exact equality is meant: the text must give the same value as the double literal, with no
    // detour through minutes and seconds that could change the last bits.
    EXPECT_EQ(site.SiteLatitude, static_cast<astro::Extended>(-33.8675));
    // Longitude is stored westward, so 151.2 east becomes 360 - 151.2 = 208.8.
    EXPECT_EQ(site.SiteLongitude, 360 - static_cast<astro::Extended>(151.2));
}

TEST(CoordinateTexts, TheErrorNamesTheAllowedRange)
{
    try {
        LatitudeFromText(QStringLiteral("91:00:00"));
        FAIL();
    } catch (const astro::EConvertError& e) {
        // Unlike the field errors of ParseAngleText, this message quotes the whole text.
        EXPECT_STREQ(e.what(), "'91:00:00' is not a valid latitude: it runs from -90:00:00 to +90:00:00");
    }
    try {
        LongitudeFromText(QStringLiteral("12:75"));
        FAIL();
    } catch (const astro::EConvertError& e) {
        // 12:75 would be 13.25 degrees, well within range, so the message must name the minutes
        // and not the limits of longitude.
        EXPECT_STREQ(e.what(), "'12:75' is not a valid longitude: minutes and seconds run from 0 to 59");
    }
}

}  // namespace
}  // namespace veltrano
