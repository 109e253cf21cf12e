#include "app/cli/almanac_request.h"

#include <QCommandLineParser>

#include "app/engine/almanac_range.h"
#include "app/engine/angle_text.h"
#include "app/engine/stored_files.h"
#include "astro/errors.h"

namespace veltrano {

namespace {

// "0001-01-01 to 9999-03-20"
QString AlmanacDays()
{
    return FirstAlmanacDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" to ") +
           LastAlmanacDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Blanks and underscores alike, letters in any case: "reggio emilia" finds Reggio_Emilia.
QString PlaceKey(QString name)
{
    return name.replace(u'_', u' ').simplified().toCaseFolded();
}

QString PlaceLine(const QString& name)
{
    const QString path = ProgramDir() + QLatin1String(PlacesFileName);
    const std::optional<QStringList> places = ReadPlaces(path);
    if (!places)
        throw BadArgument(QStringLiteral("--place: there is no list of places (%1)").arg(path));
    for (const QString& line : *places) {
        if (!PlaceName(line).isEmpty() && PlaceKey(PlaceName(line)) == PlaceKey(name)) return line;
    }
    throw BadArgument(QStringLiteral("--place: '%1' is not in the list of places").arg(name));
}

// The angle of a text typed on the command line: a bad one is a bad argument.
astro::Extended ArgumentAngle(const QString& option, const QString& text,
                              astro::Extended (*convert)(const QString&))
{
    try {
        return convert(text);
    } catch (const astro::EConvertError& e) {
        throw BadArgument(QStringLiteral("--%1: %2").arg(option, QString::fromStdString(e.what())));
    }
}

QDate ArgumentDate(const QString& text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || date.year() < 1)
        throw BadArgument(QStringLiteral("--date: '%1' is not a date of the form YYYY-MM-DD").arg(text));
    if (date < FirstAlmanacDate() || date > LastAlmanacDate())
        throw BadArgument(QStringLiteral("--date: %1 is outside the days the almanac can compute (%2)")
                              .arg(text, AlmanacDays()));
    return date;
}

}  // namespace

AlmanacRequest ReadAlmanacRequest(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The day almanac of Veltrano: the Moon, the Sun, the seasons and the planetary hours\n"
        "for a day and a place, with the captions of the window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption date(QStringLiteral("date"),
                                  QStringLiteral("The day, %1 (default: today, local date).").arg(AlmanacDays()),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption lat(QStringLiteral("lat"),
                                 QStringLiteral("Latitude, north positive, as DEGREES:MINUTES:SECONDS "
                                                "(e.g. +41:48:00)."),
                                 QStringLiteral("TEXT"));
    const QCommandLineOption lon(QStringLiteral("lon"),
                                 QStringLiteral("Longitude, east positive, as DEGREES:MINUTES:SECONDS "
                                                "(e.g. +12:36:00)."),
                                 QStringLiteral("TEXT"));
    const QCommandLineOption place(QStringLiteral("place"),
                                   QStringLiteral("A place of luoghi.ini by its name (e.g. Roma); "
                                                  "--lat and --lon override its texts."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption week(QStringLiteral("week"),
                                  QStringLiteral("Add the planetary hours of the week and the "
                                                 "correspondences."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object."));
    parser.addOptions({date, lat, lon, place, week, json});

    if (!parser.parse(app.arguments())) throw BadArgument(parser.errorText());
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        throw BadArgument(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    AlmanacRequest request;
    request.week = parser.isSet(week);
    request.json = parser.isSet(json);
    request.date = parser.isSet(date) ? ArgumentDate(parser.value(date)) : QDate::currentDate();

    // The texts the window would start with, then the place, then the options.
    request.latitudeText = DesignLatitudeText.toString();
    request.longitudeText = DesignLongitudeText.toString();
    if (const auto saved = ReadSettings(ProgramDir() + QLatin1String(SettingsFileName))) {
        request.latitudeText = saved->Latitude;
        request.longitudeText = saved->Longitude;
    }
    if (parser.isSet(place)) {
        const PlaceLineTexts texts = SplitPlaceLine(PlaceLine(parser.value(place)));
        request.latitudeText = texts.Latitude;
        request.longitudeText = texts.Longitude;
    }
    if (parser.isSet(lat)) {
        request.latitudeText = parser.value(lat);
        ArgumentAngle(QStringLiteral("lat"), request.latitudeText, LatitudeFromText);
    }
    if (parser.isSet(lon)) {
        request.longitudeText = parser.value(lon);
        ArgumentAngle(QStringLiteral("lon"), request.longitudeText, LongitudeFromText);
    }
    request.site = SiteFromTexts(request.latitudeText, request.longitudeText);
    return request;
}

}  // namespace veltrano
