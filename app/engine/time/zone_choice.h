#pragma once

#include <optional>

#include <QString>

#include "app/engine/time/zone_rule.h"

namespace veltrano {

// The zone the clock times are shown in, as the user chose it.
struct ZoneChoice {
    enum class Kind {
        Place,   // the zone of the place of the list, the computer's for typed coordinates
        System,  // the computer's
        Named,   // a zone of the database, by name
    };
    Kind kind = Kind::Place;
    QString name;  // Named only
    bool operator==(const ZoneChoice&) const = default;
};

// The settings file's line of a choice other than the place's, "fuso=sistema"
// or "fuso=Asia/Tokyo"; empty for the place's, which older files mean.
QString ZoneChoiceLine(const ZoneChoice& choice);
// The choice a settings line holds, or nothing when it holds none.
std::optional<ZoneChoice> ZoneChoiceFromLine(const QString& line);

// Where the zone in use came from.
enum class ZoneOrigin { Place, Option, System };

// The zone in use: its name (empty for the computer's) and origin.
struct ZoneInUse {
    QString name;
    ZoneOrigin origin = ZoneOrigin::System;
    QString placeName;  // the place whose zone it is, when it is a place's
};

// The zone a choice gives at a place of the list with its zone (placeZone,
// empty when the site is no place of the list or the line names no zone).
ZoneInUse ResolveZone(const ZoneChoice& choice, const QString& placeName, const QString& placeZone);

// The zone in use, read as the computer's is: a named zone, or the computer's.
class ChosenZoneSource : public ZoneRuleSource {
public:
    explicit ChosenZoneSource(const ZoneRuleSource& system) : system_(system) {}
    void Use(const ZoneInUse& zone);
    const ZoneInUse& InUse() const { return inUse_; }
    // The named zone, or nothing when its name names none; the computer's otherwise.
    std::optional<ZoneRule> ReadRule() const override;
    const ZoneRuleSource& System() const { return system_; }

private:
    const ZoneRuleSource& system_;
    ZoneInUse inUse_;
    std::optional<ZoneRule> named_;
};

// Whether two names give the same clock: the same name, or names of one
// zone of the database (Europe/Vatican is Europe/Rome).
bool SameZone(const QString& a, const QString& b);

// What the window and the reports say of the zone in use when it is not the
// computer's: "ora di Tokyo (Asia/Tokyo)", the place's name or the city of
// the zone's name; empty for the computer's zone.
QString ZoneCaption(const ZoneInUse& zone, const QString& computersZone);

// "fuso orario Europe/Roma sconosciuto: ore in tempo universale", when the
// zone in use cannot be read; empty when it can.
QString UnknownZoneText(const ChosenZoneSource& zone);

// The name of the zone the source reads, or the TZ value that names none.
QString ZoneName(const ChosenZoneSource& zone);

// What is to be said of the zone in use: UnknownZoneText when it cannot be
// read, else ZoneCaption against the computer's; empty when it is the computer's.
QString ZoneNote(const ChosenZoneSource& zone);

}  // namespace veltrano
