// The window on a real X server (Xvfb), driven as a user drives it: keys and
// clicks, the focus moving as it does on a desktop, the tray's menu of a real
// tray host. These tests run on the X11 platform only (see CMakeLists.txt);
// on the headless one they are skipped.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/gradient_strip.h"
#include "app/window/services/hour_tray.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class OnScreenTest : public WindowTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: ctest runs these on Xvfb (WindowOnScreen.*)";
        QFile shipped(QStringLiteral(PLACES_FILE));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        WriteFile("luoghi.ini", shipped.readAll());
    }

public:  // the cases' steps use them
    // Started, shown and active, as after a double click on its icon.
    TForm1& StartOnScreen()
    {
        form_.reset();
        TForm1& form = Start();
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // A click into the field puts the cursor at its end, as a user does
    // before typing.
    void ClickInto(QLineEdit* field)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QTest::keyClick(field, Qt::Key_End);
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    }

    // Everything in the field deleted, then each character typed.
    void Retype(QLineEdit* field, const QString& text)
    {
        ClickInto(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    void ChoosePlace(const QString& name)
    {
        QComboBox* list = form_->Settings->Luoghi;
        const int index = list->findText(name + QLatin1Char(' '), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << name.toStdString();
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
        // A release this soon after the click that opened the list is taken
        // for that click's own: a user's second click comes later.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        view->scrollTo(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(index, 0)).center());
        ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    }

    void ClickTab(QWidget* page)
    {
        QTabBar* tabs = form_->PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(form_->PageControl1->indexOf(page)).center());
        ASSERT_EQ(form_->PageControl1->currentWidget(), page);
    }

    // The first two lines of the settings file.
    QByteArray SavedSite() const
    {
        const QList<QByteArray> lines = ReadFile("veltrano.ini").split('\n');
        return lines.size() < 2 ? QByteArray("<none>") : lines[0] + '\n' + lines[1] + '\n';
    }
};

// ---- The site saved is the site committed -------------------------------

TEST_F(OnScreenTest, AnInvalidTextAtCloseSavesTheLastCommittedSite)
{
    struct Case {
        const char* what;
        std::function<void(OnScreenTest&, TForm1&)> steps;
        QByteArray saved;
    };
    const Case cases[] = {
        {"9 then 1: 9 was never committed",
         [](OnScreenTest& t, TForm1& f) { t.Retype(f.Settings->Edit1, QStringLiteral("91")); },
         "+41:48:00\r\n+12:36:00\r\n"},
        {"45:9 then 9",
         [](OnScreenTest& t, TForm1& f) { t.Retype(f.Settings->Edit1, QStringLiteral("45:99")); },
         "+41:48:00\r\n+12:36:00\r\n"},
        {"Enter commits 45:9",
         [](OnScreenTest& t, TForm1& f) {
             t.Retype(f.Settings->Edit1, QStringLiteral("45:9"));
             QTest::keyClick(f.Settings->Edit1, Qt::Key_Return);
             QTest::keyClicks(f.Settings->Edit1, QStringLiteral("9"));
         },
         "45:9\r\n+12:36:00\r\n"},
        {"leaving the field commits 45:9",
         [](OnScreenTest& t, TForm1& f) {
             t.Retype(f.Settings->Edit1, QStringLiteral("45:9"));
             t.ClickInto(f.Settings->Edit2);
             t.ClickInto(f.Settings->Edit1);
             QTest::keyClicks(f.Settings->Edit1, QStringLiteral("9"));
         },
         "45:9\r\n+12:36:00\r\n"},
        {"a place chosen is committed",
         [](OnScreenTest& t, TForm1& f) {
             t.ChoosePlace(QStringLiteral("Torino"));
             t.Retype(f.Settings->Edit2, QStringLiteral("7:4"));
             QTest::keyClicks(f.Settings->Edit2, QStringLiteral("x"));
         },
         "+45:04:14\r\n+07:41:13\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path("veltrano.ini"));
        TForm1& form = StartOnScreen();
        c.steps(*this, form);
        ASSERT_TRUE(form.close());
        EXPECT_EQ(SavedSite(), c.saved);
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    }

    // The texts of the start are committed too.
    WriteFile("veltrano.ini", "+60:10:00\r\n+24:56:00\r\n");
    TForm1& form = StartOnScreen();
    Retype(form.Settings->Edit1, QStringLiteral("6"));
    QTest::keyClicks(form.Settings->Edit1, QStringLiteral("0:99"));
    ASSERT_TRUE(form.close());
    EXPECT_EQ(SavedSite(), "+60:10:00\r\n+24:56:00\r\n");
}

TEST_F(OnScreenTest, EveryPageSaysWhichSiteItShowsWhileAFieldIsInvalid)
{
    TForm1& form = StartOnScreen();
    EXPECT_FALSE(form.ShownSite->isVisible());
    Retype(form.Settings->Edit1, QStringLiteral("9"));  // the pages follow: 9° N
    EXPECT_DOUBLE_EQ(static_cast<double>(form.CurrentSite().SiteLatitude), 9);
    EXPECT_FALSE(form.ShownSite->isVisible());
    QTest::keyClicks(form.Settings->Edit1, QStringLiteral("1"));  // 91: no place; the pages stay on 9° N
    const QString said = QStringLiteral("Le pagine mostrano +09:00:00 N, +12:36:00 E.");
    EXPECT_TRUE(form.Settings->CoordinateHint->Caption().endsWith(said)) << form.Settings->CoordinateHint->Caption().toStdString();
    for (int i = 0; i < form.PageControl1->count(); ++i) {
        QWidget* page = form.PageControl1->widget(i);
        ClickTab(page);
        EXPECT_TRUE(form.ShownSite->isVisible());
        EXPECT_EQ(form.ShownSite->Caption(), said);
        // Beside the tabs, wholly in the window.
        const QRect shown(form.ShownSite->mapTo(&form, QPoint(0, 0)), form.ShownSite->size());
        EXPECT_TRUE(form.rect().contains(shown));
        EXPECT_LE(form.ShownSite->sizeHint().width(), form.ShownSite->width());
    }
    if (form.devicePixelRatioF() == 1) SaveShot(form.Calendar, QStringLiteral("window_shown_site"));
    ClickTab(form.Settings);
    ClickInto(form.Settings->Edit1);
    QTest::keyClick(form.Settings->Edit1, Qt::Key_Backspace);  // 9 again: a site; nothing to say
    EXPECT_FALSE(form.ShownSite->isVisible());
    EXPECT_FALSE(form.Settings->CoordinateHint->isVisible());
}

// ---- Decimal degrees -------------------------------------------------------

TEST_F(OnScreenTest, DecimalDegreesAreTakenKeptAsTypedAndShownConverted)
{
    TForm1& form = StartOnScreen();
    Retype(form.Settings->Edit1, QStringLiteral("-33.8675"));
    Retype(form.Settings->Edit2, QStringLiteral("151.2"));
    EXPECT_FALSE(form.Settings->CoordinateHint->isVisible());
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    EXPECT_DOUBLE_EQ(static_cast<double>(form.CurrentSite().SiteLatitude), -33.8675);
    EXPECT_DOUBLE_EQ(static_cast<double>(form.CurrentSite().SiteLongitude), 360 - 151.2);
    ASSERT_TRUE(form.Settings->CoordinateConversion->isVisible());
    EXPECT_EQ(form.Settings->CoordinateConversion->Caption(),
              QString::fromUtf8("Latitudine -33.8675\u00B0 = -33:52:03\r\nLongitudine 151.2\u00B0 = +151:12:00"));
    EXPECT_LE(form.Settings->CoordinateConversion->geometry().bottom(), form.Settings->GradientSettings->y());
    if (form.devicePixelRatioF() == 1) SaveShot(form.Settings, QStringLiteral("window_decimal_degrees"));
    // A text that names no place goes under the conversion.
    Retype(form.Settings->Edit2, QStringLiteral("181.5"));
    ASSERT_TRUE(form.Settings->CoordinateHint->isVisible());
    EXPECT_EQ(form.Settings->CoordinateConversion->Caption(), QString::fromUtf8("Latitudine -33.8675\u00B0 = -33:52:03"));
    EXPECT_GT(form.Settings->CoordinateHint->y(), form.Settings->CoordinateConversion->geometry().bottom());
    EXPECT_LE(form.Settings->CoordinateHint->geometry().bottom(), form.Settings->GradientSettings->y());
    if (form.devicePixelRatioF() == 1) SaveShot(form.Settings, QStringLiteral("window_decimal_and_invalid"));
    Retype(form.Settings->Edit2, QStringLiteral("151.2"));
    ASSERT_TRUE(form.close());
    EXPECT_EQ(SavedSite(), "-33.8675\r\n151.2\r\n");

    // The command line reads the same file to the same site.
    const QString cli = Path("veltrano-almanac");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ALMANAC_CLI), cli));
    QFile(cli).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QProcess run;
    run.start(cli, {QStringLiteral("--date"), QStringLiteral("2024-03-13"), QStringLiteral("--json")});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QJsonObject site = QJsonDocument::fromJson(run.readAllStandardOutput()).object()[QStringLiteral("site")].toObject();
    EXPECT_EQ(site[QStringLiteral("latitude")].toDouble(), -33.8675);
    EXPECT_EQ(site[QStringLiteral("longitude")].toDouble(), 151.2);

    // And the next start shows them as typed.
    TForm1& again = StartOnScreen();
    EXPECT_EQ(again.Settings->Edit1->text(), "-33.8675");
    EXPECT_EQ(again.Settings->Edit2->text(), "151.2");
    EXPECT_DOUBLE_EQ(static_cast<double>(again.CurrentSite().SiteLatitude), -33.8675);
    EXPECT_TRUE(again.Settings->CoordinateConversion->isVisible());
}

