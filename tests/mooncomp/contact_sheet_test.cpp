#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <vector>

#include "mooncomp/tmoon.h"
#include "test_support.h"

namespace mooncomp::test {
namespace {

constexpr int kPhases = 8;  // phase angles 0, 45, ..., 315
constexpr int kCell = 200;  // every picture is enlarged to 192 pixels
constexpr int kLabel = 24;

// Draws the control as the screen shows it, for every principal and
// intermediate phase, in both styles and all three sizes, into
// moon_contact_sheet.png in the working folder, for a person to look at.
// Along the way it checks the side of the dark part for each phase.
TEST(ContactSheet, WaxingMoonsAreDarkOnTheLeftWaningMoonsOnTheRight)
{
    QImage sheet(kPhases * kCell, 6 * (kCell + kLabel), QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 60));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 11));

    std::vector<astro::TDateTime> instants;
    for (int i = 0; i < kPhases; ++i) instants.push_back(InstantOfPhase(45 * i));

    TMoon moon;
    moon.SetAutoSize(true);
    moon.SetShowApollo11(false);
    int row = 0;
    for (TMoonStyle style : {msClassic, msColor})
        for (TMoonSize size : {ms64, ms32, ms16}) {
            moon.SetMoonStyle(style);
            moon.SetMoonSize(size);
            const int side = GeometryOf(size).width;
            const QImage full = LoadMoonPicture(MoonPictureName(style, size));
            for (int i = 0; i < kPhases; ++i) {
                const double target = 45 * i;
                moon.SetDate(instants[i]);
                const QImage shown = moon.grab().toImage().convertToFormat(QImage::Format_RGB32);
                ASSERT_EQ(shown.size(), QSize(side, side));

                const auto [left, right] = DarkenedLeftAndRight(shown, full, GeometryOf(size).centreX);
                if (i >= 1 && i <= 3) {
                    EXPECT_GT(left, right) << "waxing at " << target;
                }
                if (i >= 5) {
                    EXPECT_GT(right, left) << "waning at " << target;
                }

                const QRect cell(i * kCell + 4, row * (kCell + kLabel) + kLabel, 192, 192);
                painter.drawImage(cell, shown);  // no smoothing: every pixel a square block
                painter.drawText(QRect(i * kCell, row * (kCell + kLabel), kCell, kLabel), Qt::AlignCenter,
                                 QString("%1 %2px %3°")
                                     .arg(style == msClassic ? "classic" : "color")
                                     .arg(side)
                                     .arg(static_cast<double>(moon.PhaseAngle()), 0, 'f', 0));
            }
            ++row;
        }
    painter.end();
    EXPECT_TRUE(sheet.save("moon_contact_sheet.png"));
}

}  // namespace
}  // namespace mooncomp::test
