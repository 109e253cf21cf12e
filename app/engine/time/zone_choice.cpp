/*
 * Carries the user's choice of zone from a settings line to a readable rule and the Italian text
 * shown about it. ZoneChoiceFromLine parses the choice, ResolveZone turns it into a ZoneInUse, and
 * ChosenZoneSource serves the rule for that. An empty name in ZoneInUse stands for the computer's
 * zone.
 */
#include "app/engine/time/zone_choice.h"

#include <QFileInfo>

namespace veltrano {

namespace {

constexpr QLatin1StringView ZoneKey("fuso=");
constexpr QLatin1StringView SystemValue("sistema");

// The file of a zone's name in the database, links followed.
QString ZoneFile(const QString& name)
{
    return QFileInfo(QStringLiteral("/usr/share/zoneinfo/") + name).canonicalFilePath();
}

}  // namespace

QString ZoneChoiceLine(const ZoneChoice& choice)
{
    switch (choice.kind) {
    case ZoneChoice::Kind::Place: return {};
    case ZoneChoice::Kind::System: return ZoneKey + SystemValue;
    case ZoneChoice::Kind::Named: break;
    }
    return ZoneKey + choice.name;
}

std::optional<ZoneChoice> ZoneChoiceFromLine(const QString& line)
{
    if (!line.startsWith(ZoneKey)) return std::nullopt;
    const QString value = line.mid(ZoneKey.size()).trimmed();
    // A bare "fuso=" is the place's choice; nothing is returned only for a line without the key.
    if (value.isEmpty()) return ZoneChoice{};
    if (value == SystemValue) return ZoneChoice{ZoneChoice::Kind::System, {}};
    return ZoneChoice{ZoneChoice::Kind::Named, value};
}

ZoneInUse ResolveZone(const ZoneChoice& choice, const QString& placeName, const QString& placeZone)
{
    switch (choice.kind) {
    case ZoneChoice::Kind::Place:
        // A place without a zone leaves the switch for the default ZoneInUse, the computer's.
        if (placeZone.isEmpty()) break;
        return {placeZone, ZoneOrigin::Place, placeName};
    case ZoneChoice::Kind::System: break;
    case ZoneChoice::Kind::Named: return {choice.name, ZoneOrigin::Option, {}};
    }
    return {};
}

void ChosenZoneSource::Use(const ZoneInUse& zone)
{
    inUse_ = zone;
    named_.reset();
    // A named zone is looked up once, here; the computer's is read anew at each ReadRule.
    if (!zone.name.isEmpty()) named_ = ZoneRuleNamed(zone.name.toStdString());
}

std::optional<ZoneRule> ChosenZoneSource::ReadRule() const
{
    return inUse_.name.isEmpty() ? system_.ReadRule() : named_;
}

bool SameZone(const QString& a, const QString& b)
{
    if (a == b) return true;
    const QString file = ZoneFile(a);
    // A missing file has an empty canonical path: without the first test two unknown names would
    // count as one zone.
    return !file.isEmpty() && file == ZoneFile(b);
}

QString ZoneCaption(const ZoneInUse& zone, const QString& computersZone)
{
    if (zone.name.isEmpty() || SameZone(zone.name, computersZone)) return {};
    QString where = zone.placeName;
    // America/Argentina/Buenos_Aires gives "Buenos Aires".
    if (where.isEmpty()) where = zone.name.section(u'/', -1).replace(u'_', u' ');
    return QStringLiteral("ora di %1 (%2)").arg(where.replace(QChar::Nbsp, u' '), zone.name);
}

QString ZoneName(const ChosenZoneSource& zone)
{
    if (!zone.InUse().name.isEmpty()) return zone.InUse().name;
    if (const std::optional<ZoneRule> rule = zone.ReadRule()) return QString::fromUtf8(rule->Name());
    return qEnvironmentVariable("TZ");
}

QString UnknownZoneText(const ChosenZoneSource& zone)
{
    if (zone.ReadRule()) return {};
    return QStringLiteral("fuso orario %1 sconosciuto: ore in tempo universale").arg(ZoneName(zone));
}

QString ZoneNote(const ChosenZoneSource& zone)
{
    const QString unknown = UnknownZoneText(zone);
    if (!unknown.isEmpty()) return unknown;
    // A new source on which Use was never called has an empty name, so ZoneName gives the
    // computer's.
    return ZoneCaption(zone.InUse(), ZoneName(ChosenZoneSource(zone.System())));
}

}  // namespace veltrano