// ---- The places box ----------------------------------------------------------

TEST_F(OnScreenTest, TheClosedPlacesBoxShowsTheNameAndTheWholeLineIsAtHand)
{
    TForm1& form = StartOnScreen();
    ChoosePlace(QStringLiteral("Roma"));
    const QString line = form.Settings->Luoghi->currentText();
    ASSERT_TRUE(line.startsWith(QLatin1String("Roma +"))) << line.toStdString();
    EXPECT_EQ(form.Settings->Luoghi->ShownText(), "Roma");
    EXPECT_EQ(form.Settings->Luoghi->toolTip(), line);
    // The closed box draws the name, not the line cut short: its picture is
    // that of a box whose only item is the name.
    ClickInto(form.Settings->Edit1);  // the focus elsewhere, as its frame is not compared
    QComboBox named;
    named.setStyleSheet(form.Settings->Luoghi->styleSheet());
    named.setPalette(form.Settings->Luoghi->palette());
    named.setFont(form.Settings->Luoghi->font());
    named.addItem(QStringLiteral("Roma"));
    named.setParent(form.Settings);
    named.setGeometry(form.Settings->Luoghi->geometry().translated(0, 200));
    named.show();
    QApplication::processEvents();
    EXPECT_EQ(form.Settings->Luoghi->grab().toImage(), named.grab().toImage());
    named.hide();
    // The open list shows whole lines, wide enough for the longest.
    QTest::mouseClick(form.Settings->Luoghi, Qt::LeftButton);
    QAbstractItemView* view = form.Settings->Luoghi->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    EXPECT_EQ(view->model()->index(form.Settings->Luoghi->currentIndex(), 0).data().toString(), line);
    EXPECT_GE(view->width(), view->fontMetrics().horizontalAdvance(line));
    if (form.devicePixelRatioF() == 1) SaveShot(form.Settings, QStringLiteral("window_places_open"));
    QTest::keyClick(view, Qt::Key_Escape);
}

