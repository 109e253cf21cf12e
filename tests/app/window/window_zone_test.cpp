// Each place in its own zone: chosen from the list as a user chooses it, the
// zone chosen on the coordinates page kept across a restart, and a zone that
// cannot be read said once.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTime>

#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class ZoneTest : public WindowTest {
protected:
    void SetUp() override
    {
        WriteShippedPlaces();
    }

    // Drops the list, types the start of the name and presses Enter, after
    // the pause that ends an earlier search by typing.
    static void ChooseFromList(QComboBox* box, const QString& typed)
    {
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        box->setFocus();
        box->showPopup();
        QTest::keyClicks(box->view(), typed);
        QTest::keyClick(box->view(), Qt::Key_Return);
    }

    // Seconds from a clock reading "hh:mm:ss" to the expected one.
    static int SecondsFrom(const QString& shown, const char* expected)
    {
        return QTime::fromString(QLatin1String(expected), QStringLiteral("hh:mm:ss"))
            .secsTo(QTime::fromString(shown.left(8), QStringLiteral("hh:mm:ss")));
    }
};

// Tokyo's sunrise on 13 March 2024 is 05:54:52 on its clock (python3-ephem,
// centre 50' under the horizon: 20:54:52 UT the day before), not 21:54 as in Rome.
TEST_F(ZoneTest, APlaceChosenFromTheListIsShownInItsOwnZone)
{
    TForm1& form = Start();
    EXPECT_FALSE(form.Calendar->ZoneShown->isVisible());
    form.PageControl1->setCurrentWidget(form.Settings);
    ChooseFromList(form.Settings->Luoghi, QStringLiteral("Tokyo"));
    ASSERT_TRUE(form.Settings->Luoghi->currentText().startsWith(QStringLiteral("Tokyo ")));

    EXPECT_LE(std::abs(SecondsFrom(form.Calendar->albas->Caption(), "05:54:52")), 5) << form.Calendar->albas->Caption().toStdString();
    EXPECT_EQ(form.Calendar->ZoneShown->Caption(), QStringLiteral("ora di Tokyo (Asia/Tokyo)"));
    EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral(" — ora di Tokyo (Asia/Tokyo)")));
    // The week's hours: Wednesday's first hour starts at its sunrise.
    EXPECT_EQ(form.Planets->Pianeti->Cell(3, 1).left(5), form.Calendar->albas->Caption().left(5));
    SaveShot(form.Calendar, QStringLiteral("zone_tokyo"));

    // Back to an Italian place: Rome's clock, and nothing said of it.
    ChooseFromList(form.Settings->Luoghi, QStringLiteral("Roma"));
    ASSERT_TRUE(form.Settings->Luoghi->currentText().startsWith(QStringLiteral("Roma "))) << qPrintable(form.Settings->Luoghi->currentText());
    EXPECT_EQ(form.Calendar->ZoneShown->Caption(), QString());
    EXPECT_FALSE(form.windowTitle().contains(QStringLiteral("ora di Roma")));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
}

TEST_F(ZoneTest, TheZoneChosenIsKeptWithTheCoordinates)
{
    {
        TForm1& form = Start();
        form.PageControl1->setCurrentWidget(form.Settings);
        ChooseFromList(form.Settings->Luoghi, QStringLiteral("Tokyo"));
        // The computer's zone, by typing part of its item and Enter.
        form.Settings->Fuso->setFocus();
        form.Settings->Fuso->lineEdit()->selectAll();
        QTest::keyClicks(form.Settings->Fuso->lineEdit(), QStringLiteral("Asia/Kolkata"));
        QTest::keyClick(form.Settings->Fuso->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(form.Calendar->ZoneShown->Caption(), QStringLiteral("ora di Kolkata (Asia/Kolkata)"));
        EXPECT_LE(std::abs(SecondsFrom(form.Calendar->albas->Caption(), "02:24:52")), 5);  // 20:54:52 UT + 5:30
        SaveShot(form.Settings, QStringLiteral("zone_chooser"));
        ASSERT_TRUE(form.FormClose());
    }
    EXPECT_EQ(ReadFile("veltrano.ini"), QByteArray("+35:41:22\r\n+139:41:30\r\nfuso=Asia/Kolkata\r\n"));
    form_.reset();
    TForm1& again = Start();
    EXPECT_EQ(again.Settings->Fuso->currentText(), QStringLiteral("Asia/Kolkata"));
    EXPECT_LE(std::abs(SecondsFrom(again.Calendar->albas->Caption(), "02:24:52")), 5);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
}

TEST_F(ZoneTest, AZoneThatCannotBeReadIsSaidOnce)
{
    const QByteArray tz = qgetenv("TZ");
    qputenv("TZ", "Europe/Roma");
    const FixedZoneRuleSource unreadable(std::nullopt);
    zoneSource_ = &unreadable;
    TForm1& form = Start();
    form.Settings->Edit1->setText(QStringLiteral("+45:00:00"));  // another refresh
    if (tz.isNull()) qunsetenv("TZ");
    else qputenv("TZ", tz);
    const QString said = QStringLiteral("fuso orario Europe/Roma sconosciuto: ore in tempo universale");
    EXPECT_EQ(Errors(), QStringList{said + u'.'});
    EXPECT_EQ(form.Calendar->ZoneShown->Caption(), said);
}

}  // namespace
}  // namespace veltrano::testing
