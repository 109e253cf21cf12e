// The owner-drawn cells of the planets page.

#include <set>

#include <QImage>
#include <QPainter>

#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

// Calls the planets page's draw handlers on small images and judges them by the colours of the
// pixels left there. A test builds the window, puts a text in a grid cell, draws that cell through
// DrawHours or DrawTable, and reads the image with Colours or Span. Images start out filled with
// this colour, which no test expects from a handler, so a cell that a handler leaves alone can be
// told from one painted black.
const QRgb Untouched = qRgb(0x12, 0x34, 0x56);

// The handlers are called directly, which keeps the grid's own lines and fixed-cell filling out of
// the image; only GridLines goes through PaintCell.
class DrawCellsTest : public WindowTest {
protected:
    // Runs a draw handler on a cell of its own size.
    template <typename Handler>
    QImage Draw(Handler handler, int column, int row, QSize size = {79, 17})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Untouched);
        QPainter painter(&image);
        // The cell's rectangle starts at the origin, so x in the image is the distance from the
        // cell's left edge.
        handler(painter, column, row, QRect(QPoint(0, 0), size));
        return image;
    }

    // Glyphs without smoothing: each pixel is the background or the pen.
    static void Crisp(QWidget* grid)
    {
        // Smoothed glyph edges would add in-between shades, and the tests that compare whole sets
        // of colours would fail.
        QFont font = grid->font();
        font.setStyleStrategy(QFont::NoAntialias);
        grid->setFont(font);
    }

    QImage DrawHours(int column, int row)
    {
        Crisp(form_->Planets->Pianeti);
        return Draw([this](QPainter& p, int c, int r, const QRect& rect) { form_->Planets->PianetiDrawCell(p, c, r, rect); },
                    column, row);
    }

    QImage DrawTable(int column, int row)
    {
        Crisp(form_->Planets->Proprieta);
        // The table tests repeat this width as 64 and 63, so they have to change along with it.
        return Draw([this](QPainter& p, int c, int r, const QRect& rect) { form_->Planets->ProprietaDrawCell(p, c, r, rect); },
                    column, row, {64, 17});
    }

    // Covers columns fromX up to but not including toX. The mask drops the alpha byte, so
    // 0xFF123456 is found as 0x123456.
    static std::set<QRgb> Colours(const QImage& image, int fromX, int toX)
    {
        std::set<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < toX; ++x) found.insert(image.pixel(x, y) & 0xFFFFFF);
        return found;
    }

    // The first and last columns holding a pixel of the given colour.
    static std::pair<int, int> Span(const QImage& image, QRgb colour)
    {
        // Stays at -1 for both when the colour is absent, which then fails the callers' lower
        // bounds.
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if ((image.pixel(x, y) & 0xFFFFFF) == colour) {
                    if (first < 0) first = x;
                    last = x;
                }
        return {first, last};
    }

    // Measures with the grid's present font, so call it after DrawHours has switched smoothing
    // off.
    int TextWidth(const QString& text) const { return QFontMetrics(form_->Planets->Pianeti->font()).horizontalAdvance(text); }
};

TEST_F(DrawCellsTest, HourCellTimeInGreyPlanetInItsColour)
{
    Build();
    form_->Planets->Pianeti->SetCell(1, 1, "06:42 Venere");
    const QImage cell = DrawHours(1, 1);
    // The time starts at pixel 1 and ends near 1 + its width, so this split falls in the gap
    // before the planet's name. Exact sets on both sides show that neither colour crosses it.
    const int split = TextWidth("06:42") + 3;
    EXPECT_EQ(Colours(cell, 0, split), (std::set<QRgb>{0x000000, 0xA0A0A0}));
    EXPECT_EQ(Colours(cell, split, cell.width()), (std::set<QRgb>{0x000000, 0x00FF00}));
    // The time starts one pixel in; its first ink lies past the digit's
    // side bearing, under a pixel.
    const int ink = Span(cell, 0xA0A0A0).first;
    EXPECT_GE(ink, 1);
    EXPECT_LE(ink, 2);
}

TEST_F(DrawCellsTest, EveryPlanetHasItsColour)
{
    Build();
    const std::pair<const char*, QRgb> planets[] = {{"Luna", 0xFFFFFF},  {"Saturno", 0x808080}, {"Giove", 0x8080FF},
                                                    {"Marte", 0xFF0000}, {"Sole", 0xFFFF00},    {"Venere", 0x00FF00},
                                                    {"Mercurio", 0xFF00FF}};
    for (auto [name, colour] : planets) {
        // The same cell and time serve for all the names, so only the name can account for the
        // colour.
        form_->Planets->Pianeti->SetCell(2, 3, QStringLiteral("12:00 ") + QLatin1String(name));
        EXPECT_TRUE(Colours(DrawHours(2, 3), 0, 79).count(colour)) << name;
    }
}

