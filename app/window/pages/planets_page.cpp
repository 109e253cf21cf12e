// The owner-drawn cells of the two grids of the planets page.

#include <QPainter>

#include "app/engine/almanac/planetary_tables.h"
#include "app/window/form1.h"
#include "app/window/string_grid.h"

namespace veltrano {
namespace {

const QColor TimeColor(0xA0, 0xA0, 0xA0);
const QColor HeaderBackground(0x80, 0x80, 0x80);
const QColor BodyText(0xE0, 0xE0, 0xE0);

// The colour of a planet's name; black for a text that names no planet.
QColor PlanetColor(const QString& name)
{
    for (std::size_t i = 0; i < PlanetNames.size(); ++i)
        if (name == QLatin1String(PlanetNames[i])) return QColor::fromRgb(PlanetColors[i]);
    return Qt::black;
}

}  // namespace

void TForm1::PianetiDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect)
{
    if (ARow == 0 || ACol == 0) {  // the fixed cells keep the grid's drawing
        DrawHourNowMarks(canvas, ACol, ARow, Rect);
        return;
    }
    canvas.fillRect(Rect, Pianeti->Color());
    canvas.setFont(Pianeti->font());
    // "06:42 Luna": the time in grey, the planet in its colour.
    const QString text = Pianeti->Cell(ACol, ARow);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString time = blank < 0 ? text : text.left(blank);
    const QString planet = blank < 0 ? QString() : text.mid(blank + 1);
    canvas.setPen(TimeColor);
    TextOut(canvas, Rect.left() + 1, Rect.top() + 1, time);
    canvas.setPen(PlanetColor(planet));
    TextOut(canvas, Rect.left() + canvas.fontMetrics().horizontalAdvance(time) + 3, Rect.top() + 1,
            QLatin1Char(' ') + planet);
    DrawHourNowMarks(canvas, ACol, ARow, Rect);
}

void TForm1::ProprietaDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect)
{
    const bool fixed = ARow == 0 || ACol == 0;
    if (!(ARow == 0 && ACol == 0)) canvas.fillRect(Rect, fixed ? HeaderBackground : Proprieta->Color());
    canvas.setFont(Proprieta->font());
    canvas.setPen(fixed ? QColor(Qt::black) : BodyText);
    const QString text = Proprieta->Cell(ACol, ARow);
    const int x = Rect.left() + (Rect.width() - canvas.fontMetrics().horizontalAdvance(text)) / 2;
    TextOut(canvas, x, Rect.top() + 1, text);
}

}  // namespace veltrano
