/*
 * Checks the moon pictures both as BMP files under MOON_PICTURES_DIR and as images loaded by name
 * through LoadMoonPicture. The suite over kPictures tests each file by itself: header, colours and
 * embedded copy. The suite over the three sizes compares the classic, colour and mask pictures of
 * one size with one another, then shades the first two to a new moon. Pixel tests work on
 * Format_RGB32 images, so a colour is a plain QRgb with alpha 0xff whatever the bit depth of the
 * file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRect>
#include <QtEndian>
#include <set>
#include <vector>

#include "mooncomp/moon_pictures.h"
#include "test_support.h"

namespace mooncomp::test {
namespace {

// The name serves three times: as the key for LoadMoonPicture, as the file name once lowered, and
// as the suffix of the gtest case. It may therefore hold nothing but letters, digits and
// underscores.
struct PictureCase {
    const char* name;
    TMoonSize size;
    int bitsPerPixel;
    std::vector<QRgb> colours;  // every colour the picture may use
};

constexpr QRgb kGrey = 0xff808080;
constexpr QRgb kSilver = 0xffc0c0c0;
constexpr QRgb kBlueGrey1 = 0xff8c9cad;  // (140, 156, 173)
constexpr QRgb kBlueGrey2 = 0xffbdcede;  // (189, 206, 222)
constexpr QRgb kBlueGrey3 = 0xffdeefff;  // (222, 239, 255)

const std::vector<PictureCase> kPictures = {
    {"MOON_LARGE", ms64, 4, {kBlack, kGrey, kWhite}},
    {"MOON_SMALL", ms32, 4, {kBlack, kGrey, kSilver, kWhite}},
    {"MOON_TINY", ms16, 4, {kBlack, kGrey, kSilver, kWhite}},
    {"MOON_COLOR_LARGE", ms64, 8, {kBlack, kBlueGrey1, kBlueGrey2, kBlueGrey3}},
    {"MOON_COLOR_SMALL", ms32, 8, {kBlack, kBlueGrey1, kBlueGrey2, kBlueGrey3}},
    {"MOON_COLOR_TINY", ms16, 8, {kBlack, kBlueGrey1, kBlueGrey2, kBlueGrey3}},
    {"MOON_BW_LARGE", ms64, 1, {kBlack, kWhite}},
    {"MOON_BW_SMALL", ms32, 1, {kBlack, kWhite}},
    {"MOON_BW_TINY", ms16, 1, {kBlack, kWhite}},
};

// Maps a picture name to its file, so MOON_TINY reads moon_tiny.bmp. A file that won't open is
// recorded as a failure but doesn't stop the test, because gtest's ASSERT macros need a void
// function; the caller then gets an empty array.
QByteArray CommittedFile(const QString& name)
{
    QFile file(QStringLiteral(MOON_PICTURES_DIR "/") + name.toLower() + ".bmp");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QImage CommittedPicture(const QString& name)
{
    // QImage's == also compares the pixel format, so an indexed image would never equal an RGB32
    // one with the same colours.
    return QImage::fromData(CommittedFile(name), "BMP").convertToFormat(QImage::Format_RGB32);
}

// The offset needs no alignment, but nothing checks that the value lies inside the data: the
// caller has to make sure of the size first.
quint32 Le32(const QByteArray& data, int offset) { return qFromLittleEndian<quint32>(data.constData() + offset); }
quint16 Le16(const QByteArray& data, int offset) { return qFromLittleEndian<quint16>(data.constData() + offset); }

// The pixels of the picture that are not black.
std::set<std::pair<int, int>> Lit(const QImage& picture)
{
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != kBlack) lit.insert({x, y});
    return lit;
}

// The counterpart of Lit for the mask, where the disk is black on a white ground.
std::set<std::pair<int, int>> Black(const QImage& picture)
{
    std::set<std::pair<int, int>> black;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == kBlack) black.insert({x, y});
    return black;
}

QRect BoundsOf(const std::set<std::pair<int, int>>& pixels)
{
    // Starts as a null rectangle, which a union ignores, so the first pixel sets the bounds and an
    // empty set gives back a null rectangle.
    QRect bounds;
    for (const auto& [x, y] : pixels) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class EveryPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(EveryPicture, IsAnUncompressedSquareBmpOfItsColourFormat)
{
    const PictureCase& c = GetParam();
    const QByteArray bmp = CommittedFile(c.name);
    const int side = GeometryOf(c.size).width;
    // The file header takes 14 bytes and the information header 40. The reads below go no further
    // than byte 49, so this must stop the test before them if the file is shorter.
    ASSERT_GE(bmp.size(), 54);
    EXPECT_EQ(bmp.left(2), "BM");
    EXPECT_EQ(Le32(bmp, 14), 40u);                       // information header
    EXPECT_EQ(static_cast<int>(Le32(bmp, 18)), side);    // width
    // A BMP stored top-down has a negative height, which would fail here.
    EXPECT_EQ(static_cast<int>(Le32(bmp, 22)), side);    // height, bottom-up
    EXPECT_EQ(Le16(bmp, 28), c.bitsPerPixel);
    EXPECT_EQ(Le32(bmp, 30), 0u);                        // no compression
    // The format also lets this field be 0 for a full palette; the test insists on the written
    // count, such as 16 for 4 bits.
    EXPECT_EQ(Le32(bmp, 46), 1u << c.bitsPerPixel);      // a full palette
}

TEST_P(EveryPicture, UsesOnlyItsColours)
{
    const PictureCase& c = GetParam();
    const QImage picture = CommittedPicture(c.name);
    const std::set<QRgb> allowed(c.colours.begin(), c.colours.end());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_TRUE(allowed.count(picture.pixel(x, y))) << c.name << " at " << x << "," << y;
}

TEST_P(EveryPicture, IsEmbeddedUnderItsName)
{
    const PictureCase& c = GetParam();
    const QImage embedded = LoadMoonPicture(c.name);
    // Two null images compare equal, so the comparison below means something only once this one is
    // known to have loaded.
    ASSERT_FALSE(embedded.isNull()) << c.name;
    EXPECT_EQ(embedded, CommittedPicture(c.name));
}

INSTANTIATE_TEST_SUITE_P(MoonPictures, EveryPicture, testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoonPictures, StandardSixteenColourPaletteInTheClassicStyle)
{
    const QByteArray bmp = CommittedFile("MOON_LARGE");
    // Written as 0xRRGGBB, which is how the four stored bytes read as a little-endian number:
    // entry 1 is stored as 00 00 80 00 and reads as 0x800000. The order counts, since the pixels
    // of the file are indexes into this table.
    const std::vector<QRgb> vga = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00,
                                   0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Le32(bmp, 54 + 4 * i), vga[i]) << "entry " << i;  // blue, green, red, 0
}

struct Placement {
    TMoonSize size;
    QRect disk;
};

class EverySize : public testing::TestWithParam<Placement> {};

TEST_P(EverySize, TheDiskTakesTheSamePixelsInAllThreePictures)
{
    const Placement& p = GetParam();
    const QImage classic = CommittedPicture(MoonPictureName(msClassic, p.size));
    const QImage colour = CommittedPicture(MoonPictureName(msColor, p.size));
    const QImage mask = CommittedPicture(MoonMaskName(p.size));
    const auto disk = Lit(classic);
    EXPECT_EQ(BoundsOf(disk), p.disk);
    // Compared pixel by pixel, as equal bounds alone would let the outlines differ.
    EXPECT_EQ(Lit(colour), disk);
    EXPECT_EQ(Black(mask), disk);  // black exactly where the styles are not
}

TEST_P(EverySize, ANewMoonDarkensTheWholeDisk)
{
    // At phase angle 180 every row is black across its whole chord: the
    // union of all the shading can do. Only the 16-pixel disk's bottom row
    // reaches beyond it, by five pixels.
    const Placement& p = GetParam();
    for (TMoonStyle style : {msClassic, msColor}) {
        const QString name = MoonPictureName(style, p.size);
        const auto lit = Lit(ShadedPicture(name, p.size, 180));
        // Pairs are (x, y). Column 7 is missing from the row, so that pixel has to be dark.
        const std::set<std::pair<int, int>> expected =
            p.size == ms16 ? std::set<std::pair<int, int>>{{5, 14}, {6, 14}, {8, 14}, {9, 14}, {10, 14}}
                           : std::set<std::pair<int, int>>{};
        EXPECT_EQ(lit, expected) << name.toStdString();
    }
}

TEST_P(EverySize, TheClassicFaceHasSeveralTones)
{
    // Maria, highlands and bright craters, not a flat disk.
    const Placement& p = GetParam();
    const QImage classic = CommittedPicture(MoonPictureName(msClassic, p.size));
    const QImage colour = CommittedPicture(MoonPictureName(msColor, p.size));
    // Silver is left out because the large classic picture has none.
    for (QRgb tone : {kGrey, kWhite}) EXPECT_GT(CountPixels(classic, tone), 0);
    for (QRgb tone : {kBlueGrey1, kBlueGrey2, kBlueGrey3}) EXPECT_GT(CountPixels(colour, tone), 0);
}

// A QRect made from two points includes both corners, so the large disk is 58 - 5 + 1 = 54 pixels
// wide and 54 - 2 + 1 = 53 high.
INSTANTIATE_TEST_SUITE_P(MoonPictures, EverySize,
                         testing::Values(Placement{ms64, QRect(QPoint(5, 2), QPoint(58, 54))},
                                         Placement{ms32, QRect(QPoint(2, 1), QPoint(29, 27))},
                                         Placement{ms16, QRect(QPoint(1, 1), QPoint(14, 14))}),
                         [](const auto& info) { return "Side" + std::to_string(GeometryOf(info.param.size).width); });

TEST(MoonPictures, TheLargeClassicPictureHasNoSilver)
{
    EXPECT_EQ(CountPixels(CommittedPicture("MOON_LARGE"), kSilver), 0);
}

// These names have to match the ones in kPictures, since the tests by size find their files
// through them.
TEST(MoonPictures, NamesFollowStyleAndSize)
{
    EXPECT_EQ(MoonPictureName(msClassic, ms64), "MOON_LARGE");
    EXPECT_EQ(MoonPictureName(msClassic, ms32), "MOON_SMALL");
    EXPECT_EQ(MoonPictureName(msClassic, ms16), "MOON_TINY");
    EXPECT_EQ(MoonPictureName(msColor, ms64), "MOON_COLOR_LARGE");
    EXPECT_EQ(MoonPictureName(msColor, ms32), "MOON_COLOR_SMALL");
    EXPECT_EQ(MoonPictureName(msColor, ms16), "MOON_COLOR_TINY");
    EXPECT_EQ(MoonMaskName(ms64), "MOON_BW_LARGE");
    EXPECT_EQ(MoonMaskName(ms32), "MOON_BW_SMALL");
    EXPECT_EQ(MoonMaskName(ms16), "MOON_BW_TINY");
}

TEST(MoonPictures, AnUnknownNameLoadsNothing)
{
    EXPECT_TRUE(LoadMoonPicture("MOON_HUGE").isNull());
}

}  // namespace
}  // namespace mooncomp::test
