// The handlers: places, typed coordinates, calendar clicks, the week, and the
// errors they show.

#include <tuple>

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

// Counts work through the fixture's refresh list, which gains a site each time the moon picture is
// rebuilt. A test therefore clears that list after start-up, before the action it measures, or the
// refreshes of the start itself would be counted.
class EventsTest : public WindowTest {
protected:
    TForm1& StartWithPlaces()
    {
        // The file is written before Start() so that it exists when the window is built. The names
        // with no-break spaces stay one word, whereas the ordinary blank in "San Marino" splits
        // the name. The second place has the coordinates the window starts with, which lets a test
        // choose a place that alters nothing.
        WriteFile("luoghi.ini",
                  "Roma +41:54:00,+12:29:00\r\n"
                  "Citt\xC3\xA0\xC2\xA0" "di\xC2\xA0progetto +41:48:00,+12:36:00\r\n"  // UTF-8, no-break spaces
                  "Pi\xC3\xB9\xC2\xA0" "a\xC2\xA0ovest +41:48:00,+9:00:00\r\n"
                  "Senzavirgola +41:00:00\r\n"
                  "San Marino +43:56:00,+12:27:00\r\n"
                  "\r\n");
        TForm1& form = Start();
        ForgetRefreshes();
        return form;
    }

