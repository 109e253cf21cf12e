// veltrano-almanac: the day almanac of the window, in a terminal.
#include <cstdio>
#include <string>

#include <QCoreApplication>
#include <QDateTime>

#include "app/cli/almanac_request.h"
#include "app/cli/almanac_run.h"
#include "app/cli/ics_report.h"
#include "app/cli/json_report.h"
#include "app/cli/now_report.h"
#include "app/cli/reports.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/text/error_text.h"
#include "app/engine/time/local_time.h"
#include "app/engine/time/now.h"
#include "app/engine/time/zone_rule.h"

namespace veltrano {
namespace {

constexpr int ExitFailed = 1;
constexpr int ExitBadArgument = 2;

constexpr char Prefix[] = "veltrano-almanac: ";

void Print(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

void Print(std::FILE* stream, const QString& text)
{
    Print(stream, text.toStdString());
}

void Complain(const QString& message)
{
    Print(stderr, Prefix + ErrorBoxText(message) + u'\n');
}

// The object printed on standard output, with --json, instead of the almanac.
void PrintJsonError(const QString& message, const QString& file = QString(), int line = 0)
{
    JsonWriter writer;
    JsonError(writer, message, file, line);
    Print(stdout, writer.Text());
}

int HourNow(const AlmanacRequest& request, AlmanacRun& run, const LocaleFormats& formats,
            const ChosenZoneSource& zone)
{
    const astro::TDateTime instant = request.at ? UniversalInstant(*request.at, zone) : UniversalNow();
    HoursNow now;
    try {
        now = FindHoursNow(run, instant, zone);
    } catch (const std::exception& e) {
        // An instant the checks let through whose hours cannot be computed.
        const QString message = ErrorBoxText(QString::fromUtf8(e.what()));
        if (request.json) PrintJsonError(message);
        Complain(message);
        return ExitFailed;
    }
    if (request.json) {
        JsonWriter json;
        NowJson(json, request, now, zone);
        Print(stdout, json.Text());
    } else {
        Print(stdout, NowText(request, now, formats, zone));
    }
    return EXIT_SUCCESS;
}

// The days of the request one after the other, in the form asked; the first
// day that fails ends the run after its values are printed.
int Days(const AlmanacRequest& request, AlmanacRun& run, const LocaleFormats& formats,
         const ChosenZoneSource& zone)
{
    // The text shows the week's grid, and beside it the days that have no hours.
    const AlmanacRun::Extras extras{request.week && !request.json && !request.ics,
                                    request.week && !request.ics};
    JsonWriter json;
    JsonReport jsonReport(request, zone);
    IcsReport ics(request, zone, UniversalNow());
    const bool array = request.json && request.daysGiven;
    if (array) json.BeginArray();
    QString error;
    for (int i = 0; i < request.days && error.isEmpty(); ++i) {
        const CollectedAlmanac day = run.Day(request.date.addDays(i), extras);
        error = day.error;
        if (request.json) {
            jsonReport.Day(json, day);
            Print(stdout, json.Take());
        } else if (request.ics) {
            if (error.isEmpty()) ics.Day(day, run);
        } else {
            Print(stdout, (i > 0 ? QStringLiteral("\n") : QString()) + TextReport(request, day, formats));
        }
    }
    if (array) json.EndArray();
    if (request.json) Print(stdout, json.Take());
    if (request.ics && error.isEmpty()) Print(stdout, ics.Finish());
    if (error.isEmpty()) return EXIT_SUCCESS;
    std::fflush(stdout);
    Complain(error);
    return ExitFailed;
}

int Run(const QCoreApplication& app)
{
    // The computer's zone is read once: a run is over long before it could change.
    const FixedZoneRuleSource computers(SystemZoneRuleSource().ReadRule());
    ChosenZoneSource zone(computers);
    AlmanacRequest request;
    bool json = false;
    try {
        request = ReadAlmanacRequest(app, zone, json);
    } catch (const BadArgument& e) {
        const QString message = ErrorBoxText(QString::fromUtf8(e.what()));
        if (json) PrintJsonError(message);
        Complain(message);
        Print(stderr, QStringLiteral("Try '%1 --help' for the options.\n").arg(app.applicationName()));
        return ExitBadArgument;
    } catch (const StoredFileError& e) {
        const QString message = ErrorBoxText(QString::fromUtf8(e.what()));
        if (json) PrintJsonError(message, e.file, e.line);
        Complain(e.line > 0 ? QStringLiteral("%1:%2: %3").arg(e.file).arg(e.line).arg(message)
                            : QStringLiteral("%1: %2").arg(e.file, message));
        return ExitFailed;
    }

    const LocaleFormats formats = LocaleFormats::FromSystem();
    AlmanacRun run(request.site, formats, zone);
    return request.now ? HourNow(request, run, formats, zone) : Days(request, run, formats, zone);
}

}  // namespace
}  // namespace veltrano

int main(int argc, char* argv[])
{
    veltrano::UniversalTimeWhenTzNamesNoFile();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veltrano-almanac"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRANO_VERSION));
    try {
        return veltrano::Run(app);
    } catch (const std::exception& e) {
        // A value that cannot be shown (an instant beyond the calendar).
        std::fflush(stdout);
        veltrano::Complain(QString::fromUtf8(e.what()));
        return veltrano::ExitFailed;
    }
}
