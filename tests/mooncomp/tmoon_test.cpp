/*
 * Drives the TMoon control through its setters, its Qt properties and its painting, and compares
 * the picture it holds with one put together from the stored picture, the landing marker, the
 * shading and the turn. PictureRebuilt is counted to tell the setters that build a new picture at
 * once from those that merely record a flag for the next rebuild. Most tests therefore set the
 * flag first and then a date or size, so that the picture they look at already follows the flag.
 */
#include <gtest/gtest.h>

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
    // The order matters. The marker goes in before the shading, so a dark site hides it, and the
    // turn comes last because the marker and centre coordinates belong to the upright picture. The
    // settings are read at the time of the call, so the result matches the control only if it has
    // rebuilt since the last change of a flag.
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
        // The lambda keeps a pointer to this counter and the connection lasts as long as the
        // control. Declare the counter after the control, don't copy it, and let the control
        // rebuild nothing once the counter is gone.
        QObject::connect(&moon, &TMoon::PictureRebuilt, [this] { ++count_; });
    }
    // Reading resets the count, so each call reports just the rebuilds since the previous one.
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
    // The control takes its date from the clock, so the test can only bracket it between two
    // readings.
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
    // 20 July 1969, 20:17:43 UT, within a millisecond.
    EXPECT_NEAR(LandingInstant, At(1969, 7, 20, 20, 17) + 43 / 86400.0, 0.001 / 86400);
    EXPECT_FALSE(LandingSiteMarked(true, LandingInstant));
    // The next representable value after the landing, the smallest step that can tell a strict
    // comparison from one that includes the instant itself.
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
    // Starting at propertyOffset skips what the base classes publish.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) names << meta->property(i).name();
    names.sort();
    EXPECT_EQ(names, QStringList({"Align", "AutoSize", "Date", "DateStored", "Icon", "MoonSize", "MoonStyle",
                                  "Picture", "Rotation", "ShowApollo11"}));
    EXPECT_FALSE(meta->property(meta->indexOfProperty("Align")).isWritable());
    EXPECT_FALSE(meta->property(meta->indexOfProperty("DateStored")).isWritable());
}

// A caller that knows the control only by its published names (a stored
// form, a designer) sets its enumerations by their names and gets the
// pictures they stand for.
TEST(TMoon, TakesItsEnumerationsByTheirNames)
{
    const auto set = [](TMoon& moon, const char* property, const char* key) {
        const QMetaObject* meta = moon.metaObject();
        // Qt turns a string into an enumeration value by its key, and write returns false for a
        // key it doesn't know.
        EXPECT_TRUE(meta->property(meta->indexOfProperty(property)).write(&moon, QString::fromLatin1(key)))
            << property << " = " << key;
    };
    // Each call uses a fresh control, so one setting can't carry over into the next picture. The
    // flag comes before the date because the flag alone doesn't rebuild.
    const auto pictureWith = [&](const char* property, const char* key) {
        TMoon moon;
        moon.SetShowApollo11(false);  // no red marker
        moon.SetDate(kFirstQuarter);
        set(moon, property, key);
        return moon.Picture();
    };
    // The sizes, in pixels.
    EXPECT_EQ(pictureWith("MoonSize", "ms64").size(), QSize(64, 64));
    EXPECT_EQ(pictureWith("MoonSize", "ms32").size(), QSize(32, 32));
    EXPECT_EQ(pictureWith("MoonSize", "ms16").size(), QSize(16, 16));
    // The colour picture has colours; the classic one is grey.
    const auto coloured = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                // One pixel with unequal channels is enough: 0xff808080 is grey, while (140, 156,
                // 173) counts as coloured.
                if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) return true;
            }
        return false;
    };
    EXPECT_FALSE(coloured(pictureWith("MoonStyle", "msClassic")));
    EXPECT_TRUE(coloured(pictureWith("MoonStyle", "msColor")));
    // A half turn is the picture upside down; a quarter turn either way is
    // the other quarter turn upside down.
    const QImage upright = pictureWith("Rotation", "rot_none");
    // Without this, the next check would also pass for a control that ignores the turn.
    EXPECT_NE(upright, upright.mirrored(true, true));
    EXPECT_EQ(pictureWith("Rotation", "rot_180"), upright.mirrored(true, true));
    const QImage quarter = pictureWith("Rotation", "rot_90");
    EXPECT_NE(quarter, upright);
    EXPECT_EQ(pictureWith("Rotation", "rot_270"), quarter.mirrored(true, true));
}

