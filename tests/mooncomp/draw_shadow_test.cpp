/*
 * Checks which pixels DrawPhaseShadow turns black, by painting the shadow alone on a white canvas
 * and reading back the black columns of a row. Shaded takes centre and radius from the geometry
 * table, and BlackColumns and Range give both sides of a comparison as lists of x. The cases go
 * from exact columns on the large disk's centre row to properties that hold over many phases: rows
 * covered, symmetry, unbroken spans, the dark side, and clipping at the canvas edge.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "mooncomp/draw_shadow.h"
#include "test_support.h"

namespace mooncomp::test {
namespace {

QImage WhiteCanvas(int side)
{
    // RGB32 has no transparency, so pixel() reports alpha 255 and painted black can be compared
    // with kBlack as a whole value.
    QImage canvas(side, side, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

QImage Shaded(TMoonSize size, astro::Extended phaseAngle)
{
    const MoonGeometryRow& g = GeometryOf(size);
    QImage canvas = WhiteCanvas(g.width);
    DrawPhaseShadow(canvas, g.centreX, g.centreY, g.radius, phaseAngle);
    return canvas;
}

std::vector<int> BlackColumns(const QImage& canvas, int row)
{
    std::vector<int> columns;
    // Counts exact black only; a pixel that was merely darkened would be missing from the list and
    // show up as a gap.
    for (int x = 0; x < canvas.width(); ++x)
        if (canvas.pixel(x, row) == kBlack) columns.push_back(x);
    return columns;
}

std::vector<int> Range(int from, int to)
{
    std::vector<int> r;
    // Both ends are included, so Range(3, 3) is one column; from greater than to gives an empty
    // list.
    for (int x = from; x <= to; ++x) r.push_back(x);
    return r;
}

struct RowCase {
    astro::Extended phaseAngle;
    int from;
    int to;
};

class CentreRowOfTheLargeDisk : public testing::TestWithParam<RowCase> {};

TEST_P(CentreRowOfTheLargeDisk, IsBlackFromTerminatorToLimb)
{
    const RowCase& c = GetParam();
    // Row 28 passes through the centre (31, 28), where the chord has its full half-width of 28:
    // columns 3 to 59.
    EXPECT_EQ(BlackColumns(Shaded(ms64, c.phaseAngle), 28), Range(c.from, c.to));
}

// The terminator lies 28 * cos(phase) from column 31: to its left while waxing, to its right while
// waning. At 60 degrees the span ends at 31 - 14 = 17; at 300 it starts at 31 + 14 = 45.
INSTANTIATE_TEST_SUITE_P(DrawShadow, CentreRowOfTheLargeDisk,
                         testing::Values(RowCase{0, 3, 3},        // full: the left end of the chord
                                         RowCase{60, 3, 17},      // waxing gibbous
                                         RowCase{90, 3, 31},      // first quarter
                                         RowCase{120, 3, 45},     // waxing crescent
                                         RowCase{180, 3, 59},     // new: the whole chord
                                         RowCase{240, 17, 59},    // waning crescent
                                         RowCase{270, 31, 59},    // last quarter
                                         RowCase{300, 45, 59}));  // waning gibbous

struct RowsCase {
    TMoonSize size;
    int first;
    int last;
};

class PaintedRows : public testing::TestWithParam<RowsCase> {};

TEST_P(PaintedRows, RunFromCentreMinusRadiusToCentrePlusRadius)
{
    const RowsCase& c = GetParam();
    for (astro::Extended phase : {0.0L, 90.0L, 180.0L, 270.0L}) {
        const QImage canvas = Shaded(c.size, phase);
        // Comparing two booleans checks both directions: rows inside the disk have some black and
        // rows outside it have none.
        for (int y = 0; y < canvas.height(); ++y)
            EXPECT_EQ(!BlackColumns(canvas, y).empty(), y >= c.first && y <= c.last)
                << "row " << y << " at phase " << static_cast<double>(phase);
    }
}

// The ranges are centre row plus and minus radius: 28 ± 28, 14 ± 14 and 7 ± 7.
INSTANTIATE_TEST_SUITE_P(DrawShadow, PaintedRows,
                         testing::Values(RowsCase{ms64, 0, 56}, RowsCase{ms32, 0, 28}, RowsCase{ms16, 0, 14}));

TEST(DrawShadow, RowsAboveAndBelowTheCentreMatch)
{
    for (astro::Extended phase : {30.0L, 135.0L, 225.0L, 330.0L}) {
        const QImage canvas = Shaded(ms64, phase);
        for (int g = 1; g <= 28; ++g) EXPECT_EQ(BlackColumns(canvas, 28 - g), BlackColumns(canvas, 28 + g));
    }
}

TEST(DrawShadow, EveryRowHasOneUnbrokenSpan)
{
    // Steps of 7.5 are exact in binary, so the loop visits 0 to 352.5 without accumulating
    // rounding errors.
    for (astro::Extended phase = 0; phase < 360; phase += 7.5L) {
        const QImage canvas = Shaded(ms32, phase);
        for (int y = 0; y <= 28; ++y) {
            const std::vector<int> black = BlackColumns(canvas, y);
            // front() and back() below need a non-empty list, so an empty row has to end the test
            // here.
            ASSERT_FALSE(black.empty());
            EXPECT_EQ(black, Range(black.front(), black.back())) << "row " << y;
        }
    }
}

TEST(DrawShadow, AWaxingMoonIsDarkFromTheLeftLimbAWaningOneToTheRightLimb)
{
    // At 180 degrees the whole chord of a row is black, so this canvas supplies the limb columns
    // for the other phases.
    const QImage chords = Shaded(ms64, 180);
    // Starting at 5 in steps of 10 passes over 0 and 180, the angles where waxing and waning meet.
    for (astro::Extended phase = 5; phase < 360; phase += 10) {
        const QImage canvas = Shaded(ms64, phase);
        for (int y = 0; y <= 56; ++y) {
            const std::vector<int> chord = BlackColumns(chords, y);
            const std::vector<int> dark = BlackColumns(canvas, y);
            if (phase < 180)
                EXPECT_EQ(dark.front(), chord.front()) << "row " << y << " at " << static_cast<double>(phase);
            else
                EXPECT_EQ(dark.back(), chord.back()) << "row " << y << " at " << static_cast<double>(phase);
        }
    }
}

TEST(DrawShadow, TheTopAndBottomRowsOfTheSmallDiskAreOnePixel)
{
    // Row offset 7 of radius 7: a chord of length zero, still one pixel.
    for (astro::Extended phase : {0.0L, 90.0L, 180.0L, 270.0L}) {
        const QImage canvas = Shaded(ms16, phase);
        // With an int element type the braces make a list holding the single column 7, not a list
        // of seven zeros.
        EXPECT_EQ(BlackColumns(canvas, 0), std::vector<int>{7});
        EXPECT_EQ(BlackColumns(canvas, 14), std::vector<int>{7});
    }
}

TEST(DrawShadow, PixelsBeyondTheCanvasAreLeftOut)
{
    // The large disk's geometry on a 16 pixel canvas puts the centre (31, 28) outside it. Row 15
    // is 13 rows above the centre, so its half chord is sqrt(784 - 169), about 25, and the span
    // starts at 31 - 25 = 6 and is cut at column 15.
    QImage canvas = WhiteCanvas(16);
    const MoonGeometryRow& g = GeometryOf(ms64);
    DrawPhaseShadow(canvas, g.centreX, g.centreY, g.radius, 180);
    // Row 15 of the large disk runs from x 6 to 56, row 0 is its pixel 31.
    EXPECT_EQ(BlackColumns(canvas, 15), Range(6, 15));
    EXPECT_TRUE(BlackColumns(canvas, 0).empty());
}

}  // namespace
}  // namespace mooncomp::test