// ---- The calendar from the keyboard --------------------------------------------

class CalendarKeysTest : public OnScreenTest {
protected:
    QToolButton* Button(const char* name) const
    {
        return form_->Calendar->MonthCalendar1->findChild<QToolButton*>(QLatin1String(name));
    }
    QTableView* Days() const { return form_->Calendar->MonthCalendar1->findChild<QTableView*>(); }

    // White pixels on the left edge of a control, as the window shows it.
    static int WhiteOnLeftEdge(QWidget* control)
    {
        const QImage shot = control->grab().toImage();
        int white = 0;
        for (int y = 0; y < shot.height(); ++y) white += (shot.pixel(0, y) & 0xFFFFFF) == 0xFFFFFF;
        return white;
    }
};

TEST_F(CalendarKeysTest, TabReachesEveryControlEachNamedAndShowingTheFocus)
{
    TForm1& form = StartOnScreen();
    ClickTab(form.Calendar);
    QTableView* days = Days();
    // A click on a day gives the days the focus.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                      days->visualRect(days->model()->index(3, 3)).center());
    ASSERT_TRUE(QTest::qWaitFor([days] { return days->hasFocus(); }));
    QWidget* const order[] = {Button("qt_calendar_prevmonth"), Button("qt_calendar_monthbutton"),
                              Button("qt_calendar_yearbutton"), Button("qt_calendar_nextmonth"), days};
    // The month as the calendar writes it, in the locale's language.
    const QString month = QStringLiteral("Mese: ") + qobject_cast<QToolButton*>(order[1])->text();
    const QString names[] = {"Mese precedente", month, "Anno: 2024", "Mese successivo", {}};
    EXPECT_GT(WhiteOnLeftEdge(days), days->height() / 2);
    // Back with Shift+Tab, then forward with Tab: every control, in the order seen.
    for (int i = 3; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        EXPECT_EQ(order[i]->accessibleName(), names[i]);
        EXPECT_GT(WhiteOnLeftEdge(order[i]), order[i]->height() / 2) << names[i].toStdString();
    }
    EXPECT_EQ(WhiteOnLeftEdge(days), 0);
    SaveShot(form.Calendar, QStringLiteral("window_calendar_focus"));
    for (int i = 1; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    // The arrows work from the keyboard: Space on the previous month.
    ForgetRefreshes();
    const QDate clicked = form.Calendar->MonthCalendar1->selectedDate();
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(order[0], Qt::Key_Space);
    EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), clicked.addMonths(-1));
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_EQ(order[1]->accessibleName(), QStringLiteral("Mese: ") + qobject_cast<QToolButton*>(order[1])->text());
}

