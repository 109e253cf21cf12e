#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "app/cli/captions.h"
#include "app/engine/decimal_degrees.h"
#include "app/cli/reports.h"
#include "app/cli/twilight_events.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/hour_now_text.h"
#include "app/engine/planetary_hours.h"
#include "app/engine/planetary_tables.h"

namespace veltrano {

namespace {

// "— (why)": a value that does not exist, and why.
QString Dashed(const QString& why)
{
    return QStringLiteral("— (%1)").arg(why);
}

// An angle text without its sign, followed by the hemisphere's letter.
QString HemisphereText(const QString& angleText, bool negative, QChar positive, QChar otherwise)
{
    QString unsigned_ = angleText;
    unsigned_.remove(u'-').remove(u'+');
    return unsigned_.trimmed() + u' ' + (negative ? otherwise : positive);
}

// A caption and its value's text.
using Row = std::pair<QString, QString>;

// The rows of the labels that were computed: the value, or "—" and why it
// does not exist that day.
std::vector<Row> LabelRows(std::span<const CaptionedLabel> captions, const CollectedAlmanac& almanac)
{
    std::vector<Row> rows;
    for (const CaptionedLabel& row : captions) {
        const QString caption = QString::fromUtf8(row.caption);
        if (const auto missing = almanac.missing.find(row.label); missing != almanac.missing.end()) {
            rows.emplace_back(caption, MissingText(missing->second));
        } else if (const auto it = almanac.labels.find(row.label); it != almanac.labels.end()) {
            rows.emplace_back(caption, it->second);
        }
    }
    return rows;
}

// The day's other sunrise and sunset, on days that have one.
std::vector<Row> OtherCrossingRows(const CollectedAlmanac& almanac)
{
    std::vector<Row> rows;
    for (const auto& [label, texts] : almanac.otherCrossingTexts)
        rows.emplace_back(OtherCrossingCaption(label) + u':', QStringList(texts.begin(), texts.end()).join(u", "));
    return rows;
}

// The twilights' rows, when they were computed.
std::vector<Row> TwilightRows(const CollectedAlmanac& almanac)
{
    std::vector<Row> rows;
    if (!almanac.twilights) return rows;
    for (std::size_t i = 0; i < TwilightEvents.size(); ++i) {
        const DayEvent& event = EventOf(*almanac.twilights, TwilightEvents[i]);
        const int depth = ((*almanac.twilights).*TwilightEvents[i].twilight).depthDegrees;
        rows.emplace_back(QString::fromUtf8(TwilightEvents[i].name) + u':',
                          event.missing ? Dashed(TwilightMissingText(*event.missing, depth))
                                        : almanac.twilightTexts[i]);
    }
    return rows;
}

// The widest caption of a group, whether or not its value was computed: the
// columns stay where they are on every day.
qsizetype CaptionWidth(std::span<const CaptionedLabel> rows)
{
    qsizetype width = 0;
    for (const CaptionedLabel& row : rows)
        width = std::max(width, QString::fromUtf8(row.caption).size());
    return width;
}

qsizetype TwilightCaptionWidth()
{
    qsizetype width = 0;
    for (const TwilightEvent& event : TwilightEvents)
        width = std::max(width, QString::fromUtf8(event.name).size() + 1);
    return width;
}

// One group under its title, captions padded to the width; nothing when
// none of its values was computed.
QString Group(const QString& titleIndent, const QString& title, const std::vector<Row>& rows,
              qsizetype width)
{
    if (rows.empty()) return QString();
    QString out = titleIndent + title + u'\n';
    for (const auto& [caption, value] : rows)
        out += titleIndent + QStringLiteral("  ") + caption.leftJustified(width + 2) + value + u'\n';
    return out;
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
    return Dashed(MissingReasonText(reason));
}

QString SiteLine(const AlmanacRequest& request)
{
    const astro::Extended eastLongitude = 360 - request.site.SiteLongitude;
    const QString line =
        QStringLiteral("Latitudine %1, longitudine %2")
            .arg(HemisphereText(ShownAngleText(request.latitudeText), request.site.SiteLatitude < 0, u'N', u'S'),
                 HemisphereText(ShownAngleText(request.longitudeText), eastLongitude < 0, u'E', u'O'));
    return request.zoneNote.isEmpty() ? line : line + QStringLiteral(", ") + request.zoneNote;
}

QString TextReport(const AlmanacRequest& request, const CollectedAlmanac& almanac,
                   const LocaleFormats& formats)
{
    QString out = QStringLiteral("Almanacco del %1\n%2\n")
                      .arg(FormatDateTime(u"d mmmm yyyy", DateToDateTime(almanac.date), formats),
                           SiteLine(request));

    const std::vector<Row> moon = LabelRows(MoonCaptions, almanac);
    std::vector<Row> sun = LabelRows(SunEventCaptions, almanac);
    for (const std::vector<Row>& more :
         {OtherCrossingRows(almanac), TwilightRows(almanac), LabelRows(SunLengthCaptions, almanac)})
        sun.insert(sun.end(), more.begin(), more.end());
    const qsizetype width = std::max({CaptionWidth(MoonCaptions), CaptionWidth(SunEventCaptions),
                                      TwilightCaptionWidth(), CaptionWidth(SunLengthCaptions)});
    const QString calendar = Group(QStringLiteral("  "), QStringLiteral("Luna"), moon, width) +
                             Group(QStringLiteral("  "), QStringLiteral("Sole"), sun, width);
    if (!calendar.isEmpty()) out += QStringLiteral("\nCalendario\n") + calendar;
    const QString seasons = Group(QString(), QStringLiteral("Stagioni"), LabelRows(SeasonCaptions, almanac),
                                  CaptionWidth(SeasonCaptions));
    if (!seasons.isEmpty()) out += u'\n' + seasons;

    if (request.week) {
        QString hours = Table(almanac, AlmanacGrid::Pianeti, PlanetaryHoursPerDay + 1);
        for (const DayHours& day : almanac.week) {
            if (!day.missing) continue;
            // A day with its day hours alone lacks those of its night.
            hours += QStringLiteral("  %1 %2%3: %4\n")
                         .arg(QString::fromLatin1(DayNames[static_cast<std::size_t>(day.date.dayOfWeek() - 1)]))
                         .arg(day.date.day())
                         .arg(day.hours ? QStringLiteral(", ore notturne") : QString())
                         .arg(MissingText(*day.missing));
        }
        if (!hours.isEmpty()) out += QStringLiteral("\nPianeti\n") + hours;
        const QString properties = Table(almanac, AlmanacGrid::Proprieta, 4);
        if (!properties.isEmpty()) out += QStringLiteral("\nProprietà\n") + properties;
    }
    return out;
}

}  // namespace veltrano
