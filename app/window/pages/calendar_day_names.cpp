// The days' table of a calendar, as screen readers meet it. Qt names a day
// cell by its number alone ("30", "1"). Its model of the days is internal and
// gives no name of its own, and a model put in front of it would break the
// calendar's keys, which rely on that model: so the table gets an accessible
// interface of its own, whose day cells say their whole date in Italian.
//
// The children are numbered as Qt's table views number them in the focus and
// selection events they send: a first row and column stand for the view's
// headers, which the calendar keeps hidden, and the model's cells follow.

#include "app/window/pages/calendar_day_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QDate>
#include <QHash>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPointer>
#include <QTableView>

namespace veltrano {
namespace {

constexpr char DaysViewName[] = "qt_calendar_calendarview";
constexpr int DaysPerWeek = 7;

const QCalendarWidget* CalendarOf(const QTableView& view)
{
    return qobject_cast<const QCalendarWidget*>(view.parentWidget());
}

// The date a cell of the days' table shows; an invalid date for the weekdays'
// names and the week numbers. It is read from the day's number as the calendar
// draws it, so that the name always agrees with the page. A page of six weeks
// starts with the end of the previous month and ends with the start of the
// next: a day of the shown month sits at the place its number gives, moved by
// less than a week (the weekday of the 1st); one of the previous month (the
// 22nd or later, in the first row) lies weeks before that place, one of the
// next month (the 14th or earlier, in the last rows) weeks after it.
QDate DateShownAt(const QCalendarWidget& calendar, const QModelIndex& cell)
{
    const int firstRow = calendar.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn = calendar.verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers ? 1 : 0;
    const int week = cell.row() - firstRow;
    const int weekday = cell.column() - firstColumn;
    bool numbered = false;
    const int day = cell.data().toInt(&numbered);
    if (week < 0 || weekday < 0 || !numbered) return {};
    const int placeAfterNumber = week * DaysPerWeek + weekday - day;
    const int months = placeAfterNumber < -DaysPerWeek ? -1 : placeAfterNumber > DaysPerWeek ? 1 : 0;
    const QDate month = QDate(calendar.yearShown(), calendar.monthShown(), 1).addMonths(months);
    return {month.year(), month.month(), day};
}

QString ItalianDate(QDate date)
{
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    // The year as a number: the locale's four digits would read year 1 as "0001".
    return QString::number(date.day()) + u' ' + italian.monthName(date.month()) + u' ' +
           QString::number(date.year());
}

// A child of the days' table: a cell of the model (a day, a weekday's name or
// a week number), or a slot of the view's hidden headers (row or column -1).
class DayCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    DayCell(QTableView* view, int row, int column) : view_(view), row_(row), column_(column) {}

    bool isValid() const override { return view_ && view_->model(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || IsHeaderSlot() || !isValid()) return {};
        const QModelIndex cell = Index();
        const QCalendarWidget* calendar = CalendarOf(*view_);
        const QDate date = calendar ? DateShownAt(*calendar, cell) : QDate();
        return date.isValid() ? ItalianDate(date) : cell.data().toString();
    }

    QRect rect() const override
    {
        if (IsHeaderSlot() || !isValid()) return {};
        const QRect inViewport = view_->visualRect(Index());
        if (inViewport.isNull()) return {};
        return {view_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
    }

    QAccessible::Role role() const override
    {
        if (!IsHeaderSlot()) return QAccessible::Cell;
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (IsHeaderSlot() || !isValid()) {
            state.invisible = true;
            return state;
        }
        const QModelIndex cell = Index();
        state.invisible = !view_->isVisible() || !view_->viewport()->rect().intersects(view_->visualRect(cell));
        state.selected = isSelected();
        state.focused = view_->currentIndex() == cell;
        const Qt::ItemFlags flags = cell.flags();
        state.selectable = state.focusable = flags.testFlag(Qt::ItemIsSelectable);
        state.disabled = !flags.testFlag(Qt::ItemIsEnabled);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface && !IsHeaderSlot()
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && !IsHeaderSlot() && view_->selectionModel()->isSelected(Index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool IsHeaderSlot() const { return row_ < 0 || column_ < 0; }
    QModelIndex Index() const { return view_->model()->index(row_, column_, view_->rootIndex()); }

    QPointer<QTableView> view_;
    int row_;
    int column_;
};

class DaysTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit DaysTable(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~DaysTable() override { ForgetCells(); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        const int slotsPerRow = columnCount() + 1;
        return Cell(index / slotsPerRow - 1, index % slotsPerRow - 1);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const DayCell*>(child);
        if (!cell || cell->table() != this) return -1;
        return ChildIndex(cell->rowIndex(), cell->columnIndex());
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = View()->currentIndex();
        return current.isValid() ? Cell(current.row(), current.column()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return Cell(row, column);
    }

    int selectedCellCount() const override { return static_cast<int>(SelectedIndexes().size()); }

    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : SelectedIndexes()) cells.append(Cell(index.row(), index.column()));
        return cells;
    }

    // The calendar selects single days, never whole rows or columns.
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    int columnCount() const override { return View()->model() ? View()->model()->columnCount() : 0; }
    int rowCount() const override { return View()->model() ? View()->model()->rowCount() : 0; }

    // A new page changes the days' numbers only, which the cells read when
    // asked; rows or columns coming or going (the weekdays' names or the week
    // numbers shown or hidden) move every cell's place.
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) ForgetCells();
    }

private:
    QTableView* View() const { return static_cast<QTableView*>(widget()); }
    int ChildIndex(int row, int column) const { return (row + 1) * (columnCount() + 1) + column + 1; }

    QList<QModelIndex> SelectedIndexes() const
    {
        return View()->selectionModel() ? View()->selectionModel()->selectedIndexes() : QList<QModelIndex>();
    }

    // Each cell keeps its interface, and so its identity for the readers,
    // while the table lasts.
    QAccessibleInterface* Cell(int row, int column) const
    {
        const int index = ChildIndex(row, column);
        if (const QAccessible::Id known = cells_.value(index)) return QAccessible::accessibleInterface(known);
        auto* cell = new DayCell(View(), row, column);
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    void ForgetCells()
    {
        for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    mutable QHash<int, QAccessible::Id> cells_;
};

QAccessibleInterface* DaysTableOfCalendars(const QString&, QObject* object)
{
    auto* view = qobject_cast<QTableView*>(object);
    if (!view || view->objectName() != QLatin1String(DaysViewName) || !CalendarOf(*view)) return nullptr;
    return new DaysTable(view);
}

}  // namespace

void NameCalendarDays(QCalendarWidget* calendar)
{
    static const bool installed = [] {
        QAccessible::installFactory(DaysTableOfCalendars);
        return true;
    }();
    Q_UNUSED(installed);
    auto* view = calendar->findChild<QTableView*>(QLatin1String(DaysViewName));
    if (!view) return;
    // An interface made with the calendar, before the factory was there, is
    // Qt's: it is made anew.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(view);
    if (made && !dynamic_cast<DaysTable*>(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace veltrano
