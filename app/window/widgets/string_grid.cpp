/*
 * Presents one row-major array of texts as a table whose first row and column are the view's
 * headers. StringGridModel shifts indices by one between the grid's numbering and the table's. The
 * two headers, the body delegate and the event filter on the corner button all end in PaintCell,
 * which runs the default drawing, then the caller's handler, then the grid lines. A section is one
 * line wider and taller than its cell, and the widths that callers give or get leave that line
 * out.
 */
#include "app/window/widgets/string_grid.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace veltrano {
namespace {

constexpr int LineWidth = 1;
constexpr int MinimumStretch = 80;  // percent of the font's width
// The grid lines between fixed cells, and between body cells.
const QColor FixedLineColor(0x00, 0x00, 0x00);
const QColor BodyLineColor(0xC0, 0xC0, 0xC0);

}  // namespace

// The texts, row-major over the whole grid, fixed cells included.
class StringGridModel : public QAbstractTableModel {
public:
    StringGridModel(int columns, int rows, QObject* parent)
        : QAbstractTableModel(parent), columns_(columns), rows_(rows),
          cells_(static_cast<std::size_t>(columns * rows)), hints_(cells_.size())
    {
    }

    // The fixed row is not a model row: a grid of 5 columns and 10 rows shows the view 4 by 9. A
    // valid parent has no children, as the table is flat.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_ - 1; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : columns_ - 1;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) return Text(index.column() + 1, index.row() + 1);
        if (role == Qt::ToolTipRole) return Hint(index.column() + 1, index.row() + 1);
        // An empty cell is read by its hint, which says why it is empty.
        if (role == Qt::AccessibleTextRole && Text(index.column() + 1, index.row() + 1).isEmpty())
            return Hint(index.column() + 1, index.row() + 1);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        return orientation == Qt::Horizontal ? Text(section + 1, 0) : Text(0, section + 1);
    }

    const QString& Hint(int column, int row) const { return hints_[Slot(column, row)]; }
    // Emits no signal, unlike SetText: the hint is not painted in the cell, and data() reads it
    // when asked.
    void SetHint(int column, int row, const QString& hint) { hints_[Slot(column, row)] = hint; }

    const QString& Text(int column, int row) const { return cells_[Slot(column, row)]; }
    void SetText(int column, int row, const QString& text)
    {
        QString& cell = cells_[Slot(column, row)];
        if (cell == text) return;
        cell = text;
        // Row 0 and column 0 are header sections to the view, so they need the header signal. Cell
        // (0, 0) matches none of the branches, because the model has no index for it;
        // StringGrid::SetCell repaints the corner instead.
        if (row == 0 && column > 0) emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
        else if (column == 0 && row > 0) emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        else if (row > 0) emit dataChanged(index(row - 1, column - 1), index(row - 1, column - 1));
    }

private:
    // Takes grid coordinates, fixed cells included, and checks no range: column must be below
    // columns_ and row below rows_. With 5 columns, column 2 of row 3 is slot 3 * 5 + 2 = 17.
    std::size_t Slot(int column, int row) const { return static_cast<std::size_t>(row * columns_ + column); }

    int columns_;
    int rows_;
    // Must stay declared before hints_, which the constructor sizes from it.
    std::vector<QString> cells_;
    std::vector<QString> hints_;  // the tooltips of body cells
};

namespace {

// The fixed row (horizontal) or the fixed column (vertical), painted as cells.
class FixedCellsHeader : public QHeaderView {
public:
    FixedCellsHeader(Qt::Orientation orientation, StringGrid* grid)
        : QHeaderView(orientation, grid), grid_(grid)
    {
        // Fixed stops the user from dragging sections, while resizeSection, which SetColWidth
        // uses, still works. The zero minimum lets a column be set narrower than the style would
        // allow.
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumSectionSize(0);
        setSectionsClickable(false);
        setHighlightSections(false);
    }

protected:
    // Does not call the base, so the style's own header look is never drawn. Section 0 is grid
    // column or row 1, since 0 is the header itself.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (orientation() == Qt::Horizontal) grid_->PaintCell(*painter, logicalIndex + 1, 0, rect);
        else grid_->PaintCell(*painter, 0, logicalIndex + 1, rect);
    }

private:
    StringGrid* grid_;
};

class BodyCellDelegate : public QStyledItemDelegate {
public:
    explicit BodyCellDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        grid_->PaintCell(*painter, index.column() + 1, index.row() + 1, option.rect);
        // The cell the arrows move, while the grid has the focus: a dotted
        // white frame that shows on the black cells.
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(Qt::white, 1, Qt::DotLine));
            // One pixel comes off for the grid line and one because drawRect reaches a pixel past
            // its size: in a section 81 wide the frame covers pixels 0 to 79 and the line at 80
            // stays clear.
            painter->drawRect(option.rect.adjusted(0, 0, -LineWidth - 1, -LineWidth - 1));
            painter->restore();
        }
    }

private:
    StringGrid* grid_;
};

}  // namespace