    // The user picks the item that begins with `start`.
    void Choose(const QString& start)
    {
        // MatchStartsWith lets a test give the name without the coordinates that follow it in the
        // item. The assertion stops this helper at -1, since setCurrentIndex(-1) would clear the
        // selection instead of choosing a place.
        const int index = form_->Settings->Luoghi->findText(start, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << start.toStdString();
        form_->Settings->Luoghi->setCurrentIndex(index);
        // QComboBox does not emit activated() for an index set from code, so the handler is run by
        // hand.
        form_->LuoghiChange();
    }

    double Latitude() const { return static_cast<double>(form_->CurrentSite().SiteLatitude); }
    // Longitude is held westward in 0 to 360, unlike the typed text: +12:36:00 east is 12.6, read
    // here as 360 - 12.6 = 347.4.
    double Longitude() const { return static_cast<double>(form_->CurrentSite().SiteLongitude); }

    // QCalendarWidget offers no accessor for its day grid, so the inner view is looked up as a
    // child. The result can be null and must be checked.
    QTableView* CalendarDays() const { return form_->Calendar->MonthCalendar1->findChild<QTableView*>(); }
};

TEST_F(EventsTest, AssigningAnEditTextRunsItsHandlerOnlyOnAChange)
{
    TForm1& form = Start();
    ForgetRefreshes();
    // QLineEdit emits no textChanged when the new text equals the old one.
    form.Settings->Edit1->setText(form.Settings->Edit1->text());
    EXPECT_EQ(Refreshes(), 0);
    form.Settings->Edit1->setText("+45:00:00");
    EXPECT_EQ(Refreshes(), 1);  // before setText returned
    EXPECT_DOUBLE_EQ(Latitude(), 45.0);
}

TEST_F(EventsTest, ChoosingAPlaceRefreshesOnceWithTheWholePlace)
{
    TForm1& form = StartWithPlaces();
    Choose("Roma");
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(form.Settings->Edit1->text(), "+41:54:00");
    EXPECT_EQ(form.Settings->Edit2->text(), "+12:29:00");
    // Both texts change, yet one refresh is wanted: one per text would first run with the new
    // latitude 41.9 and the old longitude 347.4. The assertion also guards the [0] below against
    // an empty list.
    ASSERT_EQ(Refreshes(), 1);
    EXPECT_NEAR(static_cast<double>(RefreshSites()[0].SiteLatitude), 41.9, 1e-12);
    EXPECT_NEAR(static_cast<double>(RefreshSites()[0].SiteLongitude), 360 - (12 + 29 / 60.0), 1e-12);
}

TEST_F(EventsTest, ChoosingFromTheKeyboardRunsTheHandler)
{
    TForm1& form = StartWithPlaces();
    // Starts one item above Roma, so that the Down key lands on it. The key press must run the
    // handler itself, as nothing here calls LuoghiChange().
    form.Settings->Luoghi->setCurrentIndex(form.Settings->Luoghi->findText("Roma", Qt::MatchStartsWith) - 1);
    QTest::keyClick(form.Settings->Luoghi, Qt::Key_Down);
    EXPECT_EQ(form.Settings->Edit1->text(), "+41:54:00");
    EXPECT_EQ(Refreshes(), 1);
}

TEST_F(EventsTest, PlacesThatChangeNothingOrOneText)
{
    TForm1& form = StartWithPlaces();
    Choose(QString::fromUtf8("Città\u00A0di\u00A0progetto"));  // the texts already shown
    EXPECT_EQ(Refreshes(), 0);
    // The blank line is last in the file but first in the box, so indexes do not follow the file's
    // order.
    form.Settings->Luoghi->setCurrentIndex(0);  // the empty line
    ASSERT_TRUE(form.Settings->Luoghi->currentText().isEmpty());
    form.LuoghiChange();
    EXPECT_EQ(Refreshes(), 0);
    Choose(QString::fromUtf8("Più\u00A0a\u00A0ovest"));  // only the longitude differs
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(EventsTest, PlacesThatNameNoSiteAreShownAndChangeNothing)
{
    // A line without a comma; a name with a blank, whose second word runs
    // into the latitude.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Senzavirgola", "", "Senzavirgola +41:00:00"},
        {"San Marino", "Marino +43:56:00", "+12:27:00"},
    };
    TForm1& form = StartWithPlaces();
    for (const auto& [place, latitude, longitude] : cases) {
        SCOPED_TRACE(place);
        Choose(QString::fromUtf8(place));
        EXPECT_TRUE(Errors().isEmpty());
        EXPECT_EQ(form.Settings->Edit1->text(), latitude);
        EXPECT_EQ(form.Settings->Edit2->text(), longitude);
        // isHidden() tells whether the label itself was hidden; isVisible() would be false here
        // anyway, because the window is never shown.
        EXPECT_FALSE(form.Settings->CoordinateHint->isHidden());
        EXPECT_EQ(Refreshes(), 0);
        EXPECT_DOUBLE_EQ(Latitude(), 41.8);
        // San Marino's longitude text is a valid angle by itself, but the site keeps 347.4: a
        // place with one bad half is refused whole.
        EXPECT_DOUBLE_EQ(Longitude(), 347.4);
    }
}

TEST_F(EventsTest, TypingRefreshesAtEveryValidKeystrokeWithoutABox)
{
    TForm1& form = Start();
    ForgetRefreshes();
    form.Settings->Edit1->setFocus();
    // With the old text selected, the first key replaces it rather than adding to it.
    form.Settings->Edit1->selectAll();
    QTest::keyClicks(form.Settings->Edit1, "+45:30");
    // "+" and "+45:" are not angles; "+4", "+45", "+45:3", "+45:30" are.
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(Refreshes(), 4);
    EXPECT_DOUBLE_EQ(Latitude(), 45.5);
}

TEST_F(EventsTest, InvalidAngleLeavesTheSite)
{
    TForm1& form = Start();
    ForgetRefreshes();
    for (const char* text : {"41,5", "abc", "", "+41:", "12:3x:00"}) {
        ForgetErrors();
        form.Settings->Edit2->setText(QString::fromLatin1(text));
        EXPECT_TRUE(Errors().isEmpty()) << text;
        EXPECT_FALSE(form.Settings->CoordinateHint->isHidden()) << text;
        EXPECT_DOUBLE_EQ(Longitude(), 347.4) << text;
        EXPECT_DOUBLE_EQ(Latitude(), 41.8) << text;
    }
    EXPECT_EQ(Refreshes(), 0);
    // The rejected text stays in the box for the user to correct; it is not put back to the last
    // valid angle.
    EXPECT_EQ(form.Settings->Edit2->text(), "12:3x:00");
}

TEST_F(EventsTest, ClickOnADayRefreshesOnceAlsoOnTheSelectedDay)
{
    TForm1& form = Start();
    // The grid needs its on-screen layout before visualRect() can give cells to click.
    form.show();
    QTableView* days = CalendarDays();
    ASSERT_NE(days, nullptr);
    ForgetRefreshes();
    const QModelIndex selected = days->currentIndex();
    // Item views take mouse events on their viewport, and visualRect() is in its coordinates. This
    // click leaves the date as it was, so the refresh cannot depend on a change of selection.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(selected).center());
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), today_);

    ForgetRefreshes();
    const QModelIndex next = selected.sibling(selected.row(), selected.column() + 1);  // Thursday
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(next).center());
    EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), today_.addDays(1));
    // Here the click also changes the date, and the two together must still cost one refresh.
    EXPECT_EQ(Refreshes(), 1);

    ForgetRefreshes();
    QTest::keyClick(days, Qt::Key_Right);  // from the keyboard
    EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), today_.addDays(2));
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(EventsTest, SameDayAgainGivesTheSameTexts)
{
    TForm1& form = Start();
    const QString sunrise = form.Calendar->albas->Caption();
    const QString hours = form.Planets->Pianeti->Cell(4, 13);
    form.MonthCalendar1Click();
    EXPECT_EQ(form.Calendar->albas->Caption(), sunrise);
    EXPECT_EQ(form.Planets->Pianeti->Cell(4, 13), hours);
}