TEST_F(DrawCellsTest, UnknownPlanetIsDrawnInBlack)
{
    Build();
    // An unlisted name, a listed one in lower case and no name at all: black on black leaves only
    // the grey of the time to be seen.
    for (const char* text : {"06:42 Plutone", "06:42 luna", "06:42"}) {
        form_->Planets->Pianeti->SetCell(1, 2, QLatin1String(text));
        EXPECT_EQ(Colours(DrawHours(1, 2), 0, 79), (std::set<QRgb>{0x000000, 0xA0A0A0})) << text;
    }
}

TEST_F(DrawCellsTest, FixedHourCellsAreLeftToTheGrid)
{
    Build();
    form_->Planets->Pianeti->SetCell(1, 0, "Lunedi 5");
    form_->Planets->Pianeti->SetCell(0, 1, "1");
    // Nothing but the starting colour means that the handler neither filled the cell nor wrote its
    // text.
    EXPECT_EQ(Colours(DrawHours(1, 0), 0, 79), std::set<QRgb>{Untouched & 0xFFFFFF});
    EXPECT_EQ(Colours(DrawHours(0, 1), 0, 79), std::set<QRgb>{Untouched & 0xFFFFFF});
}

TEST_F(DrawCellsTest, TableCellsAreCentred)
{
    Build();
    form_->Planets->Proprieta->SetCell(3, 2, "Argento");
    const QImage body = DrawTable(3, 2);
    EXPECT_EQ(Colours(body, 0, 64), (std::set<QRgb>{0x000000, 0xE0E0E0}));
    const int width = QFontMetrics(form_->Planets->Proprieta->font()).horizontalAdvance("Argento");
    const auto [first, last] = Span(body, 0xE0E0E0);
    // A text 40 pixels wide would have to lie between (64 - 40) / 2 = 12 and 12 + 40 = 52.
    EXPECT_GE(first, (64 - width) / 2);
    EXPECT_LE(last, (64 - width) / 2 + width);
    // The last column is 63, so 63 - last is the free space on the right. Ink from 12 to 50 leaves
    // 12 and 13; up to 2 pixels of difference allow for rounding and the glyphs' side bearings.
    EXPECT_LE(std::abs(first - (63 - last)), 2);

    form_->Planets->Proprieta->SetCell(0, 1, "Pianeta");
    // Heading cells, in column 0 as in row 0, show grey and black without the body's light grey.
    EXPECT_EQ(Colours(DrawTable(0, 1), 0, 64), (std::set<QRgb>{0x808080, 0x000000}));
    form_->Planets->Proprieta->SetCell(4, 0, "Giovedi");
    EXPECT_EQ(Colours(DrawTable(4, 0), 0, 64), (std::set<QRgb>{0x808080, 0x000000}));
}

TEST_F(DrawCellsTest, TableCornerIsNotFilled)
{
    Build();
    EXPECT_EQ(Colours(DrawTable(0, 0), 0, 64), std::set<QRgb>{Untouched & 0xFFFFFF});
}

// The grid draws its lines after the cells: black between fixed cells, silver
// between the body's columns, and no line between the hour rows.
TEST_F(DrawCellsTest, GridLines)
{
    Build();
    StringGrid* grid = form_->Planets->Pianeti;
    // One pixel wider and higher than the cells drawn above, so the lines fall on column 79 and
    // row 17.
    QImage image(80, 18, QImage::Format_RGB32);
    QPainter painter(&image);
    grid->PaintCell(painter, 2, 3, image.rect());
    EXPECT_EQ(image.pixel(79, 5) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(image.pixel(40, 17) & 0xFFFFFF, 0x000000u);
    // Painted over the same image: the right-hand line has to turn from silver to black.
    grid->PaintCell(painter, 2, 0, image.rect());
    EXPECT_EQ(image.pixel(79, 5) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(image.pixel(40, 17) & 0xFFFFFF, 0x000000u);
    // The filling of a fixed cell, which PianetiDrawCell leaves to the grid.
    EXPECT_EQ(image.pixel(40, 8) & 0xFFFFFF, 0xA0A0A0u);
}

}  // namespace
}  // namespace veltrano::testing
