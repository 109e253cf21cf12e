// The hour now in the window (title, marked cell, today's heading), against
// the command line's `--now --at` for the same site, zone and instant, and
// its moves at the boundaries without waiting for them.

#include <cmath>

#include <QAction>
#include <QCalendarWidget>
#include <QDateTime>
#include <QJsonDocument>
#include <QLineEdit>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTime>
#include <QTimeZone>

#include "app/engine/time/date_time_fields.h"
#include "app/window/services/hour_now_watch.h"
#include "app/window/services/hour_tray.h"
#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

astro::TDateTime FromIso(const QString& iso)
{
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODateWithMs);
    EXPECT_TRUE(t.isValid()) << iso.toStdString();
    return DateToDateTime(QDate(1970, 1, 1)) + t.toMSecsSinceEpoch() / 86400000.0;
}

QString ToIso(astro::TDateTime universal)
{
    const qint64 ms = std::llround((universal - DateToDateTime(QDate(1970, 1, 1))) * 86400000.0);
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

// What the command line says is in force at the instant.
QJsonObject CliNow(const QString& at, const QString& lat, const QString& lon)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Rome"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(ALMANAC_CLI),
              {QStringLiteral("--now"), QStringLiteral("--at"), at, QStringLiteral("--lat"), lat,
               QStringLiteral("--lon"), lon, QStringLiteral("--json")});
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

// The title the command line's answer calls for, articles written out here.
QString ExpectedTitle(const QJsonObject& now)
{
    if (now.value(QStringLiteral("current")).isNull()) return QStringLiteral("Veltrano");
    const QJsonObject current = now.value(QStringLiteral("current")).toObject();
    const QString planet = current.value(QStringLiteral("planet")).toString();
    const QString name = planet == QStringLiteral("Sole")   ? QStringLiteral("ora del Sole")
                         : planet == QStringLiteral("Luna") ? QStringLiteral("ora della Luna")
                                                            : QStringLiteral("ora di ") + planet;
    // The end on the local clock, rounded to the minute (halves to even) as
    // the week's table rounds the next hour's start.
    const QString endLocal = current.value(QStringLiteral("end")).toObject().value(QStringLiteral("local")).toString();
    const QTime end = QTime::fromString(endLocal.mid(11, 12), QStringLiteral("HH:mm:ss.zzz"));
    const int minutes = static_cast<int>(std::nearbyint(end.msecsSinceStartOfDay() / 60000.0)) % 1440;
    return QStringLiteral("Veltrano — %1 fino alle %2")
        .arg(name, QTime(minutes / 60, minutes % 60).toString(QStringLiteral("HH:mm")));
}

class HourNowTest : public WindowTest {
protected:
    // The window started with its clock at the instant, on the local date of
    // the instant (the week shown holds it).
    TForm1& StartAt(const QString& at)
    {
        instant_ = FromIso(at);
        now_ = [this] { return running_ ? instant_ + running_->elapsed() / 86400000.0 : instant_; };
        today_ = QDateTime::fromString(at, Qt::ISODateWithMs).toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Rome"))).date();
        return Start();
    }

    // The window agrees with the command line at the watch's instant.
    void ExpectAsCli(const QString& lat = QStringLiteral("+41:48:00"),
                     const QString& lon = QStringLiteral("+12:36:00"))
    {
        const QString at = ToIso(instant_);
        SCOPED_TRACE(at.toStdString());
        const QJsonObject cli = CliNow(at, lat, lon);
        TForm1& form = *form_;
        EXPECT_EQ(form.windowTitle(), ExpectedTitle(cli));
        const QDate shown = form.Calendar->MonthCalendar1->selectedDate();
        const QDate monday = shown.addDays(1 - shown.dayOfWeek());
        const QDate today = QDate::fromString(
            cli.value(QStringLiteral("instant")).toObject().value(QStringLiteral("local")).toString().left(10),
            Qt::ISODate);
        EXPECT_EQ(form.Planets->TodayColumn(), monday.daysTo(today) + 1);
        if (cli.value(QStringLiteral("current")).isNull()) {
            EXPECT_FALSE(form.Planets->HourNowCell());
            return;
        }
        const QJsonObject current = cli.value(QStringLiteral("current")).toObject();
        const QDate date = QDate::fromString(current.value(QStringLiteral("date")).toString(), Qt::ISODate);
        ASSERT_TRUE(form.Planets->HourNowCell());
        EXPECT_EQ(form.Planets->HourNowCell()->Column, monday.daysTo(date) + 1);
        EXPECT_EQ(form.Planets->HourNowCell()->Row, current.value(QStringLiteral("number")).toInt());
        // The watch wakes at the end of the hour, or at midnight before it.
        const astro::TDateTime end =
            FromIso(current.value(QStringLiteral("end")).toObject().value(QStringLiteral("utc")).toString());
        ASSERT_TRUE(form.HourNow->NextWakeUp());
        EXPECT_LE(*form.HourNow->NextWakeUp(), end + 0.5 / 86400000);
    }

