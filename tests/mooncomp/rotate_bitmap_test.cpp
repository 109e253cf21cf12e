/*
 * Checks RotateBitmap, which turns a square image in place, against a formula for each turn and
 * against its own combinations. The formula tests use an image whose pixels carry their starting
 * place as their colour, so a pixel that lands wrongly tells where it came from.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <functional>

#include "mooncomp/rotate_bitmap.h"
#include "test_support.h"

namespace mooncomp::test {
namespace {

// Every pixel of a side x side square tells where it started.
QImage Numbered(int side)
{
    // Red holds x and green holds y, so colours stay unique up to a side of 256.
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

struct TurnCase {
    TRotate rotation;
    // Takes the starting place and the side, and returns the place after the turn.
    std::function<QPoint(int x, int y, int s)> destination;
};

class EachTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(EachTurn, MovesEveryPixelWhereTheTableSays)
{
    const TurnCase& c = GetParam();
    // A side of 1 has nothing to move, and 5 has a centre pixel that must stay put.
    for (int side : {1, 5, 16, 64}) {
        QImage image = Numbered(side);
        RotateBitmap(image, c.rotation);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_EQ(image.pixel(c.destination(x, y, side)), qRgb(x, y, 7))
                    << "pixel " << x << "," << y << " of side " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RotateBitmap, EachTurn,
    testing::Values(TurnCase{rot_none, [](int x, int y, int) { return QPoint(x, y); }},
                    TurnCase{rot_90, [](int x, int y, int s) { return QPoint(y, s - 1 - x); }},
                    TurnCase{rot_180, [](int x, int y, int s) { return QPoint(s - 1 - x, s - 1 - y); }},
                    TurnCase{rot_270, [](int x, int y, int s) { return QPoint(s - 1 - y, x); }}));

TEST(RotateBitmap, AQuarterTurnIsCounterClockwiseOnScreen)
{
    // The top-right corner comes to the top left.
    QImage image = Numbered(8);
    RotateBitmap(image, rot_90);
    EXPECT_EQ(image.pixel(0, 0), qRgb(7, 0, 7));
    RotateBitmap(image, rot_180);  // now three quarters: the top-left corner goes to the top right
    EXPECT_EQ(image.pixel(7, 0), qRgb(0, 0, 7));
}

TEST(RotateBitmap, TurnsThatAddUpToWholeTurnsGiveThePictureBack)
{
    const QImage moon = ShadedPicture("MOON_COLOR_LARGE", ms64, 120);
    const std::vector<std::vector<TRotate>> roundTrips = {
        {rot_90, rot_270}, {rot_270, rot_90}, {rot_180, rot_180}, {rot_90, rot_90, rot_90, rot_90}};
    for (const auto& turns : roundTrips) {
        QImage image = moon;
        for (TRotate turn : turns) RotateBitmap(image, turn);
        EXPECT_EQ(image, moon);
    }
    // Two quarter turns must match the half turn itself: on a side of 64, (x, y) goes to (y, 63 -
    // x) and then to (63 - x, 63 - y).
    QImage twice = moon;
    RotateBitmap(twice, rot_90);
    RotateBitmap(twice, rot_90);
    QImage half = moon;
    RotateBitmap(half, rot_180);
    EXPECT_EQ(twice, half);
}

}  // namespace
}  // namespace mooncomp::test
