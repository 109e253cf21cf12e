#include <algorithm>
#include <span>

#include "app/cli/captions.h"
#include "app/cli/decimal_degrees.h"
#include "app/cli/reports.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/hour_now_text.h"
#include "app/engine/planetary_hours.h"
#include "app/engine/planetary_tables.h"

namespace veltrano {

namespace {

// An angle text without its sign, followed by the hemisphere's letter.
QString HemisphereText(const QString& angleText, bool negative, QChar positive, QChar otherwise)
{
    QString unsigned_ = angleText;
    unsigned_.remove(u'-').remove(u'+');
    return unsigned_.trimmed() + u' ' + (negative ? otherwise : positive);
}

qsizetype CaptionWidth(std::span<const CaptionedLabel> rows)
{
    qsizetype width = 0;
    for (const CaptionedLabel& row : rows)
        width = std::max(width, QString::fromUtf8(row.caption).size());
    return width;
}

// The computed values of one group under its title, captions padded to the
// width; nothing when none was computed.
QString Group(const QString& titleIndent, const QString& title,
              std::span<const CaptionedLabel> rows, qsizetype width,
              const CollectedAlmanac& almanac)
{
    QString out;
    for (const CaptionedLabel& row : rows) {
        QString value;
        if (const auto missing = almanac.missing.find(row.label); missing != almanac.missing.end()) {
            value = MissingText(missing->second);
        } else if (const auto it = almanac.labels.find(row.label); it != almanac.labels.end()) {
            value = it->second;
        } else {
            continue;
        }
        out += titleIndent + QStringLiteral("  ") +
               QString::fromUtf8(row.caption).leftJustified(width + 2) + value + u'\n';
    }
    return out.isEmpty() ? QString() : titleIndent + title + u'\n' + out;
}

// A grid in columns as wide as their widest text, the hour numbers of the
// first column of Pianeti to the right; rows with no value beside their
// caption are left out.
QString Table(const CollectedAlmanac& almanac, AlmanacGrid grid, int rows)
{
    const bool numbered = grid == AlmanacGrid::Pianeti;
    constexpr int Columns = 8;
    std::array<qsizetype, Columns> widths{};
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < rows; ++r)
            widths[c] = std::max(widths[c], almanac.Cell(grid, c, r).size());
    QString out;
    for (int r = 0; r < rows; ++r) {
        QString line;
        bool written = false;
        for (int c = 0; c < Columns; ++c) {
            const QString text = almanac.Cell(grid, c, r);
            written = written || (c > 0 && !text.isEmpty());
            line += QStringLiteral("  ") +
                    (c == 0 && numbered ? text.rightJustified(widths[c]) : text.leftJustified(widths[c]));
        }
        while (line.endsWith(u' ')) line.chop(1);
        if (written) out += line + u'\n';
    }
    return out;
}

}  // namespace

QString MissingText(MissingReason reason)
{
    return QStringLiteral("— (%1)").arg(MissingReasonText(reason));
}

QString SiteLine(const AlmanacRequest& request)
{
    const astro::Extended eastLongitude = 360 - request.site.SiteLongitude;
    return QStringLiteral("Latitudine %1, longitudine %2")
        .arg(HemisphereText(ShownAngleText(request.latitudeText), request.site.SiteLatitude < 0, u'N', u'S'),
             HemisphereText(ShownAngleText(request.longitudeText), eastLongitude < 0, u'E', u'O'));
}

QString TextReport(const AlmanacRequest& request, const CollectedAlmanac& almanac,
                   const LocaleFormats& formats)
{
    QString out = QStringLiteral("Almanacco del %1\n%2\n")
                      .arg(FormatDateTime(u"d mmmm yyyy", DateToDateTime(almanac.date), formats),
                           SiteLine(request));

    const qsizetype width = std::max(CaptionWidth(MoonCaptions), CaptionWidth(SunCaptions));
    const QString calendar =
        Group(QStringLiteral("  "), QStringLiteral("Luna"), MoonCaptions, width, almanac) +
        Group(QStringLiteral("  "), QStringLiteral("Sole"), SunCaptions, width, almanac);
    if (!calendar.isEmpty()) out += QStringLiteral("\nCalendario\n") + calendar;
    const QString seasons = Group(QString(), QStringLiteral("Stagioni"), SeasonCaptions,
                                  CaptionWidth(SeasonCaptions), almanac);
    if (!seasons.isEmpty()) out += u'\n' + seasons;

    if (request.week) {
        QString hours = Table(almanac, AlmanacGrid::Pianeti, PlanetaryHoursPerDay + 1);
        for (const DayHours& day : almanac.week) {
            if (day.hours || !day.missing) continue;
            hours += QStringLiteral("  %1 %2: %3\n")
                         .arg(QString::fromLatin1(DayNames[static_cast<std::size_t>(day.date.dayOfWeek() - 1)]))
                         .arg(day.date.day())
                         .arg(MissingText(*day.missing));
        }
        if (!hours.isEmpty()) out += QStringLiteral("\nPianeti\n") + hours;
        const QString properties = Table(almanac, AlmanacGrid::Proprieta, 4);
        if (!properties.isEmpty()) out += QStringLiteral("\nProprietà\n") + properties;
    }
    return out;
}

}  // namespace veltrano
