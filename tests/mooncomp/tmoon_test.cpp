#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QMetaProperty>
#include <QPainter>
#include <QStringList>
#include <cmath>
#include <vector>

#include "astro/errors.h"
#include "mooncomp/landing_site.h"
#include "mooncomp/local_now.h"
#include "mooncomp/rotate_bitmap.h"
#include "mooncomp/stored_properties.h"
#include "mooncomp/tmoon.h"
#include "test_support.h"

namespace mooncomp::test {
namespace {

// The picture the control must show for its current settings.
QImage ExpectedPicture(const TMoon& moon)
{
    QImage picture = LoadMoonPicture(MoonPictureName(moon.MoonStyle(), moon.MoonSize()));
    const MoonGeometryRow& g = GeometryOf(moon.MoonSize());
    if (LandingSiteMarked(moon.ShowApollo11(), moon.Date())) picture.setPixel(g.markerX, g.markerY, kRed);
    DrawPhaseShadow(picture, g.centreX, g.centreY, g.radius, moon.PhaseAngle());
    RotateBitmap(picture, moon.Rotation());
    return picture;
}

// Counts the pictures a control builds from now on.
class RebuildCounter {
public:
    explicit RebuildCounter(TMoon& moon)
    {
        QObject::connect(&moon, &TMoon::PictureRebuilt, [this] { ++count_; });
    }
    int Take()
    {
        const int count = count_;
        count_ = 0;
        return count;
    }

private:
    int count_ = 0;
};

TEST(TMoon, AFreshControlShowsTheConstructionInstantInTheClassicStyleWithoutMarker)
{
    const astro::TDateTime before = LocalNow();
    TMoon moon;
    const astro::TDateTime after = LocalNow();

    EXPECT_GE(moon.Date(), before);
    EXPECT_LE(moon.Date(), after);
    EXPECT_FALSE(moon.isDateStored());
    EXPECT_EQ(moon.PhaseAngle(), astro::NormalizeDegrees(astro::LunarPhaseAngle(moon.Date())));
    EXPECT_EQ(moon.Align(), alNone);
    EXPECT_EQ(moon.MoonSize(), ms64);
    EXPECT_EQ(moon.MoonStyle(), msClassic);
    EXPECT_EQ(moon.Rotation(), rot_none);
    EXPECT_TRUE(moon.ShowApollo11());
    EXPECT_FALSE(moon.AutoSize());
    EXPECT_EQ(moon.size(), QSize(64, 64));

    // The marker flag is set only after the two pictures of construction.
    EXPECT_EQ(moon.Picture(), ShadedPicture("MOON_LARGE", ms64, moon.PhaseAngle()));
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 0);
}

TEST(LandingSite, IsMarkedOnlyStrictlyAfterTheTouchdown)
{
    EXPECT_DOUBLE_EQ(LandingInstant, 25404.845636574074);  // 1969-07-20 20:17:43
    EXPECT_FALSE(LandingSiteMarked(true, LandingInstant));
    EXPECT_TRUE(LandingSiteMarked(true, std::nextafter(LandingInstant, 1e9)));
    EXPECT_FALSE(LandingSiteMarked(true, LandingInstant - 1));
    EXPECT_TRUE(LandingSiteMarked(true, kFullMoon));
    EXPECT_FALSE(LandingSiteMarked(false, kFullMoon));
}

// What a caller can set and read by name; the order of declaration is
// nobody's business.
TEST(TMoon, PublishesItsProperties)
{
    TMoon moon;
    const QMetaObject* meta = moon.metaObject();
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) names << meta->property(i).name();
    names.sort();
    EXPECT_EQ(names, QStringList({"Align", "AutoSize", "Date", "DateStored", "Icon", "MoonSize", "MoonStyle",
                                  "Picture", "Rotation", "ShowApollo11"}));
    EXPECT_FALSE(meta->property(meta->indexOfProperty("Align")).isWritable());
    EXPECT_FALSE(meta->property(meta->indexOfProperty("DateStored")).isWritable());
}

TEST(TMoon, EnumerationsKeepTheirNamesAndOrder)
{
    const auto keys = [](const QMetaEnum& e) {
        QStringList k;
        for (int i = 0; i < e.keyCount(); ++i) k << QString("%1=%2").arg(e.key(i)).arg(e.value(i));
        return k;
    };
    EXPECT_EQ(keys(QMetaEnum::fromType<TMoonSize>()), QStringList({"ms64=0", "ms32=1", "ms16=2"}));
    EXPECT_EQ(keys(QMetaEnum::fromType<TMoonStyle>()), QStringList({"msClassic=0", "msColor=1"}));
    EXPECT_EQ(keys(QMetaEnum::fromType<TRotate>()),
              QStringList({"rot_none=0", "rot_90=1", "rot_180=2", "rot_270=3"}));
    EXPECT_EQ(sizeof(TMoonSize), 1u);
    EXPECT_EQ(sizeof(TMoonStyle), 1u);
    EXPECT_EQ(sizeof(TRotate), 1u);
}