// A caller that has the phase angle already gives it instead of the date:
// the picture is the one of the date that has it, and the date stays.
TEST(TMoon, ShowsAPhaseAngleGiven)
{
    TMoon byDate;
    byDate.SetShowApollo11(false);
    byDate.SetDate(kFirstQuarter);
    TMoon byAngle;
    byAngle.SetShowApollo11(false);
    // The date of construction, as byAngle never gets another.
    const astro::TDateTime before = byAngle.Date();
    RebuildCounter counter(byAngle);
    byAngle.SetPhaseAngle(astro::LunarPhaseAngle(kFirstQuarter));
    EXPECT_EQ(counter.Take(), 1);
    EXPECT_EQ(byAngle.Picture(), byDate.Picture());
    EXPECT_EQ(byAngle.Date(), before);
    // Any turn: a waning angle given as negative is the same Moon.
    byAngle.SetPhaseAngle(-90);
    const QImage waning = byAngle.Picture();
    byAngle.SetPhaseAngle(270);
    EXPECT_EQ(byAngle.Picture(), waning);
    EXPECT_EQ(byAngle.PhaseAngle(), 270);
}

// Keeps the order of declaration, unlike the sorted list of published names above, so the lists
// expected below depend on that order too.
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
    // Date is missing until it is set, so a form that is stored and loaded again doesn't freeze
    // the moment at which the control was made. The two lists differ in nothing else.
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
    // How many times PictureRebuilt must be emitted during act.
    int rebuilds;
};

class Setters : public testing::TestWithParam<SetterCase> {};

TEST_P(Setters, RebuildAsTheirRuleSays)
{
    const SetterCase& c = GetParam();
    TMoon moon;
    // Fixes the date and also rebuilds with the marker flag already on, which the pictures of
    // construction were not. From here the picture and the settings agree, so any difference comes
    // from act.
    moon.SetDate(kFirstQuarter);
    const QImage before = moon.Picture();
    RebuildCounter counter(moon);
    c.act(moon);
    EXPECT_EQ(counter.Take(), c.rebuilds);
    // Without a rebuild the picture stays as it was, whatever the settings say.
    EXPECT_EQ(moon.Picture(), c.rebuilds ? ExpectedPicture(moon) : before);
}

// The size and the date rebuild even when the value is the same; the turn and the style do so only
// when it changes; the two flags and reading the icon never do. The "Unchanged" cases repeat the
// state each case starts from: 64 pixels, classic style, no turn. Writing through a property must
// rebuild just as the setter does.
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
    // No moon picture contains this green, so a write that got through would show.
    other.fill(Qt::green);
    moon.setProperty("Picture", other);
    moon.SetPicture(other);
    moon.setProperty("Icon", QIcon(QPixmap::fromImage(other)));
    EXPECT_EQ(moon.Picture(), before);
    EXPECT_EQ(counter.Take(), 0);
    // Align is read-only, so setProperty itself reports the refusal.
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
    // The style is changed only to force a rebuild, which picks up the flag set above. The turn
    // below does the same for switching it off.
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
    // The colour of the site before any marker or shading.
    const QRgb site = LoadMoonPicture("MOON_LARGE").pixel(41, 29);
    moon.SetDate(LandingInstant - 21);  // the full Moon before: lit, but no landing yet
    // Finding the stored colour rather than black shows that the site is lit, so the missing
    // marker is due to the date and not to the shading.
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
    // One step after the landing, so the marker is drawn; the shading then has to cover it.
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
    // The marker's place in the turned picture.
    QPoint where;
};

class MarkerPlace : public testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerPlace, TurnsWithThePicture)
{
    const MarkerCase& c = GetParam();
    TMoon moon;
    // At full moon the site is lit in each size, so the shading can't hide the marker.
    moon.SetDate(kFullMoon);
    moon.SetMoonSize(c.size);
    moon.SetRotation(c.rotation);
    EXPECT_EQ(moon.Picture().pixel(c.where), kRed);
    EXPECT_EQ(CountPixels(moon.Picture(), kRed), 1);
}

// The turned places follow from the upright ones. On a side of 64 a quarter turn takes (41, 29) to
// (29, 63 - 41) = (29, 22), a half turn to (22, 34) and three quarters to (63 - 29, 41) = (34,
// 41). On a side of 16, (9, 7) goes to (7, 15 - 9) = (7, 6).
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
    // AutoSize is off by default, yet a change of MoonSize still resizes the control.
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
    // The failure must leave the control as it was: a setter that kept the new date after the
    // angle had failed would be caught by the next check.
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
    // Turning the flag on resizes the control at once, though it doesn't rebuild the picture.
    EXPECT_EQ(moon.size(), QSize(64, 64));
    // A resize by hand still works with AutoSize on, but it lasts only until the next rebuild,
    // here caused by the turn.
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
        // Makes the larger image count as 64 x 64 logical pixels, as on a scaled screen, so the
        // control should fill it exactly.
        screen.setDevicePixelRatio(scale);
        // Magenta isn't a moon colour, so a pixel the control fails to paint gives itself away.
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