    void RunFrom(astro::TDateTime start)
    {
        instant_ = start;
        running_.emplace();
        running_->start();
    }

    astro::TDateTime instant_ = 0;
    std::optional<QElapsedTimer> running_;
};

// The notices, on a bus of their own.
class HourNoticeTest : public HourNowTest {};

// Inside an hour, around sunrise and midnight, and on the nights the clocks
// change in Rome.
TEST_F(HourNowTest, TitleAndMarkAreTheCommandLines)
{
    for (const char* at : {"2024-03-13T10:00:00.000Z", "2024-03-13T05:00:00.000Z", "2024-03-13T06:00:00.000Z",
                           "2024-03-13T22:59:59.000Z", "2024-03-13T23:00:00.000Z", "2023-03-26T00:30:00.000Z",
                           "2023-03-26T01:00:00.000Z", "2023-03-26T01:30:00.000Z", "2023-10-29T00:30:00.000Z",
                           "2023-10-29T01:00:00.000Z", "2023-10-29T01:30:00.000Z"}) {
        StartAt(QString::fromLatin1(at));
        ExpectAsCli();
    }
}

// At the start of an hour, a millisecond before its end and at its end (the
// next hour's start), reached by moving the clock to the watch's wake-up.
TEST_F(HourNowTest, MovesAtEachBoundaryWithoutAClick)
{
    TForm1& form = StartAt(QStringLiteral("2024-03-13T05:00:00.000Z"));  // the night before sunrise
    QSignalSpy began(form.HourNow, &HourNowWatch::HourBegan);
    ExpectAsCli();
    for (int boundary = 0; boundary < 4; ++boundary) {
        ASSERT_TRUE(form.HourNow->NextWakeUp());
        const astro::TDateTime wake = *form.HourNow->NextWakeUp();
        instant_ = wake - 1 / 86400000.0;
        form.HourNow->Update();
        ExpectAsCli();
        instant_ = wake;
        form.HourNow->Update();  // what the timer does at its time
        ExpectAsCli();
    }
    EXPECT_EQ(began.count(), 4);
    EXPECT_TRUE(Errors().isEmpty());
}

// The end in the title is the next hour's start in the week's table, to the
// minute: in Rome on 13 March 2024 the fourth hour ends at 10:20:40, which
// the table shows as 10:21 (the title read 10:20), and the third at 09:21:30,
// which it rounds to the even 09:22. Every hour of the day but the last,
// whose end is the next day's first start.
TEST_F(HourNowTest, TitleReadsTheMinuteOfTheNextCell)
{
    TForm1& form = StartAt(QStringLiteral("2024-03-13T05:00:00.000Z"));  // the night before sunrise
    for (int boundary = 0; boundary < 24; ++boundary) {
        instant_ = *form.HourNow->NextWakeUp();
        form.HourNow->Update();
        ASSERT_TRUE(form.Planets->HourNowCell());
        const int row = form.Planets->HourNowCell()->Row;
        if (row == 24) break;
        const QString next = form.Planets->Pianeti->Cell(form.Planets->HourNowCell()->Column, row + 1).left(5);
        EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral(" fino alle ") + next))
            << form.windowTitle().toStdString() << " before " << next.toStdString();
    }
}