QStringList StoredProperties(const TMoon& moon)
{
    const QMetaObject* meta = moon.metaObject();
    QStringList stored;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        if (IsPropertyStored(moon, meta->property(i))) stored << meta->property(i).name();
    return stored;
}

TEST(TMoon, TheDateIsPersistedOnlyOnceItWasSet)
{
    TMoon moon;
    EXPECT_EQ(StoredProperties(moon),
              QStringList({"MoonSize", "Rotation", "ShowApollo11", "MoonStyle", "AutoSize"}));
    moon.SetDate(kFullMoon);
    EXPECT_TRUE(moon.isDateStored());
    EXPECT_EQ(StoredProperties(moon),
              QStringList({"MoonSize", "Date", "Rotation", "ShowApollo11", "MoonStyle", "AutoSize"}));
}

struct SetterCase {
    const char* what;
    std::function<void(TMoon&)> act;
    int rebuilds;
};

class Setters : public testing::TestWithParam<SetterCase> {};

TEST_P(Setters, RebuildAsTheirRuleSays)
{
    const SetterCase& c = GetParam();
    TMoon moon;
    moon.SetDate(kFirstQuarter);
    const QImage before = moon.Picture();
    RebuildCounter counter(moon);
    c.act(moon);
    EXPECT_EQ(counter.Take(), c.rebuilds);
    // Without a rebuild the picture stays as it was, whatever the settings say.
    EXPECT_EQ(moon.Picture(), c.rebuilds ? ExpectedPicture(moon) : before);
}

INSTANTIATE_TEST_SUITE_P(
    TMoon, Setters,
    testing::Values(
        SetterCase{"MoonSizeUnchanged", [](TMoon& m) { m.SetMoonSize(ms64); }, 1},
        SetterCase{"MoonSizeChanged", [](TMoon& m) { m.SetMoonSize(ms32); }, 1},
        SetterCase{"DateUnchanged", [](TMoon& m) { m.SetDate(m.Date()); }, 1},
        SetterCase{"DateChanged", [](TMoon& m) { m.SetDate(kLastQuarter); }, 1},
        SetterCase{"RotationUnchanged", [](TMoon& m) { m.SetRotation(rot_none); }, 0},
        SetterCase{"RotationChanged", [](TMoon& m) { m.SetRotation(rot_270); }, 1},
        SetterCase{"MoonStyleUnchanged", [](TMoon& m) { m.SetMoonStyle(msClassic); }, 0},
        SetterCase{"MoonStyleChanged", [](TMoon& m) { m.SetMoonStyle(msColor); }, 1},
        SetterCase{"ShowApollo11", [](TMoon& m) { m.SetShowApollo11(false); }, 0},
        SetterCase{"AutoSize", [](TMoon& m) { m.SetAutoSize(true); }, 0},
        SetterCase{"IconRead", [](TMoon& m) { m.BuildIcon(); }, 0},
        SetterCase{"RotationThroughTheProperty",
                   [](TMoon& m) { m.setProperty("Rotation", QVariant::fromValue(rot_90)); }, 1},
        SetterCase{"MoonSizeThroughTheProperty",
                   [](TMoon& m) { m.setProperty("MoonSize", QVariant::fromValue(ms16)); }, 1},
        SetterCase{"DateThroughTheProperty", [](TMoon& m) { m.setProperty("Date", kNewMoon); }, 1},
        SetterCase{"MoonStyleThroughTheProperty",
                   [](TMoon& m) { m.setProperty("MoonStyle", QVariant::fromValue(msColor)); }, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TMoon, PictureAndIconWritesChangeNothing)
{
    TMoon moon;
    moon.SetDate(kFirstQuarter);
    const QImage before = moon.Picture();
    RebuildCounter counter(moon);
    QImage other(64, 64, QImage::Format_RGB32);
    other.fill(Qt::green);
    moon.setProperty("Picture", other);
    moon.SetPicture(other);
    moon.setProperty("Icon", QIcon(QPixmap::fromImage(other)));
    EXPECT_EQ(moon.Picture(), before);
    EXPECT_EQ(counter.Take(), 0);
    EXPECT_FALSE(moon.setProperty("Align", QVariant::fromValue(alClient)));
    EXPECT_EQ(moon.Align(), alNone);
}

TEST(TMoon, TheMarkerFlagTakesEffectAtTheNextRebuild)
{
    TMoon moon;
    moon.SetShowApollo11(false);
    moon.SetDate(kFullMoon);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 0);
    moon.SetShowApollo11(true);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 0);
    moon.SetMoonStyle(msColor);
    EXPECT_EQ(moon.Picture().pixel(41, 29), kRed);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 1);
    moon.SetShowApollo11(false);
    EXPECT_EQ(moon.Picture().pixel(41, 29), kRed);
    moon.SetRotation(rot_180);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 0);
}

