#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "application_icon_drawing.h"

namespace {

class ApplicationIcon : public ::testing::TestWithParam<int> {};
class SmallApplicationIcon : public ::testing::TestWithParam<int> {};

// The sizes the icon theme gets, and those drawn below the design's 32 pixels.
const std::vector<int> Sizes = {ICON_SIZES};
std::vector<int> SmallSizes()
{
    std::vector<int> small;
    for (int size : Sizes)
        if (size < 32) small.push_back(size);
    return small;
}
std::string SizeName(const ::testing::TestParamInfo<int>& info)
{
    return std::to_string(info.param);
}

// Every size the icon theme gets: a square drawing with transparent corners,
// the crescent's light in its middle.
TEST_P(ApplicationIcon, IsASquareDiscWithTheCrescent)
{
    const int size = GetParam();
    const QImage icon = window_artwork::DrawApplicationIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // The lit limb of the crescent, left of the middle.
    const QColor limb = icon.pixelColor(size * 7 / 32, size / 2);
    EXPECT_GT(limb.lightness(), 180);
    // The night-blue disc, right of the bite.
    const QColor night = icon.pixelColor(size * 26 / 32, size * 20 / 32);
    EXPECT_EQ(night.alpha(), 255);
    EXPECT_LT(night.lightness(), 80);
}

// Below 32 pixels the rim is one whole pixel: its top and left pixels are
// solid gold, and the next pixel inwards is the disc, not a blur of both.
TEST_P(SmallApplicationIcon, HasASharpRim)
{
    const int size = GetParam();
    const QImage icon = window_artwork::DrawApplicationIcon(size);
    const int middle = size / 2;
    for (const QPoint rim : {QPoint(middle, 0), QPoint(0, middle)}) {
        const QColor gold = icon.pixelColor(rim);
        EXPECT_GE(gold.alpha(), 240);
        EXPECT_GT(gold.red(), 150);
        EXPECT_GT(gold.red(), gold.blue() + 60);
    }
    const QColor inside = icon.pixelColor(middle, 1);
    EXPECT_EQ(inside.alpha(), 255);
    EXPECT_LT(inside.red(), 60);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ApplicationIcon, ::testing::ValuesIn(Sizes), SizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, SmallApplicationIcon, ::testing::ValuesIn(SmallSizes()), SizeName);

}  // namespace
