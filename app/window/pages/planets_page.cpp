/*
 * Shows the planetary hours of a week in one grid and the properties of its days in a second one
 * below. ShowWeek fills the hours and the headings of both grids, ShowProperties the rows under
 * the second one's headings, and ClearWeek takes out only what ShowWeek wrote. The cells hold
 * plain text, which the two draw functions colour as they paint. MarkHourNow only stores which
 * hour and day to mark and asks for a repaint, and the marks are drawn over the cells.
 */
#include "app/window/pages/planets_page.h"

#include <QHeaderView>
#include <QPainter>

#include "app/engine/almanac/planetary_tables.h"
#include "app/engine/text/hour_texts.h"
#include "app/window/widgets/design_fonts.h"
#include "app/window/widgets/shapes.h"
#include "app/window/widgets/string_grid.h"
#include "app/window/widgets/tiled_picture.h"
#include "app/window/widgets/value_marks.h"

namespace veltrano {
namespace {

using namespace colors;

const QColor TimeColor(0xA0, 0xA0, 0xA0);
const QColor HeaderBackground(0x80, 0x80, 0x80);
const QColor BodyText(0xE0, 0xE0, 0xE0);
// Yellow, as the values, frames the hour in progress; navy, as the
// calendar's title, underlines today's heading.
const QColor HourNowFrame(0xFF, 0xFF, 0x00);
const QColor TodayMark(0x00, 0x00, 0x80);

// The colour of a planet's name; black for a text that names no planet.
QColor PlanetColor(const QString& name)
{
    // The names and the colours are matched by index, so the two tables must keep the same order.
    // The name must match exactly.
    for (std::size_t i = 0; i < PlanetNames.size(); ++i)
        if (name == QLatin1String(PlanetNames[i])) return QColor::fromRgb(PlanetColors[i]);
    return Qt::black;
}

}  // namespace

PlanetsPage::PlanetsPage(QTabWidget* tabs) : DesignPage(tabs, "TabSheet2", QStringLiteral("Pianeti"))
{
    QWidget* page = this;
    TileImage2 = AddBackground(page, "TileImage2", "tile_pianeti");
    Shape2 = AddShape(page, "Shape2", {32, 232, 553, 1}, Silver, Grey);

    Pianeti = new StringGrid(8, 25, 79, 17, {true, true, true, false}, page);
    Pianeti->setObjectName(QStringLiteral("Pianeti"));
    Pianeti->setGeometry(8, 16, 601, 216);
    Pianeti->SetColor(Black);
    Pianeti->SetFixedColor(QColor(0xA0, 0xA0, 0xA0));
    Pianeti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The 25 rows of 17 pixels need 425 and the grid is 216 high, so it has to scroll.
    Pianeti->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab leaves the grids; the arrows move inside them.
    Pianeti->setTabKeyNavigation(false);
    Pianeti->SetOnDrawCell([this](QPainter& canvas, int column, int row, const QRect& rect) {
        PianetiDrawCell(canvas, column, row, rect);
    });

    Proprieta = new StringGrid(8, 4, 64, 17, {true, true, false, true}, page);
    Proprieta->setObjectName(QStringLiteral("Proprieta"));
    Proprieta->setGeometry(32, 256, 523, 76);
    Proprieta->SetColor(Black);
    Proprieta->SetFixedColor(QColor(0x30, 0x30, 0x30));
    Proprieta->setFont(SansSerifFont(DefaultFontPixels));
    QPalette p = Proprieta->palette();
    p.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    Proprieta->setPalette(p);
    // The grid draws nothing of its own here, so ProprietaDrawCell must paint both the background
    // and the text, the headings included.
    Proprieta->SetDefaultDrawing(false);
    Proprieta->setTabKeyNavigation(false);
    // Four rows of 17 and eight columns of 64 make 68 by 512 pixels, which fit in 76 by 523
    // without scroll bars.
    Proprieta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Proprieta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Proprieta->setLayoutDirection(Qt::LeftToRight);
    Proprieta->SetOnDrawCell([this](QPainter& canvas, int column, int row, const QRect& rect) {
        ProprietaDrawCell(canvas, column, row, rect);
    });
    setTabOrder(Pianeti, Proprieta);

    Pianeti->setAccessibleName(QStringLiteral("Ore planetarie della settimana"));
    Proprieta->setAccessibleName(QStringLiteral("Corrispondenze dei giorni"));
}

void PlanetsPage::ShowWeek(const TextGrid& hours, const TextGrid& weekdays)
{
    Pianeti->SetColWidth(0, 20);
    for (int column = 0; column < hours.Columns(); ++column)
        for (int row = 0; row < hours.Rows(); ++row) {
            const QString& text = hours.Cell(column, row);
            Pianeti->SetCell(column, row, text);
            // A day without a sunrise, a sunset or the next sunrise has no
            // hours: its empty cells say why.
            if (column > 0 && row > 0)
                Pianeti->SetCellHint(column, row, text.isEmpty() ? NoHoursText() : QString());
        }
    // The headings start at column 1; the corner cell is not written.
    for (int column = 1; column < weekdays.Columns(); ++column)
        Proprieta->SetCell(column, 0, weekdays.Cell(column, 0));
}

void PlanetsPage::ShowProperties(const TextGrid& properties)
{
    // Row 0 is skipped because its headings belong to ShowWeek, so the two can be called in either
    // order.
    for (int column = 0; column < properties.Columns(); ++column)
        for (int row = 1; row < properties.Rows(); ++row)
            Proprieta->SetCell(column, row, properties.Cell(column, row));
}

// The properties below the headings stay, as they are not part of the week. The marks stay too:
// they change only through MarkHourNow.
void PlanetsPage::ClearWeek()
{
    for (int column = 0; column < Pianeti->ColCount(); ++column)
        for (int row = 0; row < Pianeti->RowCount(); ++row) {
            Pianeti->SetCell(column, row, QString());
            Pianeti->SetCellHint(column, row, QString());
        }
    for (int column = 1; column < Proprieta->ColCount(); ++column) Proprieta->SetCell(column, 0, QString());
}

bool PlanetsPage::ShowsWeek() const
{
    // The first day's heading stands for the whole week, so a week whose days have no hours still
    // counts as shown.
    return !Pianeti->Cell(1, 0).isEmpty();
}

// Without a cell no hour is framed, and a todayColumn of 0 underlines no heading, because column 0
// is never marked.
void PlanetsPage::MarkHourNow(std::optional<GridCell> hourNow, int todayColumn)
{
    hourNowCell_ = hourNow;
    todayColumn_ = todayColumn;
    // The headings are painted by a widget of their own, so the cells and the header each need a
    // repaint.
    Pianeti->viewport()->update();
    Pianeti->horizontalHeader()->viewport()->update();
}

void PlanetsPage::PianetiDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect)
{
    if (ARow == 0 || ACol == 0) {  // the fixed cells keep the grid's drawing
        DrawHourNowMarks(canvas, ACol, ARow, Rect);
        return;
    }
    // The fill covers what the grid has already drawn, before the text is written again in two
    // colours.
    canvas.fillRect(Rect, Pianeti->Color());
    canvas.setFont(Pianeti->font());
    // "06:42 Luna": the time in grey, the planet in its colour.
    const QString text = Pianeti->Cell(ACol, ARow);
    // For "06:42 Luna" the blank is at 5, which gives "06:42" and "Luna". A text without a blank
    // is all time, and the planet stays empty.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString time = blank < 0 ? text : text.left(blank);
    const QString planet = blank < 0 ? QString() : text.mid(blank + 1);
    canvas.setPen(TimeColor);
    TextOut(canvas, Rect.left() + 1, Rect.top() + 1, time);
    canvas.setPen(PlanetColor(planet));
    // The planet starts two pixels after the end of the time, and the blank drawn before its name
    // widens the gap.
    TextOut(canvas, Rect.left() + canvas.fontMetrics().horizontalAdvance(time) + 3, Rect.top() + 1,
            QLatin1Char(' ') + planet);
    // The marks come last, or the fill would cover them.
    DrawHourNowMarks(canvas, ACol, ARow, Rect);
}