TEST(TMoon, TheMarkerAppearsOnlyAfterTheLanding)
{
    TMoon moon;
    const QRgb site = LoadMoonPicture("MOON_LARGE").pixel(41, 29);
    moon.SetDate(LandingInstant - 21);  // the full Moon before: lit, but no landing yet
    EXPECT_EQ(moon.Picture().pixel(41, 29), site);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 0);
    moon.SetDate(LandingInstant + 2);  // past first quarter, the site lit
    EXPECT_EQ(moon.Picture().pixel(41, 29), kRed);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 1);
}

TEST(TMoon, AtTheTouchdownTheSiteLayInTheDark)
{
    // A crescent of phase angle 110: the terminator runs just right of the site.
    TMoon moon;
    moon.SetDate(std::nextafter(LandingInstant, 1e9));
    EXPECT_NEAR(static_cast<double>(moon.PhaseAngle()), 110, 1);
    EXPECT_EQ(moon.Picture().pixel(41, 29), kBlack);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 0);
}

TEST(TMoon, TheMarkerIsDrawnBeforeTheShading)
{
    // At new moon the site is dark: the shading covers the marker.
    TMoon moon;
    moon.SetDate(kNewMoon);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 0);
    EXPECT_EQ(moon.Picture().pixel(41, 29), kBlack);
}

struct MarkerCase {
    TMoonSize size;
    TRotate rotation;
    QPoint where;
};

class MarkerPlace : public testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerPlace, TurnsWithThePicture)
{
    const MarkerCase& c = GetParam();
    TMoon moon;
    moon.SetDate(kFullMoon);
    moon.SetMoonSize(c.size);
    moon.SetRotation(c.rotation);
    EXPECT_EQ(moon.Picture().pixel(c.where), kRed);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 1);
}

INSTANTIATE_TEST_SUITE_P(TMoon, MarkerPlace,
                         testing::Values(MarkerCase{ms64, rot_none, {41, 29}}, MarkerCase{ms32, rot_none, {20, 15}},
                                         MarkerCase{ms16, rot_none, {9, 7}}, MarkerCase{ms64, rot_90, {29, 22}},
                                         MarkerCase{ms64, rot_180, {22, 34}}, MarkerCase{ms64, rot_270, {34, 41}},
                                         MarkerCase{ms16, rot_90, {7, 6}}));

TEST(TMoon, TheSmallestSizeShowsTheTinyPictureShadedAroundItsOwnCentre)
{
    TMoon moon;
    moon.SetShowApollo11(false);
    moon.SetDate(kFirstQuarter);
    moon.SetMoonSize(ms16);
    EXPECT_EQ(moon.size(), QSize(16, 16));
    EXPECT_EQ(moon.Picture(), ShadedPicture("MOON_TINY", ms16, moon.PhaseAngle()));
    moon.SetMoonStyle(msColor);
    EXPECT_EQ(moon.Picture(), ShadedPicture("MOON_COLOR_TINY", ms16, moon.PhaseAngle()));
}

TEST(TMoon, ADateThatCannotBeComputedChangesNothing)
{
    TMoon moon;
    moon.SetDate(kFirstQuarter);
    const QImage before = moon.Picture();
    const astro::Extended phase = moon.PhaseAngle();
    RebuildCounter counter(moon);
    EXPECT_THROW(moon.SetDate(1e12), astro::Exception);  // beyond the lunar theory's reach
    EXPECT_EQ(moon.Date(), kFirstQuarter);
    EXPECT_EQ(moon.PhaseAngle(), phase);
    EXPECT_EQ(moon.Picture(), before);
    EXPECT_EQ(counter.Take(), 0);
}

TEST(TMoon, AutoSizeFollowsThePicture)
{
    TMoon moon;
    moon.resize(100, 80);
    moon.SetRotation(rot_90);
    EXPECT_EQ(moon.size(), QSize(100, 80));  // the image control keeps its own size
    moon.SetAutoSize(true);
    EXPECT_EQ(moon.size(), QSize(64, 64));
    moon.resize(100, 80);
    moon.SetRotation(rot_180);
    EXPECT_EQ(moon.size(), QSize(64, 64));
    moon.SetMoonSize(ms32);
    EXPECT_EQ(moon.size(), QSize(32, 32));
    EXPECT_EQ(moon.sizeHint(), QSize(32, 32));
}

TEST(TMoon, PaintsThePictureAtTheTopLeftWithoutBlurOnAScaledScreen)
{
    TMoon moon;
    moon.SetMoonStyle(msColor);
    moon.SetDate(kFirstQuarter);
    const QImage picture = moon.Picture();
    for (int scale : {1, 2, 3}) {
        QImage screen(64 * scale, 64 * scale, QImage::Format_RGB32);
        screen.setDevicePixelRatio(scale);
        screen.fill(Qt::magenta);
        moon.render(&screen);
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                ASSERT_EQ(screen.pixel(x, y), picture.pixel(x / scale, y / scale))
                    << x << "," << y << " at scale " << scale;
    }
}

}  // namespace
}  // namespace mooncomp::test
