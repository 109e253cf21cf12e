// The reports of a day that misses some values, from collected data, and the
// calendar file's line rules.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "app/cli/ics_report.h"
#include "app/cli/json_report.h"
#include "app/cli/reports.h"
#include "app/engine/text/site_text.h"

namespace veltrano {
namespace {

// A polar day as the almanac records it: the Sun stays up, the Moon's values
// and the seasons exist.
CollectedAlmanac PolarDay()
{
    CollectedAlmanac day;
    day.date = QDate(2024, 6, 21);
    DayRecord& record = day.record;
    // Day number of the QDate above, 21 June 2024; the fractions below are parts of a day, so
    // 45464.9 is 21:36.
    record.date = 45464;
    record.nextPhases[static_cast<std::size_t>(Phase::Full)] = DynamicalInstant{45465.0487, 45465.0479, 45465.0479};
    // The reason is what marks the event as missing; the zeros beside it are filler and must not
    // be printed as a time.
    const ClockedEvent above{{0, MissingReason::AlwaysAbove}, 0};
    SunDay sun;
    sun.rise = sun.set = above;
    sun.transit = ClockedEvent{{45464.45, std::nullopt}, 45464.45};
    sun.day = sun.night = DayLength{std::nullopt, MissingReason::AlwaysAbove};
    record.sun = sun;
    // The three events differ in state, and the last one's reason differs from the Sun's, so a
    // report that mixed up rise and set, or the two bodies, would fail the checks.
    record.moon = MoonEvents{ClockedEvent{{45464.9, std::nullopt}, 45464.9},
                             ClockedEvent{{0, MissingReason::NoneThisDay}, 0},
                             ClockedEvent{{0, MissingReason::AlwaysBelow}, 0}};
    // The texts are built from the record as it stands here, so a field set after this line would
    // not reach them.
    day.texts = FormatDay(record, LocaleFormats{});
    return day;
}

AlmanacRequest PolarRequest()
{
    AlmanacRequest request;
    request.latitudeText = QStringLiteral("+78:00:00");
    request.longitudeText = QStringLiteral("-15:00:00");
    request.site = SiteFromTexts(request.latitudeText, request.longitudeText);
    return request;
}

TEST(Reports, TextShowsADashAndWhyForAValueThatDoesNotExist)
{
    const QString text = TextReport(PolarRequest(), PolarDay(), LocaleFormats{});
    EXPECT_TRUE(text.contains(QStringLiteral("Latitudine 78:00:00 N, longitudine 15:00:00 O\n")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("    Alba:                  — (sempre sopra l'orizzonte)\n")));
    // Sun and Moon lines share their labels. The Sun's set is always above, so this line can only
    // come from the Moon, as does the 21:36:00 below.
    EXPECT_TRUE(text.contains(QString::fromUtf8("    Tramonto:              — (sempre sotto l'orizzonte)\n")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("    Durata giorno:         — (sempre sopra l'orizzonte)\n")));
    // 0.0479 of a day is 68.98 minutes, shown as 01:08 with the seconds dropped; the phase's first
    // number, 0.0487, would show 01:10.
    EXPECT_TRUE(text.contains(QStringLiteral("    Luna piena:            22/06/24  01:08\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("    Alba:                  21:36:00\n")));
}

TEST(Reports, JsonGivesNullAndTheReason)
{
    const AlmanacRequest request = PolarRequest();
    const FixedZoneRuleSource zone(std::nullopt);
    JsonReport report(request, zone);
    JsonWriter writer;
    report.Day(writer, PolarDay());
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(writer.Text())).object();
    const QJsonObject sun = json[QStringLiteral("sun")].toObject();
    // An absent key reads as undefined, for which isNull() is false, so the key has to be written
    // with an explicit null.
    EXPECT_TRUE(sun[QStringLiteral("rise")].isNull());
    EXPECT_TRUE(sun[QStringLiteral("day_length")].isNull());
    // Comparing the whole object also rejects extra entries, such as one for the transit, which
    // exists. The record gives reasons for day and night only, yet both hour lengths must carry
    // one.
    EXPECT_EQ(sun[QStringLiteral("missing")].toObject(),
              (QJsonObject{{QStringLiteral("rise"), QStringLiteral("always_above")},
                           {QStringLiteral("set"), QStringLiteral("always_above")},
                           {QStringLiteral("day_length"), QStringLiteral("always_above")},
                           {QStringLiteral("night_length"), QStringLiteral("always_above")},
                           {QStringLiteral("day_hour_length"), QStringLiteral("always_above")},
                           {QStringLiteral("night_hour_length"), QStringLiteral("always_above")}}));
    const QJsonObject moon = json[QStringLiteral("moon")].toObject();
    EXPECT_EQ(moon[QStringLiteral("rise")][QStringLiteral("text")].toString(), QStringLiteral("21:36:00"));
    EXPECT_TRUE(moon[QStringLiteral("set")].isNull());
    EXPECT_EQ(moon[QStringLiteral("missing")][QStringLiteral("set")].toString(), QStringLiteral("always_below"));
    EXPECT_EQ(json[QStringLiteral("site")][QStringLiteral("longitude")].toDouble(), -15);
    EXPECT_TRUE(json[QStringLiteral("next_phases")][QStringLiteral("full")].isObject());
    EXPECT_FALSE(json.contains(QStringLiteral("error")));
}

// No day of the accepted range fails; should the astronomy raise all the
// same, the day keeps what it reached and carries the message.
TEST(Reports, JsonOfADayThatFailedCarriesItsMessage)
{
    const AlmanacRequest request = PolarRequest();
    const FixedZoneRuleSource zone(std::nullopt);
    CollectedAlmanac day = PolarDay();
    // The record stays filled, so the last check can show that the phases are still written beside
    // the message.
    day.error = QStringLiteral("Invalid argument to date encode.");
    JsonReport report(request, zone);
    JsonWriter writer;
    report.Day(writer, day);
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(writer.Text())).object();
    EXPECT_EQ(json[QStringLiteral("error")][QStringLiteral("message")].toString(), day.error);
    EXPECT_TRUE(json[QStringLiteral("next_phases")][QStringLiteral("full")].isObject());
}

TEST(Ics, FoldsLongLinesAtSeventyFiveOctetsWithoutSplittingACharacter)
{
    const std::string line = "SUMMARY:" + std::string(60, 'a') + "ààààààààààààà";  // 94 octets
    const std::string folded = IcsFolded(line);
    // The first 68 octets are ASCII and each à takes two, so octet 75 is the first half of the
    // fourth à and the cut has to fall at 74. An unfolded line would give 94 here.
    const std::size_t cut = folded.find("\r\n");
    EXPECT_LE(cut, 75U);
    EXPECT_NE(static_cast<unsigned char>(folded[cut + 3]) & 0xC0, 0x80U);  // not inside a character
    EXPECT_EQ(folded.substr(cut, 3), "\r\n ");
    std::string unfolded = folded;
    // The final line break has no space after it, so it survives the unfolding.
    for (std::size_t at; (at = unfolded.find("\r\n ")) != std::string::npos;) unfolded.erase(at, 3);
    EXPECT_EQ(unfolded, line + "\r\n");
    EXPECT_EQ(IcsFolded("UID:x"), "UID:x\r\n");
}

TEST(Ics, EscapesText)
{
    // The newline must come out as a backslash and the letter n, not as a line break.
    EXPECT_EQ(IcsText(QStringLiteral("a,b;c\\d\ne")), "a\\,b\\;c\\\\d\\ne");
}

}  // namespace
}  // namespace veltrano
