/*
 * Turns the command line into one checked request: days, site, time zone and kind of output.
 * ReadAlmanacRequest drives it: it parses the options, settles flags and dates, then layers the
 * coordinate texts and the zone, the window's saved ones over the built-in ones, --place over
 * those, and --lat, --lon and --zone last. Texts become angles only after this layering, and each
 * carries a TextOrigin, so a bad one is reported against its file line or its option. The zone
 * must be in use before the instant of --at is checked, because that check reads the zone's clock.
 */
#include "app/cli/almanac_request.h"

#include <cmath>

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include "app/cli/iso_time.h"
#include "app/cli/place_names.h"
#include "app/engine/almanac/almanac_range.h"
#include "app/engine/text/angle_text.h"
#include "app/engine/files/storage_location.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/time/local_time.h"
#include "app/engine/files/stored_files.h"
#include "astro/errors.h"

namespace veltrano {

namespace {

// "0001-01-01 to 9999-03-20"
QString DayRange(const QDate& first, const QDate& last)
{
    return first.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" to ") +
           last.toString(QStringLiteral("yyyy-MM-dd"));
}

// The same bounds that ArgumentDate enforces, so the help and the error message cannot disagree
// with the check.
QString AlmanacDays()
{
    return DayRange(FirstAlmanacDate(), LastAlmanacDate());
}

// The local dates of the instants of --at. The hour in progress may have
// begun the day before and the next may begin the day after: both days must
// be the almanac's.
QDate FirstInstantDate()
{
    return FirstAlmanacDate().addDays(1);
}

// One day short of the almanac's last day, so that an hour beginning after midnight still has a
// day to be computed from.
QDate LastInstantDate()
{
    return LastAlmanacDate().addDays(-1);
}

// Where an angle text came from: a line of a stored file, or the command line.
struct TextOrigin {
    QString file;  // empty: typed on the command line, or the window's design
    // Read only when file is set; the saved settings use 1 for the latitude and 2 for the
    // longitude.
    int line = 0;
};

// A line of the list together with where it stood, so that a bad coordinate in it can still be
// reported by path and number once the list itself is gone.
struct PlaceLineFound {
    QString line;
    int number = 0;  // 1-based
    QString path;
};

// What read(path) returns; a file that cannot be read is named in the error.
template <typename Read>
auto ReadStoredFile(const QString& path, Read read)
{
    try {
        return read(path);
    } catch (const astro::Exception& e) {
        throw StoredFileError(path, 0, QString::fromUtf8(e.what()));
    }
}

// The place's line of the list at path by its name as typed: first as
// written, accents included, then without accents.
PlaceLineFound PlaceLine(const QString& path, const QString& name)
{
    // With --place a missing list is a bad argument and an unreadable one a StoredFileError;
    // PlaceWithTexts treats both as no match.
    const std::optional<QStringList> places = ReadStoredFile(path, ReadPlaces);
    if (!places)
        throw BadArgument(QStringLiteral("--place: there is no list of places (%1)").arg(path));
    for (const auto key : {PlaceNameKey, PlainPlaceNameKey}) {
        for (qsizetype i = 0; i < places->size(); ++i) {
            const QString placeName = PlaceName((*places)[i]);
            // Lines without a name are skipped, so they can never match an empty --place. Among
            // equal names the first line wins.
            if (!placeName.isEmpty() && key(placeName) == key(name))
                return {(*places)[i], static_cast<int>(i + 1), path};
        }
    }
    throw BadArgument(QStringLiteral("--place: '%1' is not in the list of places").arg(name));
}

// The site's value of a coordinate text, by the engine's site check (decimal
// degrees are taken too, as the window takes them): a bad text typed on the
// command line is a bad argument, a bad stored one names its file and line.
astro::Extended Angle(const QString& option, const QString& text, const TextOrigin& origin,
                      Coordinate which)
{
    // Both converters report a bad text with astro::EConvertError, which lets one handler serve
    // the two coordinates.
    const auto convert = which == Coordinate::Latitude ? LatitudeFromText : LongitudeFromText;
    try {
        return convert(text);
    } catch (const astro::EConvertError& e) {
        const QString message = QString::fromUtf8(e.what());
        // The file name decides the kind of error: set, the user must mend a stored line; empty,
        // the text is blamed on the option, even when it is one of the built-in texts.
        if (!origin.file.isEmpty()) throw StoredFileError(origin.file, origin.line, message);
        throw BadArgument(QStringLiteral("--%1: %2").arg(option, message));
    }
}

QDate ArgumentDate(const QString& text)
{
    // QDate refuses impossible days as well as bad shapes: 2023-02-30 comes back invalid and gets
    // the message about the form, while a real date beyond the almanac gets the one about the
    // range.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || date.year() < 1)
        throw BadArgument(QStringLiteral("--date: '%1' is not a date of the form YYYY-MM-DD").arg(text));
    if (date < FirstAlmanacDate() || date > LastAlmanacDate())
        throw BadArgument(QStringLiteral("--date: %1 is outside the days the almanac can compute (%2)")
                              .arg(text, AlmanacDays()));
    return date;
}

int ArgumentDays(const QString& text)
{
    bool ok = false;
    // On a text such as "3.5", an empty one or a number too large for int, toInt clears ok and
    // returns 0. The bounds are inclusive: 1 and MaxDays pass, 0 and MaxDays + 1 do not.
    const int days = text.toInt(&ok);
    if (!ok || days < 1 || days > MaxDays)
        throw BadArgument(QStringLiteral("--days: '%1' is not a number of days from 1 to %2")
                              .arg(text)
                              .arg(MaxDays));
    return days;
}

// "2024-01-11T10:00", with seconds and milliseconds when wanted, and "Z" or
// an offset for a universal instant; without them a reading of the zone's clock.
AlmanacRequest::Instant ArgumentInstant(const QString& text)
{
    // Checks the shape only; the ranges are tested after the match. "2024-01-11T10:00:30.5+01:30"
    // is captured as the date, 10, 00, 30, 5 and +01:30. Static, so the pattern is built once.
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2})[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?(Z|[+-]\d{2}:\d{2})?$)"));
    const QRegularExpressionMatch m = form.match(text);
    // Shared by the failures of shape, range and offset, which all quote the text as typed.
    const auto bad = [&] {
        return BadArgument(QStringLiteral("--at: '%1' is not an instant of the form "
                                          "YYYY-MM-DDTHH:MM[:SS][Z|+HH:MM]")
                               .arg(text));
    };
    if (!m.hasMatch()) throw bad();
    const QDate date = QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd"));
    const int hour = m.captured(2).toInt();
    const int minute = m.captured(3).toInt();
    // Seconds left out are captured as an empty text, which toInt reads as 0.
    const int second = m.captured(4).toInt();
    // The digits are a decimal fraction, so they are padded on the right: ".5" becomes "500", half
    // a second, and not 5 milliseconds. No digits become "000".
    const int millisecond = m.captured(5).leftJustified(3, u'0').toInt();
    // The pattern lets any two digits through, so 24:00 and a second of 60 are stopped here.
    if (!date.isValid() || date.year() < 1 || hour > 23 || minute > 59 || second > 59) throw bad();
    AlmanacRequest::Instant instant;
    // A day number plus the fraction of the day. 10:00 is 36000000 ms, and divided by 86400000.0
    // gives 0.41667; the divisor must stay floating, since an integer division would always give
    // 0. The largest sum, 86399999, fits an int.
    instant.value = DateToDateTime(date) +
                    (((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / 86400000.0;
    const QString zone = m.captured(6);
    // Without a zone mark the value stays a clock reading. It cannot be made universal yet,
    // because the zone is chosen later in ReadAlmanacRequest.
    instant.local = zone.isEmpty();
    if (!zone.isEmpty() && zone != u'Z') {
        // Minutes from the two fields of the mark: "+01:30" gives 1 * 60 + 30 = 90. "Z" skips this
        // block, the value being universal already.
        const int offset = zone.mid(1, 2).toInt() * 60 + zone.mid(4, 2).toInt();
        if (offset > 18 * 60) throw bad();
        // The offset says how far the clock is ahead of universal time, so it is subtracted:
        // 10:00+01:30 is 08:30 universal, 90 / 1440 = 0.0625 of a day less. A negative offset
        // adds.
        instant.value -= (zone[0] == u'-' ? -offset : offset) / 1440.0;
    }
    return instant;
}

// Judges the instant by its date on the zone's clock, even when it was typed as universal. 23:30Z
// in a zone one hour ahead counts as the next day.
void CheckInstantInRange(const QString& text, const AlmanacRequest::Instant& instant,
                         const ZoneRuleSource& zone)
{
    bool inRange = false;
    try {
        // Made universal first and then local, so that both kinds of instant take the same path;
        // floor drops the time of day and leaves the date.
        const QDate local = DateTimeToDate(std::floor(UtcToLocal(UniversalInstant(instant, zone), zone)));
        inRange = local >= FirstInstantDate() && local <= LastInstantDate();
    } catch (const astro::EConvertError&) {
        // Read on the zone's clock, it falls before the first day of the calendar.
    }
    // Reached both by a date out of bounds and by a failed conversion, which leaves inRange false,
    // so the user sees one message for the two.
    if (!inRange) {
        throw BadArgument(QStringLiteral("--at: '%1' is outside the instants the almanac can compute "
                                         "(local dates %2)")
                              .arg(text, DayRange(FirstInstantDate(), LastInstantDate())));
    }
}

// Wording for the help text only; it does not choose the zone. An empty TZ is described like an
// unset one.
QString ComputersZone()
{
    const QByteArray tz = qgetenv("TZ");
    return tz.isEmpty() ? QStringLiteral("the system's (TZ is not set)")
                        : QStringLiteral("TZ, now '%1'").arg(QString::fromLocal8Bit(tz));
}

// The zone of --zone: a name of the database, or "system" for the computer's.
ZoneChoice ArgumentZone(const QString& text)
{
    // Tested before the database lookup, so the word keeps this meaning whatever names the
    // database holds. The comparison is exact: "System" is looked up as a zone name.
    if (text == u"system") return {ZoneChoice::Kind::System, {}};
    if (!ZoneRuleNamed(text.toStdString()))
        throw BadArgument(QStringLiteral("--zone: '%1' is not a time zone of the system's database "
                                         "(a name such as Europe/Rome, or system)")
                              .arg(text));
    return {ZoneChoice::Kind::Named, text};
}

// The line of the list whose texts are the site's, as the window finds it;
// none when the list is missing or cannot be read.
std::optional<PlaceLineTexts> PlaceWithTexts(const QString& path, const QString& latitude, const QString& longitude,
                                             QString& name)
{
    std::optional<QStringList> places;
    try {
        places = ReadPlaces(path);
    } catch (const astro::Exception&) {
        return std::nullopt;  // the zone is the computer's, as without a list
    }
    if (!places) return std::nullopt;
    for (const QString& line : *places) {
        const PlaceLineTexts texts = SplitPlaceLine(line);
        // The texts are compared as written, not as angles: a saved "41.8" does not match a line
        // with "+41:48:00", though both are the same latitude. The first matching line wins.
        if (!texts.Blank && texts.Latitude == latitude && texts.Longitude == longitude) {
            // Written only on a match; otherwise the caller's name keeps its value.
            name = PlaceName(line);
            return texts;
        }
    }
    return std::nullopt;
}

}  // namespace

astro::TDateTime UniversalInstant(const AlmanacRequest::Instant& instant, const ZoneRuleSource& zone)
{
    // Only a local reading needs the zone. A value typed with Z or an offset was made universal in
    // ArgumentInstant, and converting it again would shift it twice.
    return instant.local ? UniversalFromLocal(instant.value, zone) : instant.value;
}

AlmanacRequest ReadAlmanacRequest(const QCoreApplication& app, ChosenZoneSource& zone, bool& jsonAsked)
{
    // Located before the parser is set up, because the description in the help quotes both paths.
    const StorageLocation files = LocateStoredFiles();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "The day almanac of Veltrano: the Moon, the Sun, the seasons and the planetary hours\n"
            "for a day and a place, with the captions of the window.\n"
            "Place: the coordinates the window saved (%1), else\n"
            "Rome (+41:48:00, +12:36:00); --place, --lat and --lon choose another.\n"
            "Places of --place: %2.\n"
            "Time zone of the clock times: the place's with --place, the zone the window\n"
            "chose for its saved place, else the computer's: %3; --zone chooses one.\n"
            "Without a readable zone, universal time.")
            .arg(QDir::toNativeSeparators(files.settingsFile), QDir::toNativeSeparators(files.placesFile),
                 ComputersZone()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The options are kept as named constants because they serve as handles later: isSet and value
    // take them, so a name is spelled only once.
    const QCommandLineOption date(QStringLiteral("date"),
                                  QStringLiteral("The day, %1 (default: today, local date).").arg(AlmanacDays()),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption days(QStringLiteral("days"),
                                  QStringLiteral("N consecutive days from --date (default 1, at most %1, "
                                                 "none after %2); with --json an array of days.")
                                      .arg(MaxDays)
                                      .arg(LastAlmanacDate().toString(QStringLiteral("yyyy-MM-dd"))),
                                  QStringLiteral("N"));
    const QCommandLineOption lat(QStringLiteral("lat"),
                                 QStringLiteral("Latitude, north positive, as DEGREES:MINUTES:SECONDS "
                                                "(e.g. +41:48:00) or decimal degrees (e.g. 41.8), "
                                                "-90 to +90."),
                                 QStringLiteral("TEXT"));
    const QCommandLineOption lon(QStringLiteral("lon"),
                                 QStringLiteral("Longitude, east positive, as DEGREES:MINUTES:SECONDS "
                                                "(e.g. +12:36:00) or decimal degrees (e.g. 12.6), "
                                                "-180 to +180."),
                                 QStringLiteral("TEXT"));
    const QCommandLineOption place(QStringLiteral("place"),
                                   QStringLiteral("A place of the list of places by its name, in any case, "
                                                  "with or without accents (e.g. Roma, Forli); "
                                                  "--lat and --lon override its texts."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption week(QStringLiteral("week"),
                                  QStringLiteral("Add the planetary hours of the week and the "
                                                 "correspondences."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print JSON (schema in almanac.schema.json)."));
    const QCommandLineOption ics(QStringLiteral("ics"),
                                 QStringLiteral("Print an iCalendar file of the days: the phases, "
                                                "the equinoxes and solstices, the perihelion, the apogee."));
    const QCommandLineOption icsSun(QStringLiteral("ics-sun"),
                                    QStringLiteral("With --ics, add sunrise and sunset."));
    const QCommandLineOption icsTwilight(
        QStringLiteral("ics-twilight"),
        QStringLiteral("With --ics, add the civil, nautical and astronomical dawn and dusk."));
    const QCommandLineOption icsHours(QStringLiteral("ics-hours"),
                                      QStringLiteral("With --ics, add the planetary hours."));
    const QCommandLineOption now(QStringLiteral("now"),
                                 QStringLiteral("The planetary hour in progress at the place, and "
                                                "the next one."));
    const QCommandLineOption at(QStringLiteral("at"),
                                QStringLiteral("With --now, this instant instead of the present: "
                                               "YYYY-MM-DDTHH:MM[:SS], local clock time, or "
                                               "universal with Z or an offset such as +01:00; "
                                               "its local date %1.")
                                    .arg(DayRange(FirstInstantDate(), LastInstantDate())),
                                QStringLiteral("INSTANT"));
    const QCommandLineOption zoneOption(QStringLiteral("zone"),
                                        QStringLiteral("The time zone of the clock times: a name of the "
                                                       "system's zone database (e.g. Asia/Tokyo), or "
                                                       "system for the computer's (TZ)."),
                                        QStringLiteral("NAME"));
    parser.addOptions(
        {date, days, lat, lon, place, zoneOption, week, json, ics, icsSun, icsTwilight, icsHours, now, at});

    // An unknown option still leaves the others read.
    const bool parsed = parser.parse(app.arguments());
    // Set ahead of the throws for bad arguments below, so that the caller can choose the form of
    // the error report even when parsing failed.
    jsonAsked = parser.isSet(json);
    if (!parsed) throw BadArgument(parser.errorText());
    // Qt's own options add nothing to a program without a window.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        throw BadArgument(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    AlmanacRequest request;
    request.week = parser.isSet(week);
    request.json = parser.isSet(json);
    request.icsSun = parser.isSet(icsSun);
    request.icsTwilight = parser.isSet(icsTwilight);
    request.icsHours = parser.isSet(icsHours);
    // A detail option implies its parent, so --ics-sun alone prints a calendar. The next check but
    // one relies on this: --json with --ics-sun is refused like --json with --ics.
    request.ics = parser.isSet(ics) || request.icsSun || request.icsTwilight || request.icsHours;
    // --at implies --now in the same way.
    request.now = parser.isSet(now) || parser.isSet(at);
    if (request.json && request.ics) throw BadArgument(QStringLiteral("--json and --ics exclude each other"));
    if (request.now) {
        // Tests the options themselves rather than the flags of the request, so the message names
        // what was typed: --now with --ics-hours complains of --ics-hours, not of the implied
        // --ics. --json is absent from the list and may be combined with --now.
        for (const QCommandLineOption* other : {&date, &days, &week, &ics, &icsSun, &icsTwilight, &icsHours}) {
            if (parser.isSet(*other))
                throw BadArgument(QStringLiteral("--now takes no --%1").arg(other->names().first()));
        }
        if (parser.isSet(at)) request.at = ArgumentInstant(parser.value(at));
    }
    request.date = parser.isSet(date) ? ArgumentDate(parser.value(date)) : QDate::currentDate();
    request.daysGiven = parser.isSet(days);
    if (request.daysGiven) request.days = ArgumentDays(parser.value(days));
    // The first day counts as one of the days, hence the - 1: 31 days from 2024-01-01 end on
    // 2024-01-31. This needs both the date and the count settled above.
    if (request.date.addDays(request.days - 1) > LastAlmanacDate())
        throw BadArgument(QStringLiteral("--days: the last day would be after %1, the last the almanac can compute")
                              .arg(LastAlmanacDate().toString(QStringLiteral("yyyy-MM-dd"))));

    // The texts the window would start with, then the place, then the options.
    request.latitudeText = DesignLatitudeText.toString();
    request.longitudeText = DesignLongitudeText.toString();
    TextOrigin latitudeOrigin;
    TextOrigin longitudeOrigin;
    ZoneChoice zoneChoice;  // the place's
    QString placeName;
    QString placeZone;
    const QString& settingsPath = files.settingsFile;
    // An empty result means nothing is saved and leaves the built-in texts; a file that cannot be
    // read throws, even if --place or --lat and --lon would have replaced its texts.
    if (const std::optional<SettingsTexts> saved = ReadStoredFile(settingsPath, ReadSettings)) {
        request.latitudeText = saved->Latitude;
        request.longitudeText = saved->Longitude;
        latitudeOrigin = {settingsPath, 1};
        longitudeOrigin = {settingsPath, 2};
        zoneChoice = saved->Zone;
        // The settings hold no place name, so the place is recognized by its coordinate texts. Its
        // zone is what ResolveZone receives beside the saved choice.
        if (const auto texts = PlaceWithTexts(files.placesFile, saved->Latitude, saved->Longitude, placeName))
            placeZone = texts->Zone;
    }
    if (parser.isSet(place)) {
        const PlaceLineFound found = PlaceLine(files.placesFile, parser.value(place));
        const PlaceLineTexts texts = SplitPlaceLine(found.line);
        request.latitudeText = texts.Latitude;
        request.longitudeText = texts.Longitude;
        // Latitude and longitude stand on the same line of the list, so they share one origin.
        latitudeOrigin = longitudeOrigin = {found.path, found.number};
        // Drops the choice saved for the window's place, which would otherwise be applied to a
        // different one.
        zoneChoice = {};
        placeName = PlaceName(found.line);
        placeZone = texts.Zone;
    }
    // Coordinates typed by hand are shown on the computer's clock.
    if (parser.isSet(lat) || parser.isSet(lon)) {
        // One typed coordinate is enough: --place Roma --lat 45 keeps Roma's longitude but not its
        // zone. This must follow the --place block, which sets placeZone.
        zoneChoice = {};
        placeZone.clear();
    }
    // Last of the zone steps, so --zone wins over the saved choice, the place and the reset for
    // typed coordinates.
    if (parser.isSet(zoneOption)) zoneChoice = ArgumentZone(parser.value(zoneOption));
    request.zone = ResolveZone(zoneChoice, placeName, placeZone);
    // The caller's source is switched here, and the order matters: ZoneNote describes the zone in
    // use and CheckInstantInRange reads its clock.
    zone.Use(request.zone);
    request.zoneNote = ZoneNote(zone);
    if (parser.isSet(lat)) {
        request.latitudeText = parser.value(lat);
        // Clears the file, so that a bad typed text is reported as --lat and not as a fault of the
        // stored line it replaced.
        latitudeOrigin = {};
    }
    if (parser.isSet(lon)) {
        request.longitudeText = parser.value(lon);
        longitudeOrigin = {};
    }
    // Only the texts that won are converted here; a stored text replaced by an option does not go
    // through Angle.
    request.site.SiteLatitude =
        Angle(QStringLiteral("lat"), request.latitudeText, latitudeOrigin, Coordinate::Latitude);
    request.site.SiteLongitude =
        Angle(QStringLiteral("lon"), request.longitudeText, longitudeOrigin, Coordinate::Longitude);
    // Left to the end because a local reading has no date range of its own until the zone is
    // known.
    if (request.at) CheckInstantInRange(parser.value(at), *request.at, zone);
    return request;
}

}  // namespace veltrano