TEST_F(CalendarKeysTest, KeysMoveTheDayAsInAnyCalendar)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QDate after;
    };
    const Case cases[] = {
        {Qt::Key_Right, {}, {2024, 3, 14}},        {Qt::Key_Left, {}, {2024, 3, 12}},
        {Qt::Key_Down, {}, {2024, 3, 20}},         {Qt::Key_Up, {}, {2024, 3, 6}},
        {Qt::Key_PageDown, {}, {2024, 4, 13}},     {Qt::Key_PageUp, {}, {2024, 2, 13}},
        {Qt::Key_Home, {}, {2024, 3, 1}},          {Qt::Key_End, {}, {2024, 3, 31}},
        {Qt::Key_PageDown, Qt::ControlModifier, {2025, 3, 13}},
        {Qt::Key_PageUp, Qt::ControlModifier, {2023, 3, 13}},
    };
    TForm1& form = StartOnScreen();
    ClickTab(form.Calendar);
    QTableView* days = Days();
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        form.Calendar->MonthCalendar1->setSelectedDate(today_);
        days->setFocus();
        ForgetRefreshes();
        QTest::keyClick(days, c.key, c.modifiers);
        EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), c.after);
        EXPECT_EQ(Refreshes(), 1);
        EXPECT_TRUE(days->hasFocus());
    }
}

// ---- The tray ----------------------------------------------------------------------

class TrayTest : public OnScreenTest {
protected:
    // The tray's menu opened with a right click on the icon, as a user does,
    // and the notices' item clicked.
    void ClickNoticesInTheTrayMenu(TForm1& form)
    {
        HourTray* tray = form.Tray();
        ASSERT_NE(tray, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([tray] { return tray->Icon()->isVisible() && tray->Icon()->geometry().isValid(); }));
        QWidget* iconWidget = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->inherits("QSystemTrayIconSys")) iconWidget = top;
            return iconWidget != nullptr;
        })) << "the icon is not embedded in the tray host";
        QTest::mouseClick(iconWidget, Qt::RightButton, {}, iconWidget->rect().center());
        QMenu* menu = tray->Icon()->contextMenu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(tray->NoticesAction).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }
};

TEST_F(TrayTest, TheNoticesItemShowsTheSettingInForceAlsoAfterARestart)
{
    if (!QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 5000))
        GTEST_SKIP() << "no tray host on this screen (ctest runs this with trayer: WindowOnScreen.Tray)";
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        TForm1& form = StartOnScreen();
        ASSERT_EQ(form.Tray()->NoticesAction->isChecked(), !on);
        ClickNoticesInTheTrayMenu(form);
        EXPECT_EQ(form.HourNotices(), on);
        EXPECT_EQ(form.Tray()->NoticesAction->isChecked(), on);
        ASSERT_TRUE(form.close());
        EXPECT_EQ(ReadFile("veltrano.ini").contains("avvisi=1"), on);
        // Started again: the item shows what the file holds.
        TForm1& again = StartOnScreen();
        EXPECT_EQ(again.HourNotices(), on);
        EXPECT_EQ(again.Tray()->NoticesAction->isChecked(), on);
        ASSERT_TRUE(again.close());
    }
}

// ---- The screen ----------------------------------------------------------------------

// Run on a screen of 1024×768 and, at scale 2, on one of 1400×1000, where the
// design's position would leave the window hanging off the screen.
TEST_F(OnScreenTest, TheWindowOpensWhollyOnItsScreen)
{
    TForm1& form = StartOnScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(form.frameGeometry()))
        << "window " << form.frameGeometry().x() << "," << form.frameGeometry().y() << " "
        << form.frameGeometry().width() << "x" << form.frameGeometry().height() << " on a screen of "
        << screen.width() << "x" << screen.height() << " at scale " << form.devicePixelRatioF();
    if (form.devicePixelRatioF() > 1) SaveShot(form.Settings, QStringLiteral("window_on_small_screen"));
}

// What readers are given of the pictures and decorations.
TEST_F(OnScreenTest, TheMoonIsAnImageAndTheSeasonsShadowsAreHidden)
{
    TForm1& form = StartOnScreen();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Calendar->Luna)->role(), QAccessible::Graphic);
    for (QWidget* shadow : std::initializer_list<QWidget*>{form.Seasons->inverno1, form.Seasons->Label20}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(shadow);
        EXPECT_TRUE(read->text(QAccessible::Name).isEmpty()) << read->text(QAccessible::Name).toStdString();
        EXPECT_TRUE(read->state().invisible);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Seasons->Label2)->text(QAccessible::Name), "Equinozio di Primavera");
}

}  // namespace
}  // namespace veltrano::testing
