#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/cli/reports.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"
#include "app/engine/planetary_hours.h"

namespace veltrano {

namespace {

QString Iso8601(astro::TDateTime t)
{
    const DateTimeFields f = DecodeDateTime(t);
    return QStringLiteral("%1-%2-%3T%4:%5:%6.%7")
        .arg(f.Year, 4, 10, QLatin1Char('0'))
        .arg(f.Month, 2, 10, QLatin1Char('0'))
        .arg(f.Day, 2, 10, QLatin1Char('0'))
        .arg(f.Hour, 2, 10, QLatin1Char('0'))
        .arg(f.Minute, 2, 10, QLatin1Char('0'))
        .arg(f.Second, 2, 10, QLatin1Char('0'))
        .arg(f.Millisecond, 3, 10, QLatin1Char('0'));
}

// "+02:00" for local time two hours ahead of universal time.
QString UtcOffset(astro::TDateTime universal, astro::TDateTime local)
{
    const auto minutes = static_cast<int>(std::lround((local - universal) * 1440));
    const int magnitude = std::abs(minutes);
    return QStringLiteral("%1%2:%3")
        .arg(QChar(minutes < 0 ? u'-' : u'+'))
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QJsonArray Grid(const CollectedAlmanac& almanac, AlmanacGrid grid, int rows)
{
    QJsonArray table;
    for (int r = 0; r < rows; ++r) {
        QJsonArray row;
        for (int c = 0; c < 8; ++c) row.append(almanac.Cell(grid, c, r));
        table.append(row);
    }
    return table;
}

}  // namespace

QString JsonReport(const AlmanacRequest& request, const CollectedAlmanac& almanac,
                   const ZoneRuleSource& zone, const QString& error)
{
    QJsonObject root;
    root[QStringLiteral("date")] = request.date.toString(Qt::ISODate);
    root[QStringLiteral("site")] = QJsonObject{
        {QStringLiteral("latitudeText"), request.latitudeText},
        {QStringLiteral("longitudeText"), request.longitudeText},
        {QStringLiteral("SiteLatitude"), static_cast<double>(request.site.SiteLatitude)},
        {QStringLiteral("SiteLongitude"), static_cast<double>(request.site.SiteLongitude)},
    };

    QJsonObject labels;
    for (const auto& [label, text] : almanac.labels) labels[QLatin1String(ControlName(label))] = text;
    root[QStringLiteral("labels")] = labels;

    QJsonObject instants;
    for (const auto& [label, universal] : almanac.instants) {
        const astro::TDateTime local = UtcToLocal(universal, zone);
        instants[QLatin1String(ControlName(label))] = QJsonObject{
            {QStringLiteral("utc"), Iso8601(universal) + u'Z'},
            {QStringLiteral("local"), Iso8601(local) + UtcOffset(universal, local)},
        };
    }
    root[QStringLiteral("instants")] = instants;

    QJsonObject shared;
    if (almanac.FirstHourStart) {
        shared[QStringLiteral("FirstHourStart")] = QJsonObject{
            {QStringLiteral("hour"), almanac.FirstHourStart->Hour},
            {QStringLiteral("minute"), almanac.FirstHourStart->Minute},
        };
    }
    if (almanac.DayHourMinutes) shared[QStringLiteral("DayHourMinutes")] = *almanac.DayHourMinutes;
    if (almanac.NightHourMinutes) shared[QStringLiteral("NightHourMinutes")] = *almanac.NightHourMinutes;
    root[QStringLiteral("shared")] = shared;

    if (request.week) {
        root[QStringLiteral("week")] = QJsonObject{
            {QStringLiteral("Pianeti"), Grid(almanac, AlmanacGrid::Pianeti, PlanetaryHoursPerDay + 1)},
            {QStringLiteral("Proprieta"), Grid(almanac, AlmanacGrid::Proprieta, 4)},
        };
    }
    if (!error.isEmpty()) root[QStringLiteral("error")] = error;
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

}  // namespace veltrano