void PlanetsPage::ProprietaDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect)
{
    const bool fixed = ARow == 0 || ACol == 0;
    // The corner cell gets no fill and shows what lies behind it.
    if (!(ARow == 0 && ACol == 0)) canvas.fillRect(Rect, fixed ? HeaderBackground : Proprieta->Color());
    canvas.setFont(Proprieta->font());
    canvas.setPen(fixed ? QColor(Qt::black) : BodyText);
    const QString text = Proprieta->Cell(ACol, ARow);
    // A text of 40 pixels in a cell of 64 starts 12 from the left edge. A text wider than the cell
    // gets a negative offset and starts before that edge.
    const int x = Rect.left() + (Rect.width() - canvas.fontMetrics().horizontalAdvance(text)) / 2;
    TextOut(canvas, x, Rect.top() + 1, text);
}

void PlanetsPage::DrawHourNowMarks(QPainter& canvas, int ACol, int ARow, const QRect& Rect) const
{
    // Two pixels of the design at any density, inside the cell.
    const qreal width = 2;
    if (hourNowCell_ && ACol == hourNowCell_->Column && ARow == hourNowCell_->Row) {
        canvas.save();
        canvas.setPen(QPen(HourNowFrame, width));
        canvas.setBrush(Qt::NoBrush);
        // A line is drawn half to each side of its path, so the path is moved in by 1 pixel to
        // keep the whole 2 pixels inside the cell.
        canvas.drawRect(QRectF(Rect).adjusted(width / 2, width / 2, -width / 2, -width / 2));
        canvas.restore();
    }
    // QRect's bottom() is the last row inside the cell: with a top of 0 and a height of 17 it is
    // 16, and the mark starts at 14 and fills rows 14 to 16.
    if (ARow == 0 && ACol != 0 && ACol == todayColumn_)
        canvas.fillRect(QRectF(Rect.left(), Rect.bottom() + 1 - 3, Rect.width(), 3), TodayMark);
}

}  // namespace veltrano
