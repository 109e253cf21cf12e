/*
 * Checks the icon that TMoon composes from a picture and a mask. The system icon size selects the
 * pictures, the mask decides which pixels are opaque, and marker, shadow and rotation come from
 * the control's properties. Expected images are put together from the same pictures and
 * DrawPhaseShadow, or taken from an earlier icon of the same control, then compared pixel by
 * pixel. Most cases read IconImage directly; the last goes through the Icon property to a QIcon.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "mooncomp/icon_bitmaps.h"
#include "mooncomp/rotate_bitmap.h"
#include "mooncomp/tmoon.h"
#include "test_support.h"

namespace mooncomp::test {
namespace {

// systemSide is the side of the square icon asked for, pictures the set expected to fill it.
struct IconCase {
    int systemSide;
    TMoonSize pictures;
};

class IconSize : public testing::TestWithParam<IconCase> {};

TEST_P(IconSize, PicksThePicturesAndFillsTheRestWithTransparentWhite)
{
    const IconCase& c = GetParam();
    TMoon moon;
    moon.SetMoonStyle(msColor);
    moon.SetDate(kFirstQuarter);
    moon.SetSystemIconSize(QSize(c.systemSide, c.systemSide));

    const QImage icon = moon.IconImage();
    ASSERT_EQ(icon.size(), QSize(c.systemSide, c.systemSide));
    const int side = GeometryOf(c.pictures).width;
    const QImage mask = LoadMoonPicture(MoonMaskName(c.pictures));
    QImage colour = LoadMoonPicture(MoonPictureName(msColor, c.pictures));
    const MoonGeometryRow& g = GeometryOf(c.pictures);
    // The marker goes in before the shadow, so that a shadow reaching it paints over it. In the
    // opposite order the marker would stay red on the dark part.
    colour.setPixel(g.markerX, g.markerY, kRed);
    // Takes the angle from the control instead of a fixed 90, so the comparison does not depend on
    // how exactly the date hits the quarter.
    DrawPhaseShadow(colour, g.centreX, g.centreY, g.radius, moon.PhaseAngle());

    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (x < side && y < side) {
                // Black in the mask means disk and therefore opaque; other mask pixels become
                // transparent.
                const bool disk = mask.pixel(x, y) == kBlack;
                ASSERT_EQ(qAlpha(pixel), disk ? 255 : 0) << x << "," << y;
                // Alpha was compared above and is masked off here. The colour must match under
                // transparent pixels too, which a premultiplied image could not preserve.
                ASSERT_EQ(pixel & RGB_MASK, colour.pixel(x, y) & RGB_MASK) << x << "," << y;
            } else {
                // White in both bitmaps: transparent.
                ASSERT_EQ(pixel, qRgba(255, 255, 255, 0)) << x << "," << y;
            }
        }
}

// 48 and 96 match no picture set and fall back to ms32. At 48 the pictures keep their size in the
// top left corner and the rest is padding.
INSTANTIATE_TEST_SUITE_P(TMoon, IconSize,
                         testing::Values(IconCase{16, ms16}, IconCase{32, ms32}, IconCase{48, ms32},
                                         IconCase{64, ms64}, IconCase{96, ms32}),
                         [](const auto& info) { return "Side" + std::to_string(info.param.systemSide); });

TEST(TMoonIcon, AnIconSmallerThanItsPicturesCutsThemOff)
{
    TMoon moon;
    moon.SetSystemIconSize(QSize(24, 24));
    moon.SetDate(kFullMoon);
    const QImage icon = moon.IconImage();
    ASSERT_EQ(icon.size(), QSize(24, 24));
    // This expected picture has no marker, hence the exception for pixel (20, 15), which is
    // checked by itself after the loop.
    const QImage colour = ShadedPicture("MOON_SMALL", ms32, moon.PhaseAngle());
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (QPoint(x, y) != QPoint(20, 15)) {
                ASSERT_EQ(icon.pixel(x, y) & RGB_MASK, colour.pixel(x, y) & RGB_MASK);
            }
    EXPECT_EQ(icon.pixel(20, 15), kRed);
}

TEST(TMoonIcon, TheSizeRule)
{
    // Both sides must match a picture size: 16 by 32 and 64 by 32 get ms32 just as 48 by 48 does.
    EXPECT_EQ(IconMoonSize(QSize(16, 16)), ms16);
    EXPECT_EQ(IconMoonSize(QSize(32, 32)), ms32);
    EXPECT_EQ(IconMoonSize(QSize(64, 64)), ms64);
    for (QSize other : {QSize(48, 48), QSize(24, 24), QSize(16, 32), QSize(64, 32), QSize(128, 128)})
        EXPECT_EQ(IconMoonSize(other), ms32);
}

TEST(TMoonIcon, NeverFollowsMoonSize)
{
    TMoon moon;
    moon.SetSystemIconSize(QSize(64, 64));
    moon.SetDate(kLastQuarter);
    // The reference icon is taken before any size change; the loop then ends on ms64, so each
    // value has been set explicitly once.
    const QImage large = moon.IconImage();
    for (TMoonSize size : {ms32, ms16, ms64}) {
        moon.SetMoonSize(size);
        EXPECT_EQ(moon.IconImage(), large);
    }
}

TEST(TMoonIcon, FollowsRotationStyleDateAndMarker)
{
    TMoon moon;
    moon.SetSystemIconSize(QSize(32, 32));
    moon.SetDate(kFirstQuarter);
    // At first quarter the left half is dark, which leaves the marker at (20, 15) in the light,
    // where the checks below can see it.
    const QImage plain = moon.IconImage();

    moon.SetRotation(rot_90);
    QImage turned = plain;
    // Turning the finished icon gives the expected result, so marker, shadow and transparency have
    // to turn together.
    RotateBitmap(turned, rot_90);
    EXPECT_EQ(moon.IconImage(), turned);
    // Each property is put back before the next one changes, so a difference from plain comes from
    // one property alone.
    moon.SetRotation(rot_none);

    moon.SetMoonStyle(msColor);
    EXPECT_NE(moon.IconImage(), plain);
    moon.SetMoonStyle(msClassic);

    moon.SetShowApollo11(false);  // no rebuild needed: the icon reads the flag
    const QImage unmarked = moon.IconImage();
    EXPECT_EQ(plain.pixel(20, 15), kRed);
    EXPECT_NE(unmarked.pixel(20, 15), kRed);
    moon.SetShowApollo11(true);

    moon.SetDate(kLastQuarter);
    EXPECT_NE(moon.IconImage(), plain);
}

TEST(TMoonIcon, TheDarkPartOfTheDiskStaysOpaqueBlack)
{
    TMoon moon;
    moon.SetSystemIconSize(QSize(32, 32));
    // At new moon the shadow covers the disk, so its black must come out opaque. Transparency has
    // to follow the mask, not the colour black in the picture.
    moon.SetDate(kNewMoon);
    const QImage icon = moon.IconImage();
    const QImage mask = LoadMoonPicture("MOON_BW_SMALL");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (mask.pixel(x, y) == kBlack) {
                ASSERT_EQ(icon.pixel(x, y), kBlack) << x << "," << y;
            }
}

TEST(TMoonIcon, LeavesThePictureAlone)
{
    TMoon moon;
    moon.SetSystemIconSize(QSize(16, 16));
    moon.SetMoonStyle(msColor);
    moon.SetDate(kLastQuarter);
    // A QImage held by value keeps its pixels even if the control later paints into its own, so
    // the comparison would notice BuildIcon drawing on the picture.
    const QImage before = moon.Picture();
    moon.BuildIcon();
    EXPECT_EQ(moon.Picture(), before);
}

TEST(TMoonIcon, IsARealIconOfTheSystemSize)
{
    TMoon moon;
    const int side = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    EXPECT_EQ(moon.SystemIconSize(), QSize(side, side));
    moon.SetSystemIconSize(QSize(48, 48));
    const QIcon icon = moon.property("Icon").value<QIcon>();
    ASSERT_FALSE(icon.isNull());
    // Converted to ARGB32 so that alpha is read from a known format. No date is set because the
    // mask alone decides the alpha, whatever the phase.
    const QImage image = icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);     // background
    EXPECT_EQ(qAlpha(image.pixel(15, 14)), 255);  // disk
    // An empty size drops the override, and the style's large icon size applies again.
    moon.SetSystemIconSize(QSize());
    EXPECT_EQ(moon.SystemIconSize(), QSize(side, side));
}

}  // namespace
}  // namespace mooncomp::test