// Midnight moves today's heading; the night's hour stays in its day's column.
TEST_F(HourNowTest, MidnightMovesTodaysHeading)
{
    TForm1& form = StartAt(QStringLiteral("2024-03-13T22:30:00.000Z"));
    ExpectAsCli();
    const int column = form.Planets->HourNowCell()->Column;
    while (form.Planets->TodayColumn() == 3) {
        instant_ = *form.HourNow->NextWakeUp();
        form.HourNow->Update();
    }
    EXPECT_EQ(ToIso(instant_), "2024-03-13T23:00:00.000Z");
    ExpectAsCli();
    EXPECT_EQ(form.Planets->TodayColumn(), 4);
    EXPECT_EQ(form.Planets->HourNowCell()->Column, column);
}

// A week that does not hold the present shows no mark; the title still
// tells the hour now.
TEST_F(HourNowTest, AnotherWeekHasNoMark)
{
    TForm1& form = StartAt(QStringLiteral("2024-03-13T10:00:00.000Z"));
    form.Calendar->MonthCalendar1->setSelectedDate(QDate(2024, 3, 20));
    EXPECT_FALSE(form.Planets->HourNowCell());
    EXPECT_EQ(form.Planets->TodayColumn(), 0);
    EXPECT_EQ(form.windowTitle(), ExpectedTitle(CliNow(ToIso(instant_), QStringLiteral("+41:48:00"),
                                                       QStringLiteral("+12:36:00"))));
}

// Where the Sun does not set there is no hour: "Veltrano", and why.
TEST_F(HourNowTest, NoHourAtMidnightSun)
{
    WriteFile("veltrano.ini", "+69:39:00\r\n+18:57:00\r\n");
    TForm1& form = StartAt(QStringLiteral("2024-06-20T10:00:00.000Z"));
    ExpectAsCli(QStringLiteral("+69:39:00"), QStringLiteral("+18:57:00"));
    EXPECT_EQ(form.windowTitle(), "Veltrano");
    EXPECT_EQ(form.PageControl1->tabToolTip(form.PageControl1->indexOf(form.Planets)),
              "Nessuna ora planetaria: sempre sopra l'orizzonte");
}

// The notices' choice is the settings file's third line; the first two keep
// their meaning, and a file without it has the notices off.
TEST_F(HourNowTest, NoticesChoiceIsTheSettingsThirdLine)
{
    WriteFile("veltrano.ini", "+45:28:00\r\n+09:11:00\r\n");
    TForm1& form = StartAt(QStringLiteral("2024-03-13T10:00:00.000Z"));
    EXPECT_FALSE(form.HourNotices());
    form.SetHourNotices(true);
    EXPECT_TRUE(form.FormClose());
    EXPECT_EQ(ReadFile("veltrano.ini"), "+45:28:00\r\n+09:11:00\r\navvisi=1\r\n");
    TForm1& again = StartAt(QStringLiteral("2024-03-13T10:00:00.000Z"));
    EXPECT_TRUE(again.HourNotices());
    EXPECT_EQ(again.Settings->Edit1->text(), "+45:28:00");
    EXPECT_EQ(again.Settings->Edit2->text(), "+09:11:00");
    again.SetHourNotices(false);
    EXPECT_TRUE(again.FormClose());
    EXPECT_EQ(ReadFile("veltrano.ini"), "+45:28:00\r\n+09:11:00\r\n");
}

