// The calendar's days as screen readers read them: each with its day, month
// and year in Italian, the neighbouring months' days on a page included,
// whatever the calendar's first weekday and headers. The dates expected are
// those of a printed calendar.

#include <QAccessible>
#include <QCalendarWidget>
#include <QStandardItemModel>
#include <QTableView>

#include "app/window/pages/calendar_day_names.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

QTableView* DaysOf(const QCalendarWidget& calendar)
{
    return calendar.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

QAccessibleTableInterface* DaysTableOf(const QCalendarWidget& calendar)
{
    QAccessibleInterface* days = QAccessible::queryAccessibleInterface(DaysOf(calendar));
    return days ? days->tableInterface() : nullptr;
}

std::string NameOf(QAccessibleInterface* cell)
{
    return cell ? cell->text(QAccessible::Name).toStdString() : "<no cell>";
}

std::string NameAt(QAccessibleTableInterface* table, int row, int column)
{
    return NameOf(table->cellAt(row, column));
}

struct Layout {
    const char* what;
    Qt::DayOfWeek firstDay;
    QCalendarWidget::VerticalHeaderFormat weeks;
    QCalendarWidget::HorizontalHeaderFormat weekdays;
    QDate selected;
    struct Cell {
        int row;
        int column;
        const char* name;
    };
    std::vector<Cell> cells;  // the model's rows and columns, headers included
};

TEST(CalendarDayNamesTest, EachDayIsNamedWithItsMonthAndYearInEveryLayout)
{
    const Layout layouts[] = {
        {"Monday first, as the window has it: the 1st on a Tuesday", Qt::Monday, QCalendarWidget::NoVerticalHeader,
         QCalendarWidget::ShortDayNames, {2026, 12, 15},
         {{1, 0, "30 novembre 2026"}, {1, 1, "1 dicembre 2026"}, {5, 3, "31 dicembre 2026"},
          {5, 4, "1 gennaio 2027"}, {6, 6, "10 gennaio 2027"}}},
        {"the 1st on the first weekday: a whole week of the month before", Qt::Monday,
         QCalendarWidget::NoVerticalHeader, QCalendarWidget::ShortDayNames, {2027, 2, 10},
         {{1, 0, "25 gennaio 2027"}, {1, 6, "31 gennaio 2027"}, {2, 0, "1 febbraio 2027"},
          {5, 6, "28 febbraio 2027"}, {6, 0, "1 marzo 2027"}, {6, 6, "7 marzo 2027"}}},
        {"Sunday first, with the week numbers", Qt::Sunday, QCalendarWidget::ISOWeekNumbers,
         QCalendarWidget::ShortDayNames, {2026, 12, 15},
         {{1, 0, "49"}, {1, 1, "29 novembre 2026"}, {1, 3, "1 dicembre 2026"}, {6, 7, "9 gennaio 2027"}}},
        {"without the weekdays' names", Qt::Monday, QCalendarWidget::NoVerticalHeader,
         QCalendarWidget::NoHorizontalHeader, {2026, 12, 15},
         {{0, 0, "30 novembre 2026"}, {0, 1, "1 dicembre 2026"}, {5, 6, "10 gennaio 2027"}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        QCalendarWidget calendar;
        calendar.setFirstDayOfWeek(layout.firstDay);
        calendar.setVerticalHeaderFormat(layout.weeks);
        calendar.setHorizontalHeaderFormat(layout.weekdays);
        calendar.setSelectedDate(layout.selected);
        NameCalendarDays(&calendar);
        QAccessibleTableInterface* table = DaysTableOf(calendar);
        ASSERT_NE(table, nullptr);
        for (const Layout::Cell& cell : layout.cells)
            EXPECT_EQ(NameAt(table, cell.row, cell.column), cell.name)
                << "row " << cell.row << ", column " << cell.column;
    }
}

// Qt's table views tell a cell in their focus and selection events by its
// place among the view's accessible children: the days are numbered as Qt
// numbers the cells of any table view of the same size.
TEST(CalendarDayNamesTest, TheCellsAreNumberedAsInQtsOwnTableViews)
{
    QCalendarWidget calendar;
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar.setSelectedDate({2026, 12, 15});
    NameCalendarDays(&calendar);
    QAccessibleInterface* days = QAccessible::queryAccessibleInterface(DaysOf(calendar));
    const QAbstractItemModel* model = DaysOf(calendar)->model();
    QStandardItemModel sameSize(model->rowCount(), model->columnCount());
    QTableView plain;
    plain.setModel(&sameSize);
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(&plain);
    ASSERT_EQ(days->childCount(), qts->childCount());
    for (int i = 0; i < qts->childCount(); ++i) {
        QAccessibleInterface* ours = days->child(i);
        QAccessibleInterface* theirs = qts->child(i);
        ASSERT_NE(ours, nullptr) << i;
        ASSERT_EQ(ours->role() == QAccessible::Cell, theirs->role() == QAccessible::Cell) << i;
        EXPECT_EQ(days->indexOfChild(ours), i);
        EXPECT_EQ(ours->parent(), days);
        if (theirs->role() != QAccessible::Cell) {
            // A slot of the view's headers, which the calendar hides.
            EXPECT_TRUE(ours->state().invisible) << i;
            EXPECT_EQ(NameOf(ours), "") << i;
            continue;
        }
        EXPECT_EQ(ours->tableCellInterface()->rowIndex(), theirs->tableCellInterface()->rowIndex()) << i;
        EXPECT_EQ(ours->tableCellInterface()->columnIndex(), theirs->tableCellInterface()->columnIndex()) << i;
        EXPECT_EQ(ours->tableCellInterface()->table(), days);
    }
    // The first row names the weekdays, as the calendar writes them.
    EXPECT_EQ(NameAt(days->tableInterface(), 0, 0), model->index(0, 0).data().toString().toStdString());
}

class CalendarDayNamesInWindowTest : public WindowTest {};

TEST_F(CalendarDayNamesInWindowTest, TheWindowsCalendarNamesItsDaysAndFollowsItsPages)
{
    TForm1& form = Start();  // on Wednesday 13 March 2024
    form.PageControl1->setCurrentWidget(form.Calendar);
    form.show();
    QAccessibleInterface* days = QAccessible::queryAccessibleInterface(DaysOf(*form.Calendar->MonthCalendar1));
    QAccessibleTableInterface* table = days->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(NameAt(table, 1, 0), "26 febbraio 2024");
    EXPECT_EQ(NameAt(table, 1, 4), "1 marzo 2024");
    EXPECT_EQ(NameAt(table, 6, 6), "7 aprile 2024");
    QAccessibleInterface* firstDay = table->cellAt(1, 0);
    EXPECT_FALSE(firstDay->state().invisible);
    EXPECT_TRUE(days->rect().contains(firstDay->rect()));

    const auto expectSelected = [&](const std::string& name) {
        const QList<QAccessibleInterface*> selected = table->selectedCells();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(NameOf(selected[0]), name);
        EXPECT_TRUE(selected[0]->state().selected);
        EXPECT_TRUE(selected[0]->state().focused);
        EXPECT_EQ(days->focusChild(), selected[0]);
    };
    expectSelected("13 marzo 2024");
    EXPECT_FALSE(firstDay->state().selected);

    // Another page: the same cells, read anew.
    form.Calendar->MonthCalendar1->setSelectedDate({2024, 12, 31});
    EXPECT_EQ(table->cellAt(1, 0), firstDay);
    EXPECT_EQ(NameAt(table, 1, 0), "25 novembre 2024");
    EXPECT_EQ(NameAt(table, 1, 6), "1 dicembre 2024");
    EXPECT_EQ(NameAt(table, 6, 6), "5 gennaio 2025");
    expectSelected("31 dicembre 2024");

    // Another page turned away, the days are not shown to readers.
    form.PageControl1->setCurrentWidget(form.Settings);
    EXPECT_TRUE(firstDay->state().invisible);
}

}  // namespace
}  // namespace veltrano::testing
