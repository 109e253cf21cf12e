// A refresh as the user starts it: a click on the calendar, a keystroke in
// the latitude. Both must stay well within one frame (16 ms).

#include <memory>

#include <QCalendarWidget>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/window/services/error_reporter.h"
#include "app/window/form1.h"
#include "app/window/pages/calendar_page.h"
#include "app/window/pages/settings_page.h"

namespace {

class CountingReporter : public veltrano::ErrorReporter {
public:
    void ShowError(const QString&) override { ++errors; }
    int errors = 0;
};

// A started window in a folder of its own, on a fixed day and zone.
struct StartedWindow {
    StartedWindow()
    {
        veltrano::TForm1::Options options;
        options.programDir = folder.path() + QLatin1Char('/');
        options.errorReporter = &reporter;
        options.today = [] { return QDate(2024, 3, 13); };
        options.zone = &zone;
        form = std::make_unique<veltrano::TForm1>(options);
        QFile notes(folder.filePath(QStringLiteral("note.txt")));
        notes.open(QIODevice::WriteOnly);
        notes.close();
        form->FormCreate();
    }

    QTemporaryDir folder;
    CountingReporter reporter;
    veltrano::FixedZoneRuleSource zone{veltrano::ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3")};
    std::unique_ptr<veltrano::TForm1> form;
};

void BM_CalendarClickRefresh(benchmark::State& state)
{
    StartedWindow window;
    for (auto _ : state) window.form->MonthCalendar1Click();
    if (window.reporter.errors != 0) state.SkipWithError("the refresh failed");
}
BENCHMARK(BM_CalendarClickRefresh)->Unit(benchmark::kMillisecond);

// A click on the next day, each time a day not computed before: what the
// almanac remembers of the days around helps only as it does for a user
// stepping through the calendar.
void BM_CalendarClickOnTheNextDay(benchmark::State& state)
{
    StartedWindow window;
    QCalendarWidget* calendar = window.form->Calendar->MonthCalendar1;
    for (auto _ : state) calendar->setSelectedDate(calendar->selectedDate().addDays(1));
    if (window.reporter.errors != 0) state.SkipWithError("the refresh failed");
}
BENCHMARK(BM_CalendarClickOnTheNextDay)->Unit(benchmark::kMillisecond);

// The refresh and the repaint of the calendar page that shows it.
void BM_CalendarClickRefreshAndPaint(benchmark::State& state)
{
    StartedWindow window;
    window.form->PageControl1->setCurrentWidget(window.form->Calendar);
    window.form->show();
    for (auto _ : state) {
        window.form->MonthCalendar1Click();
        window.form->repaint();
    }
    if (window.reporter.errors != 0) state.SkipWithError("the refresh failed");
}
BENCHMARK(BM_CalendarClickRefreshAndPaint)->Unit(benchmark::kMillisecond);

// A key pressed in Edit1, up to the labels that show the new site: the last
// digit of the seconds is deleted and typed again, both valid angles.
void BM_LatitudeKeystroke(benchmark::State& state)
{
    StartedWindow window;
    QLineEdit* edit = window.form->Settings->Edit1;
    edit->setFocus();
    edit->end(false);
    bool erase = true;
    for (auto _ : state) {
        QTest::keyClick(edit, erase ? Qt::Key_Backspace : Qt::Key_0);
        erase = !erase;
    }
    if (window.reporter.errors != 0) state.SkipWithError("a keystroke failed");
}
BENCHMARK(BM_LatitudeKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
