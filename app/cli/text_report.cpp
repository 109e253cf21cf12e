#include <algorithm>
#include <utility>
#include <vector>

#include <QStringList>

#include "app/engine/text/formatted_text.h"
#include "app/cli/reports.h"
#include "app/engine/almanac/planetary_tables.h"
#include "app/engine/text/value_table.h"
#include "app/engine/text/decimal_degrees.h"
#include "app/engine/text/missing_text.h"
#include "app/engine/text/twilight_events.h"
#include "app/engine/time/date_time_fields.h"

namespace veltrano {

namespace {

// An angle text without its sign, followed by the hemisphere's letter.
QString HemisphereText(const QString& angleText, bool negative, QChar positive, QChar otherwise)
{
    QString unsigned_ = angleText;
    unsigned_.remove(u'-').remove(u'+');
    return unsigned_.trimmed() + u' ' + (negative ? otherwise : positive);
}

// A caption and its value's text.
using Row = std::pair<QString, QString>;

QString CaptionText(DayValue value)
{
    return Caption(value) + u':';
}

// The rows of the group's values that were computed, in the table's order:
// the value, or "—" and why it does not exist that day.
std::vector<Row> ValueRows(TextGroup group, const DayTexts& texts)
{
    std::vector<Row> rows;
    for (const ValueDescription& row : DayValues) {
        if (row.text != group) continue;
        const ShownValue& shown = texts[row.value];
        if (shown.missing)
            rows.emplace_back(CaptionText(row.value), MissingText(*shown.missing));
        else if (shown.text)
            rows.emplace_back(CaptionText(row.value), *shown.text);
    }
    return rows;
}

// The day's other sunrise and sunset, on days that have one.
std::vector<Row> OtherCrossingRows(const DayTexts& texts)
{
    std::vector<Row> rows;
    for (const auto& [rising, times] : {std::pair{true, &texts.otherRises}, std::pair{false, &texts.otherSets}})
        if (!times->empty())
            rows.emplace_back(OtherCrossingCaption(rising) + u':',
                              QStringList(times->begin(), times->end()).join(u", "));
    return rows;
}

// The twilights' rows, when they were computed.
std::vector<Row> TwilightRows(const CollectedAlmanac& almanac)
{
    std::vector<Row> rows;
    const std::optional<Twilights>& twilights = almanac.record.twilights;
    if (!twilights || !almanac.texts.twilights) return rows;
    for (std::size_t i = 0; i < TwilightEvents.size(); ++i) {
        const DayEvent& event = EventOf(*twilights, TwilightEvents[i]);
        const int depth = ((*twilights).*TwilightEvents[i].twilight).depthDegrees;
        rows.emplace_back(QString::fromUtf8(TwilightEvents[i].name) + u':',
                          event.missing ? MarkedMissing(TwilightMissingText(*event.missing, depth))
                                        : (*almanac.texts.twilights)[i]);
    }
    return rows;
}

// The widest caption of a group, whether or not its value was computed: the
// columns stay where they are on every day.
qsizetype CaptionWidth(TextGroup group)
{
    qsizetype width = 0;
    for (const ValueDescription& row : DayValues)
        if (row.text == group) width = std::max(width, CaptionText(row.value).size());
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
// first column to the right when numbered; rows with no value beside their
// caption are left out.
QString Table(const TextGrid& grid, bool numbered)
{
    std::vector<qsizetype> widths(static_cast<std::size_t>(grid.Columns()));
    for (int c = 0; c < grid.Columns(); ++c)
        for (int r = 0; r < grid.Rows(); ++r)
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], grid.Cell(c, r).size());
    QString out;
    for (int r = 0; r < grid.Rows(); ++r) {
        QString line;
        bool written = false;
        for (int c = 0; c < grid.Columns(); ++c) {
            const QString& text = grid.Cell(c, r);
            const qsizetype width = widths[static_cast<std::size_t>(c)];
            written = written || (c > 0 && !text.isEmpty());
            line += QStringLiteral("  ") +
                    (c == 0 && numbered ? text.rightJustified(width) : text.leftJustified(width));
        }
        while (line.endsWith(u' ')) line.chop(1);
        if (written) out += line + u'\n';
    }
    return out;
}

}  // namespace

QString MissingText(MissingReason reason)
{
    return MarkedMissing(MissingReasonText(reason));
}

QString SiteLine(const AlmanacRequest& request)
{
    const astro::Extended eastLongitude = request.site.EastLongitude();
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

    const DayTexts& texts = almanac.texts;
    const std::vector<Row> moon = ValueRows(TextGroup::Moon, texts);
    std::vector<Row> sun = ValueRows(TextGroup::SunEvents, texts);
    for (const std::vector<Row>& more :
         {OtherCrossingRows(texts), TwilightRows(almanac), ValueRows(TextGroup::SunLengths, texts)})
        sun.insert(sun.end(), more.begin(), more.end());
    const qsizetype width = std::max({CaptionWidth(TextGroup::Moon), CaptionWidth(TextGroup::SunEvents),
                                      TwilightCaptionWidth(), CaptionWidth(TextGroup::SunLengths)});
    const QString calendar = Group(QStringLiteral("  "), QStringLiteral("Luna"), moon, width) +
                             Group(QStringLiteral("  "), QStringLiteral("Sole"), sun, width);
    if (!calendar.isEmpty()) out += QStringLiteral("\nCalendario\n") + calendar;
    const QString seasons = Group(QString(), QStringLiteral("Stagioni"), ValueRows(TextGroup::Seasons, texts),
                                  CaptionWidth(TextGroup::Seasons));
    if (!seasons.isEmpty()) out += u'\n' + seasons;

    if (request.week) {
        QString hours = almanac.hoursGrid ? Table(*almanac.hoursGrid, true) : QString();
        if (almanac.week) {
            for (const DayHours& day : almanac.week->days) {
                if (!day.missing) continue;
                // A day with its day hours alone lacks those of its night.
                hours += QStringLiteral("  %1 %2%3: %4\n")
                             .arg(QString::fromLatin1(DayNames[static_cast<std::size_t>(day.date.dayOfWeek() - 1)]))
                             .arg(day.date.day())
                             .arg(day.hours ? QStringLiteral(", ore notturne") : QString())
                             .arg(MissingText(*day.missing));
            }
        }
        if (!hours.isEmpty()) out += QStringLiteral("\nPianeti\n") + hours;
        const QString properties = almanac.propertiesGrid ? Table(*almanac.propertiesGrid, false) : QString();
        if (!properties.isEmpty()) out += QStringLiteral("\nProprietà\n") + properties;
    }
    return out;
}

}  // namespace veltrano