// The headers run Monday to Sunday, for grid columns 1 to 7; the picked day's name is in capitals.
struct WeekCase {
    QDate picked;
    std::array<const char*, 7> headers;
};

TEST_F(EventsTest, TheWeekOfThePickedDay)
{
    TForm1& form = Start();
    const WeekCase cases[] = {
        {{2024, 3, 17},  // a Sunday belongs to the week begun six days earlier
         {"Lunedi 11", "Martedi 12", "Mercoledi 13", "Giovedi 14", "Venerdi 15", "Sabato 16", "DOMENICA 17"}},
        {{2024, 2, 29},  // across two months
         {"Lunedi 26", "Martedi 27", "Mercoledi 28", "GIOVEDI 29", "Venerdi 1", "Sabato 2", "Domenica 3"}},
        {{2024, 3, 11},
         {"LUNEDI 11", "Martedi 12", "Mercoledi 13", "Giovedi 14", "Venerdi 15", "Sabato 16", "Domenica 17"}},
    };
    for (const WeekCase& c : cases) {
        form.Calendar->MonthCalendar1->setSelectedDate(c.picked);
        for (int column = 1; column <= 7; ++column) {
            EXPECT_EQ(form.Planets->Pianeti->Cell(column, 0), c.headers[column - 1]) << column;
            // The second grid's heading is the day's name without its number: "GIOVEDI 29" gives
            // "GIOVEDI".
            EXPECT_EQ(form.Planets->Proprieta->Cell(column, 0), QString(c.headers[column - 1]).section(' ', 0, 0));
        }
    }
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(form.Planets->Pianeti->ColWidth(0), 20);
    EXPECT_EQ(form.Planets->Pianeti->Cell(0, 24), "24");
    // These checks see the last case's week, 11 to 17 March. Row 1 is the first hour of the day,
    // whose planet names the day: the Moon on Monday, the Sun on Sunday.
    EXPECT_TRUE(form.Planets->Pianeti->Cell(1, 1).endsWith(" Luna"));
    EXPECT_TRUE(form.Planets->Pianeti->Cell(7, 1).endsWith(" Sole"));
}

TEST_F(EventsTest, PolarSiteShowsMissingValuesAndComputesTheRest)
{
    TForm1& form = Start();
    form.Calendar->MonthCalendar1->setSelectedDate(QDate(2024, 6, 21));
    // Kept to compare with another date at the polar site: a different value shows that the Moon
    // is still computed when the Sun's times are missing.
    const QString lit = form.Calendar->LabelPercentualeLuna->Caption();
    form.Settings->Edit1->setText("+89:00:00");  // the Sun does not set there in June
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_DOUBLE_EQ(Latitude(), 89.0);
    form.Calendar->MonthCalendar1->setSelectedDate(QDate(2024, 6, 10));
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_NE(form.Calendar->LabelPercentualeLuna->Caption(), lit);
    EXPECT_EQ(form.Calendar->albas->Caption(), QString::fromUtf8("\u2014 sempre sopra l'orizzonte"));
    EXPECT_EQ(form.Planets->Pianeti->Cell(1, 0), "LUNEDI 10");  // the week shown is the day's
    // Without sunrise and sunset there are no planetary hours, so the cell is blank while its
    // heading is still filled.
    EXPECT_TRUE(form.Planets->Pianeti->Cell(1, 1).isEmpty());
}

}  // namespace
}  // namespace veltrano::testing
