// veltrano-almanac: the day almanac of the window, in a terminal.
#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QTextStream>

#include "app/cli/almanac_request.h"
#include "app/cli/collected_almanac.h"
#include "app/cli/reports.h"
#include "app/engine/almanac.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/error_text.h"

namespace veltrano {
namespace {

constexpr int ExitFailed = 1;
constexpr int ExitBadArgument = 2;

// The selected day's shared values: UpdateAlmanac leaves them when their
// steps ran, which marks show.
class SharedValuesWatch {
public:
    explicit SharedValuesWatch(Almanac& almanac) : almanac_(almanac)
    {
        almanac_.FirstHourStart = Unset;
        almanac_.DayHourMinutes = std::numeric_limits<double>::quiet_NaN();
        almanac_.NightHourMinutes = std::numeric_limits<double>::quiet_NaN();
    }
    void Collect(CollectedAlmanac& collected) const
    {
        if (almanac_.FirstHourStart.Hour != Unset.Hour) collected.FirstHourStart = almanac_.FirstHourStart;
        if (!std::isnan(almanac_.DayHourMinutes)) collected.DayHourMinutes = almanac_.DayHourMinutes;
        if (!std::isnan(almanac_.NightHourMinutes)) collected.NightHourMinutes = almanac_.NightHourMinutes;
    }

private:
    static constexpr HourMinute Unset{0xFFFF, 0xFFFF};
    Almanac& almanac_;
};

// The refresh of the window for the day: the almanac, then the week. An
// error propagates with everything written before it kept.
void Compute(const AlmanacRequest& request, Almanac& almanac, CollectedAlmanac& collected)
{
    const astro::TDateTime day = DateToDateTime(request.date);
    const SharedValuesWatch watch(almanac);
    try {
        almanac.UpdateAlmanac(true, day);
    } catch (...) {
        watch.Collect(collected);
        throw;
    }
    watch.Collect(collected);
    if (request.week) {
        almanac.FillProperties();
        almanac.FillPlanetaryHours(day);
    }
}

QString Message(const std::exception& e)
{
    return ErrorBoxText(QString::fromUtf8(e.what()));
}

int Run(const QCoreApplication& app, QTextStream& out, QTextStream& err)
{
    AlmanacRequest request;
    try {
        request = ReadAlmanacRequest(app);
    } catch (const BadArgument& e) {
        err << app.applicationName() << ": " << Message(e) << "\n"
            << "Try '" << app.applicationName() << " --help' for the options.\n";
        return ExitBadArgument;
    }

    const LocaleFormats formats = LocaleFormats::FromSystem();
    const SystemZoneRuleSource zone;
    CollectedAlmanac collected;
    Almanac almanac(collected, formats, zone);
    almanac.site = request.site;
    QString error;
    try {
        Compute(request, almanac, collected);
    } catch (const std::exception& e) {
        error = Message(e);
    }

    out << (request.json ? JsonReport(request, collected, zone, error)
                         : TextReport(request, collected, formats));
    out.flush();
    if (error.isEmpty()) return EXIT_SUCCESS;
    err << error << "\n";
    return ExitFailed;
}

}  // namespace
}  // namespace veltrano

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veltrano-almanac"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRANO_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        return veltrano::Run(app, out, err);
    } catch (const std::exception& e) {
        // A stored file that cannot be read, or a text that cannot be shown.
        out.flush();
        err << veltrano::Message(e) << "\n";
        return veltrano::ExitFailed;
    }
}
