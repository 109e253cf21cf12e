#pragma once

#include <optional>
#include <stdexcept>

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include "app/engine/almanac/site.h"
#include "app/engine/time/zone_choice.h"
#include "app/engine/time/zone_rule.h"
#include "astro/errors.h"
#include "astro/types.h"

namespace veltrano {

// A command line that cannot be carried out as given (exit status 2).
class BadArgument : public std::runtime_error {
public:
    explicit BadArgument(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A stored file that cannot be read, or a text in it that is not an angle
// (exit status 1). The line is 0 when the fault is not one line's.
class StoredFileError : public astro::Exception {
public:
    StoredFileError(const QString& file, int line, const QString& message)
        : Exception(message.toStdString()), file(file), line(line)
    {
    }
    QString file;
    int line = 0;
};

// What the command line asks for, with the site resolved.
struct AlmanacRequest {
    QDate date;
    int days = 1;
    bool daysGiven = false;  // --days: the JSON is an array even of one day
    QString latitudeText;
    QString longitudeText;
    Site site;
    bool week = false;
    bool json = false;
    bool ics = false;
    bool icsSun = false;
    bool icsTwilight = false;
    bool icsHours = false;
    bool now = false;
    // The instant of --now when given: universal, or a reading of the zone's clock.
    struct Instant {
        astro::TDateTime value = 0;
        bool local = false;
    };
    std::optional<Instant> at;
    // The zone of the clock times, and what the reports say of it: where it
    // is not the computer's, or cannot be read (empty otherwise).
    ZoneInUse zone;
    QString zoneNote;
};

// The most days one run computes.
inline constexpr int MaxDays = 36525;

// The instant of --at as universal time, read on the zone's clock when local.
astro::TDateTime UniversalInstant(const AlmanacRequest::Instant& instant, const ZoneRuleSource& zone);

// Parses the arguments (--help and --version print and exit) and sets the
// zone in use: --zone, else the place's for --place, the computer's for
// --lat and --lon, and without them the one the window saved; that zone reads
// the instant of --at. Raises BadArgument for a bad argument and
// StoredFileError for a stored file that cannot be read or holds a bad angle;
// --json is known by then (jsonAsked).
AlmanacRequest ReadAlmanacRequest(const QCoreApplication& app, ChosenZoneSource& zone, bool& jsonAsked);

}  // namespace veltrano
