// Start-up: the places, the saved coordinates, the first refresh and the notes.

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

// Runs the window's start-up against files that each test writes beforehand, then reads the
// outcome from the form's widgets, the collected errors and the count of refreshes. Files and
// today_ have to be set before Start or FormCreate, because start-up is where they are read. Two
// tests call Build and FormCreate themselves. Across the bad and the good files one rule holds:
// start-up ends with a single refresh for today.
class StartupTest : public WindowTest {};

TEST_F(StartupTest, FirstStartWithoutAnyFile)
{
    TForm1& form = Build();
    form.FormCreate();
    // Only the missing notes are an error, with the full path and a full stop.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_EQ(Errors()[0], "Cannot open file " + Path("note.txt") + ".");
    EXPECT_EQ(form.Settings->Edit1->text(), "+41:48:00");
    EXPECT_EQ(form.Settings->Edit2->text(), "+12:36:00");
    EXPECT_DOUBLE_EQ(static_cast<double>(form.CurrentSite().SiteLatitude), 41.8);
    // Longitudes are typed with east positive but kept as 0 to 360 counted westwards: 12:36 is
    // 12.6, and 360 - 12.6 = 347.4.
    EXPECT_DOUBLE_EQ(static_cast<double>(form.CurrentSite().SiteLongitude), 347.4);
    EXPECT_EQ(form.Settings->Luoghi->count(), 0);
    EXPECT_TRUE(form.Notes->note->toPlainText().isEmpty());
    // Today, refreshed once, and the correspondences filled.
    EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), today_);
    EXPECT_EQ(Refreshes(), 1);
    // Cell takes the column first, then the row: column 3 is Wednesday and row 0 holds the
    // headings.
    EXPECT_EQ(form.Planets->Pianeti->Cell(3, 0), "MERCOLEDI 13");
    EXPECT_EQ(form.Planets->Proprieta->Cell(0, 1), "Pianeta");
    EXPECT_EQ(form.Planets->Proprieta->Cell(0, 3), "Colore");
    EXPECT_EQ(form.Planets->Proprieta->Cell(3, 2), "Mercurio");
    EXPECT_NE(form.Calendar->albas->Caption(), "Alba");
    EXPECT_EQ(form.PageControl1->currentWidget(), form.Settings);
}

TEST_F(StartupTest, SettingsEqualToTheDesignRunNoChangeHandler)
{
    // Latitude comes first, then longitude. Both equal the texts the form already has, so the
    // edits do not change and the one refresh is start-up's own.
    WriteFile("veltrano.ini", "+41:48:00\r\n+12:36:00\r\n");
    Start();
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(Refreshes(), 1);
}

TEST_F(StartupTest, OtherSettingsRefreshOnceForTodayWithBoth)
{
    WriteFile("veltrano.ini", "+45:28:00\r\n+9:11:00\r\n");
    std::vector<QDate> refreshDates;
    TForm1& form = Build();
    // Connected between Build and FormCreate, so that a refresh during start-up is caught together
    // with the date selected at that moment.
    QObject::connect(form.Calendar->Luna, &mooncomp::TMoon::PictureRebuilt,
                     [&] { refreshDates.push_back(form.Calendar->MonthCalendar1->selectedDate()); });
    WriteFile("note.txt", "");
    form.FormCreate();
    EXPECT_TRUE(Errors().isEmpty());
    // Both edits change here. A refresh after each would count more than one, and the first would
    // pair the new latitude with the old longitude.
    ASSERT_EQ(Refreshes(), 1);
    EXPECT_EQ(refreshDates[0], today_);
    EXPECT_NEAR(static_cast<double>(RefreshSites()[0].SiteLatitude), 45 + 28 / 60.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(RefreshSites()[0].SiteLongitude), 360 - (9 + 11 / 60.0), 1e-12);
    EXPECT_EQ(form.Settings->Edit1->text(), "+45:28:00");
    EXPECT_EQ(form.Settings->Edit2->text(), "+9:11:00");
}

TEST_F(StartupTest, MalformedSettingsStartOnTheDefaultSiteWithTheNotes)
{
    WriteFile("veltrano.ini", "abc\r\n+12:36:00\r\n");
    WriteFile("note.txt", "kept");
    TForm1& form = Start();
    // The notice does not cut start-up short: the refresh, the tables and the notes still follow.
    ASSERT_EQ(Errors().size(), 1);  // the notice
    EXPECT_EQ(form.Settings->Edit1->text(), "+41:48:00");
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), today_);
    EXPECT_FALSE(form.Planets->Proprieta->Cell(1, 1).isEmpty());
    EXPECT_EQ(form.Notes->note->toPlainText(), "kept");
}

TEST_F(StartupTest, PlacesAreSortedAndNoneIsChosen)
{
    // Mixes CRLF, LF and a lone CR, with no break after the last place. The CR followed by CRLF
    // encloses an empty line, which becomes the empty item.
    WriteFile("luoghi.ini", "Roma +41:54:00,+12:29:00\r\nMilano +45:28:00,+9:11:00\nartena +41:44:00,+12:55:00\r"
                            "\r\nBari +41:07:00,+16:52:00");
    TForm1& form = Start();
    EXPECT_TRUE(Errors().isEmpty());
    QStringList items;
    for (int i = 0; i < form.Settings->Luoghi->count(); ++i) items << form.Settings->Luoghi->itemText(i);
    // Sorted without regard to case: otherwise "artena" would come after "Roma".
    EXPECT_EQ(items, QStringList({"", "artena +41:44:00,+12:55:00", "Bari +41:07:00,+16:52:00",
                                  "Milano +45:28:00,+9:11:00", "Roma +41:54:00,+12:29:00"}));
    // A QComboBox selects its first item by itself when filled, so -1 has to be restored
    // afterwards.
    EXPECT_EQ(form.Settings->Luoghi->currentIndex(), -1);
}

TEST_F(StartupTest, NotesLoadWithTheirLineBreaks)
{
    WriteFile("note.txt", "uno\r\ndue\rtre\nquattro");
    TForm1& form = Start();
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(form.Notes->note->toPlainText(), "uno\ndue\ntre\nquattro");
    // Each kind of break ends one block; CRLF counted as two would give 5.
    EXPECT_EQ(form.Notes->note->document()->blockCount(), 4);
}

TEST_F(StartupTest, PolarSiteInTheSettingsStartsWithoutABox)
{
    today_ = QDate(2024, 6, 21);  // polar day at 89 N
    WriteFile("veltrano.ini", "+89:00:00\r\n+12:36:00\r\n");
    WriteFile("note.txt", "kept");
    TForm1& form = Start();
    EXPECT_TRUE(Errors().isEmpty());
    // With no sunrise that day the label shows a dash in place of the time, and no error is
    // raised.
    EXPECT_TRUE(form.Calendar->albas->Caption().startsWith(QString::fromUtf8("\u2014")));
    EXPECT_EQ(form.Planets->Pianeti->Cell(5, 0), "VENERDI 21");
    EXPECT_EQ(form.Notes->note->toPlainText(), "kept");
}

}  // namespace
}  // namespace veltrano::testing