void TextOut(QPainter& painter, int x, int y, const QString& text)
{
    // drawText places the baseline at y, so the ascent moves the text's top there.
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

StringGrid::StringGrid(int columns, int rows, int columnWidth, int rowHeight, GridLines lines, QWidget* parent)
    : QTableView(parent), columns_(columns), rows_(rows), lines_(lines),
      model_(new StringGridModel(columns, rows, this))
{
    setHorizontalHeader(new FixedCellsHeader(Qt::Horizontal, this));
    setVerticalHeader(new FixedCellsHeader(Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(new BodyCellDelegate(this));
    // DrawGridLines paints the lines, with separate choices for fixed and body cells that the
    // table's single grid setting cannot express.
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);

    // Sections hold the cell and its line, so a column width of 80 makes a section of 81.
    horizontalHeader()->setDefaultSectionSize(columnWidth + LineWidth);
    horizontalHeader()->setFixedHeight(rowHeight + LineWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight + LineWidth);
    verticalHeader()->setFixedWidth(columnWidth + LineWidth);
    // Has to follow setModel, which gives the view a new selection model and so drops the current
    // cell.
    setCurrentIndex(model_->index(0, 0));

    // The corner cell (row 0, column 0) is the table's corner button.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_) {
        corner_->setEnabled(false);
        corner_->installEventFilter(this);
    }
    // Carries the initial colour into the palette, which paints the area beyond the cells; the
    // member alone colours just the cells.
    SetColor(color_);
}

StringGrid::~StringGrid() = default;

QString StringGrid::CellHint(int column, int row) const
{
    return model_->Hint(column, row);
}

void StringGrid::SetCellHint(int column, int row, const QString& hint)
{
    model_->SetHint(column, row, hint);
}

QString StringGrid::Cell(int column, int row) const
{
    return model_->Text(column, row);
}

void StringGrid::SetCell(int column, int row, const QString& text)
{
    model_->SetText(column, row, text);
    // The model sends no signal for this cell, so the button must be told to repaint.
    if (column == 0 && row == 0 && corner_) corner_->update();
}

int StringGrid::ColWidth(int column) const
{
    // Column 0 is as wide as the vertical header; body column c is section c - 1 of the horizontal
    // one.
    const int section = column == 0 ? verticalHeader()->width() : horizontalHeader()->sectionSize(column - 1);
    return section - LineWidth;
}

void StringGrid::SetColWidth(int column, int width)
{
    if (column == 0) verticalHeader()->setFixedWidth(width + LineWidth);
    else horizontalHeader()->resizeSection(column - 1, width + LineWidth);
}

void StringGrid::SetColor(QColor color)
{
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Window, color);  // beyond the last cell, headers included
    setPalette(p);
    viewport()->update();
}

void StringGrid::SetFixedColor(QColor color)
{
    fixedColor_ = color;
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

// Clips the drawing to the cell so that neither the text nor a handler that keeps the clip spills
// onto the lines. The inner save and restore undo the pen, font or other state a handler leaves
// behind; the outer one lifts the clip, without which DrawGridLines could not reach the section's
// last column and row. A section of 81 by 21 gives a cell of 80 by 20.
void StringGrid::PaintCell(QPainter& painter, int column, int row, const QRect& section) const
{
    const bool fixed = column == 0 || row == 0;
    const QRect cell(section.x(), section.y(), section.width() - LineWidth, section.height() - LineWidth);
    painter.save();
    painter.setClipRect(cell);
    if (defaultDrawing_) DefaultDrawCell(painter, column, row, cell);
    if (onDrawCell_) {
        painter.save();
        onDrawCell_(painter, column, row, cell);
        painter.restore();
    }
    painter.restore();
    DrawGridLines(painter, fixed, section);
}

void StringGrid::DefaultDrawCell(QPainter& painter, int column, int row, const QRect& rect) const
{
    const bool fixed = column == 0 || row == 0;
    painter.fillRect(rect, fixed ? fixedColor_ : color_);
    if (fixed && lines_.FixedVertical && lines_.FixedHorizontal) {
        // A raised edge inside fixed cells framed on both sides.
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    }
    // A text wider than its cell is narrowed rather than cut, within reason.
    const QString& text = Cell(column, row);
    QFont narrowed = font();
    // Two pixels of margin on the left, matching the offset of the text below, and one on the
    // right.
    const int room = rect.width() - 3;
    const int wide = QFontMetrics(narrowed).horizontalAdvance(text);
    // In a cell 80 wide the room is 77: a text of 90 gets a stretch of 85, while one of 120 would
    // need 64, is held at 80 and loses its end to the clip. Testing room > 0 also avoids a
    // division by zero for an empty text in a cell too narrow for its margins.
    if (wide > room && room > 0) narrowed.setStretch(std::max(MinimumStretch, 100 * room / wide));
    painter.setFont(narrowed);
    painter.setPen(palette().color(QPalette::WindowText));
    TextOut(painter, rect.left() + 2, rect.top() + 2, text);
}

void StringGrid::DrawGridLines(QPainter& painter, bool fixed, const QRect& section) const
{
    const QColor off = fixed ? fixedColor_ : color_;
    const QColor on = fixed ? FixedLineColor : BodyLineColor;
    const bool vertical = fixed ? lines_.FixedVertical : lines_.BodyVertical;
    const bool horizontal = fixed ? lines_.FixedHorizontal : lines_.BodyHorizontal;
    // The line's pixels are filled even when the line is off, since the cell's own drawing stops
    // short of them. The vertical strip runs the full height and owns the corner pixel, so the
    // horizontal one ends a pixel earlier.
    painter.fillRect(section.right(), section.top(), LineWidth, section.height(), vertical ? on : off);
    painter.fillRect(section.left(), section.bottom(), section.width() - LineWidth, LineWidth,
                     horizontal ? on : off);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the button from painting its own look over the cell; its other events
    // go on to the base class.
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        PaintCell(painter, 0, 0, corner_->rect());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace veltrano