// The lines the notification service of the bus test received.
QStringList Notices()
{
    QFile file(qEnvironmentVariable("NOTICES_FILE"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// On a private session bus with a notification service of the test's own:
// the real timer fires at the hour's start and the notice says the hour,
// as the command line names it, with the window hidden.
TEST_F(HourNoticeTest, NoticeAtTheStartOfAnHourOnTheSessionBus)
{
    if (qEnvironmentVariableIsEmpty("NOTICES_FILE")) GTEST_SKIP() << "runs on its own bus (HourNotice.OnSessionBus)";
    WriteFile("veltrano.ini", "+41:48:00\r\n+12:36:00\r\navvisi=1\r\n");
    TForm1& form = StartAt(QStringLiteral("2024-03-13T10:00:00.000Z"));
    const astro::TDateTime boundary = *form.HourNow->NextWakeUp();
    // The clock now runs, two seconds before the boundary.
    RunFrom(boundary - 2 / 86400.0);
    form.HourNow->Update();  // looks again with the running clock
    form.hide();
    const qsizetype heard = Notices().size();  // what earlier tests sent
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notices().size() > heard; }, 10000));
    const QJsonObject cli = CliNow(ToIso(boundary), QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00"));
    const QString title = ExpectedTitle(cli);  // "Veltrano — ora di Marte fino alle 14:23"
    const qsizetype dash = title.indexOf(QStringLiteral(" — ")) + 3;
    QString notice = title.mid(dash).replace(QStringLiteral(" fino"), QStringLiteral(", fino"));
    notice[0] = notice[0].toUpper();
    ASSERT_EQ(Notices().size(), heard + 1);
    EXPECT_EQ(Notices().last(), QStringLiteral("Veltrano\t") + notice + QStringLiteral("\t"));
    EXPECT_EQ(form.windowTitle(), title);
}

// With the notices off, the service hears nothing. What it heard is read
// once the notice of a later hour, with the notices on again, has come: the
// bus keeps a sender's messages in order, so a notice of the first hour
// would have come before it.
TEST_F(HourNoticeTest, NoNoticeWhenOff)
{
    if (qEnvironmentVariableIsEmpty("NOTICES_FILE")) GTEST_SKIP() << "runs on its own bus (HourNotice.OnSessionBus)";
    TForm1& form = StartAt(QStringLiteral("2024-03-13T10:00:00.000Z"));
    const astro::TDateTime boundary = *form.HourNow->NextWakeUp();
    RunFrom(boundary - 1 / 86400.0);
    form.HourNow->Update();
    const QString before = form.windowTitle();
    const qsizetype heard = Notices().size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowTitle() != before; }, 10000));

    form.SetHourNotices(true);
    const astro::TDateTime next = *form.HourNow->NextWakeUp();
    RunFrom(next - 1 / 86400.0);
    form.HourNow->Update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notices().size() > heard; }, 10000));
    ASSERT_EQ(Notices().size(), heard + 1);  // the later hour's alone
    const QString title = ExpectedTitle(CliNow(ToIso(next), QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00")));
    const QString hour = title.mid(title.indexOf(QStringLiteral(" — ")) + 3).section(u' ', 0, 2);  // "ora di Marte"
    EXPECT_TRUE(Notices().last().contains(hour, Qt::CaseInsensitive)) << Notices().last().toStdString();
}

// The tray's menu and icon, as the window makes them where the desktop has
// a tray (the headless screen has none, so the test makes one itself).
TEST_F(HourNowTest, TrayMenuAndMoon)
{
    TForm1& form = StartAt(QStringLiteral("2024-03-13T10:00:00.000Z"));
    HourTray tray(&form, true);
    EXPECT_EQ(tray.ShowAction->text(), "Mostra Veltrano");
    EXPECT_EQ(tray.NoticesAction->text(), "Avvisami all'inizio di ogni ora");
    EXPECT_TRUE(tray.NoticesAction->isCheckable());
    EXPECT_TRUE(tray.NoticesAction->isChecked());
    EXPECT_EQ(tray.QuitAction->text(), "Esci");
    tray.Show(QDate(2024, 3, 13), FromIso(QStringLiteral("2024-03-13T11:00:00.000Z")),
              QStringLiteral("Ora di Marte, fino alle 11:45"));
    EXPECT_EQ(tray.Icon()->toolTip(), "Ora di Marte, fino alle 11:45");
    EXPECT_FALSE(tray.Icon()->icon().isNull());
    form.hide();
    tray.ShowAction->trigger();
    EXPECT_TRUE(form.isVisible());
    QSignalSpy toggled(&tray, &HourTray::NoticesToggled);
    tray.NoticesAction->trigger();
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.first().first().toBool(), false);
}

}  // namespace
}  // namespace veltrano::testing
