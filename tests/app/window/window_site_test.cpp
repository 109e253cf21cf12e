// The site as a user sets it: a place chosen in the list, coordinates typed
// key by key, a settings file from elsewhere. The site is always that of two
// valid texts, and that is what a close saves.

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/gradient_strip.h"
#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

const QString Tromso = QString::fromUtf8("Troms\xC3\xB8");
const QString Forli = QString::fromUtf8("Forl\xC3\xAC");

class SiteTest : public WindowTest {
protected:
    void SetUp() override
    {
        WriteShippedPlaces();
    }

    // Opens the list and clicks the place, as a user does.
    void ChoosePlace(const QString& name)
    {
        QComboBox* list = form_->Settings->Luoghi;
        const int index = list->findText(name + QLatin1Char(' '), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << name.toStdString();
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible());
        view->scrollTo(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
        ASSERT_FALSE(view->isVisible());
    }

    // Replaces a field's text key by key: all selected and deleted, then
    // each character typed.
    void TypeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    double Latitude() const { return static_cast<double>(form_->CurrentSite().SiteLatitude); }
    double Longitude() const { return static_cast<double>(form_->CurrentSite().SiteLongitude); }
    // The field is drawn in red: its text and its frame.
    static bool DrawnRed(QLineEdit* field)
    {
        const QImage shot = field->grab().toImage();
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                red += p.red() > 160 && p.green() < 100;
            }
        return red >= 2 * (shot.width() + shot.height()) - 8;  // at least a frame
    }
};

TEST_F(SiteTest, ChoosingAPlaceSetsBothFieldsAndRefreshesOnce)
{
    today_ = QDate(2024, 12, 20);  // the Sun does not rise at Tromsø
    TForm1& form = Start();
    form.show();
    ChoosePlace(Forli);
    ForgetRefreshes();
    ChoosePlace(Tromso);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    EXPECT_EQ(form.Settings->Edit1->text(), "+69:38:56");
    EXPECT_EQ(form.Settings->Edit2->text(), "+18:57:18");
    // One refresh, with the whole place.
    ASSERT_EQ(Refreshes(), 1);
    EXPECT_NEAR(static_cast<double>(RefreshSites()[0].SiteLatitude), 69 + 38 / 60.0 + 56 / 3600.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(RefreshSites()[0].SiteLongitude), 360 - (18 + 57 / 60.0 + 18 / 3600.0), 1e-9);
    EXPECT_TRUE(form.Settings->Luoghi->currentText().startsWith(Tromso));
    // The same place again is no change.
    ChoosePlace(Tromso);
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_TRUE(Errors().isEmpty());

    // Closing keeps the place, and the next start shows it by name.
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadFile("veltrano.ini"), "+69:38:56\r\n+18:57:18\r\n");
    form_.reset();
    TForm1& again = Start();
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_TRUE(again.Settings->Luoghi->currentText().startsWith(Tromso)) << again.Settings->Luoghi->currentText().toStdString();
}

TEST_F(SiteTest, TypingNeverOpensABoxNorLosesAKey)
{
    TForm1& form = Start();
    form.show();
    ForgetRefreshes();
    // "-", "-4", "-45", "-45:", "-45:3", "-45:30": four of them name a latitude.
    TypeInto(form.Settings->Edit1, QStringLiteral("-45:30"));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    EXPECT_EQ(form.Settings->Edit1->text(), "-45:30");
    EXPECT_EQ(Refreshes(), 4);
    EXPECT_DOUBLE_EQ(Latitude(), -45.5);
    EXPECT_FALSE(DrawnRed(form.Settings->Edit1));
    EXPECT_FALSE(form.Settings->CoordinateHint->isVisible());
}

TEST_F(SiteTest, ATextThatNamesNoPlaceIsShownAndChangesNothing)
{
    // A text, its hint, and a key that makes it valid: then the degrees.
    struct Case {
        bool latitude;
        const char* text;
        const char* hint;
        Qt::Key key;
        double degrees;
    };
    const Case cases[] = {
        {true, "91", "Latitudine non valida: va da -90:00:00 a +90:00:00.", Qt::Key_Backspace, 9},
        {true, "45:99", "Latitudine non valida: primi e secondi vanno da 0 a 59.", Qt::Key_Backspace, 45.15},
        {true, "45:30:60", "Latitudine non valida: primi e secondi vanno da 0 a 59.", Qt::Key_Backspace, 45.5 + 6 / 3600.0},
        {true, "45:", "Latitudine non valida: la forma \u00E8 GRADI:PRIMI:SECONDI o gradi decimali.", Qt::Key_Backspace, 45},
        {true, "4x", "Latitudine non valida: la forma \u00E8 GRADI:PRIMI:SECONDI o gradi decimali.", Qt::Key_Backspace, 4},
        {false, "-181", "Longitudine non valida: va da -180:00:00 a +180:00:00.", Qt::Key_Backspace, 360 + 18},
        {false, "", "Longitudine non valida: la forma \u00E8 GRADI:PRIMI:SECONDI o gradi decimali.", Qt::Key_7, 360 - 7},
    };
    TForm1& form = Start();
    form.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QLineEdit* field = c.latitude ? form.Settings->Edit1 : form.Settings->Edit2;
        const QString before = field->text();
        const QString text = QString::fromUtf8(c.text);
        const QString hint = QString::fromUtf8(c.hint);
        // All but the last key; then the key that makes the text invalid.
        if (!text.isEmpty()) TypeInto(field, text.chopped(1));
        const Site site = form.CurrentSite();
        const QString albas = form.Calendar->albas->Caption();
        ForgetRefreshes();
        if (text.isEmpty()) TypeInto(field, text);
        else QTest::keyClicks(field, text.right(1));
        // Shown as typed, in red, with the reason under the fields.
        EXPECT_EQ(field->text(), text);
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
        EXPECT_TRUE(DrawnRed(field));
        EXPECT_TRUE(form.Settings->CoordinateHint->isVisible());
        EXPECT_TRUE(form.Settings->CoordinateHint->Caption().startsWith(hint)) << form.Settings->CoordinateHint->Caption().toStdString();
        EXPECT_EQ(field->accessibleDescription(), hint);
        // The last valid site stays, with its values; nothing refreshed.
        EXPECT_EQ(Refreshes(), 0);
        EXPECT_EQ(Latitude(), static_cast<double>(site.SiteLatitude));
        EXPECT_EQ(Longitude(), static_cast<double>(site.SiteLongitude));
        EXPECT_EQ(form.Calendar->albas->Caption(), albas);
        if (text == QLatin1String("45:99")) SaveShot(form.Settings, QStringLiteral("window_invalid_coordinate"));
        // While the text was being typed, a valid step refreshed; the
        // invalid end did not. One key that makes it valid: one refresh.
        ForgetRefreshes();
        QTest::keyClick(field, c.key);
        EXPECT_EQ(Refreshes(), 1);
        EXPECT_NEAR(c.latitude ? Latitude() : Longitude(), c.degrees, 1e-9);
        EXPECT_FALSE(DrawnRed(field));
        EXPECT_FALSE(form.Settings->CoordinateHint->isVisible());
        field->setText(before);
    }
}

TEST_F(SiteTest, TheLongestHintFitsBetweenTheFieldsAndThePanel)
{
    TForm1& form = Start();
    form.show();
    TypeInto(form.Settings->Edit1, QStringLiteral("x"));
    TypeInto(form.Settings->Edit2, QStringLiteral("y"));
    const CaptionLabel* hint = form.Settings->CoordinateHint;
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->Caption().count(QLatin1String("\r\n")), 2);  // both fields, and what is kept
    EXPECT_GT(hint->y(), form.Settings->Edit2->geometry().bottom());
    EXPECT_LE(hint->geometry().bottom(), form.Settings->GradientSettings->y());
    EXPECT_LE(hint->geometry().right(), form.Settings->width());
    EXPECT_LE(hint->sizeHint().width(), hint->width());
}

TEST_F(SiteTest, ClosingWithAnInvalidTextSavesTheLastValidSite)
{
    TForm1& form = Start();
    form.show();
    TypeInto(form.Settings->Edit1, QStringLiteral("+45:28"));
    TypeInto(form.Settings->Edit2, QStringLiteral("x"));
    EXPECT_TRUE(Errors().isEmpty());
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadFile("veltrano.ini"), "+45:28\r\n+12:36:00\r\n");
}

TEST_F(SiteTest, ASettingsFileThatNamesNoPlaceStartsOnTheDefaultSite)
{
    struct Case {
        const char* file;
        int line;
        const char* text;
    };
    const Case cases[] = {
        {"91:00:00\r\n+12:36:00\r\n", 1, "91:00:00"},
        {"abc\r\n+12:36:00\r\n", 1, "abc"},
        {"+45:00:00\r\n+12:60:00\r\n", 2, "+12:60:00"},
        {"+45:00:00\r\n", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ForgetErrors();
        form_.reset();
        WriteFile("veltrano.ini", c.file);
        TForm1& form = Start();
        ASSERT_EQ(Errors().size(), 1);
        const QString notice = Errors()[0];
        EXPECT_TRUE(notice.startsWith("Il file " + Path("veltrano.ini") + ", riga " + QString::number(c.line) +
                                      ", contiene \u00AB" + QString::fromUtf8(c.text) + "\u00BB"))
            << notice.toStdString();
        EXPECT_TRUE(notice.contains("Si usa la localit\u00E0 predefinita, +41:48:00 N +12:36:00 E."));
        // The default site, today, every value computed.
        EXPECT_EQ(form.Settings->Edit1->text(), "+41:48:00");
        EXPECT_EQ(form.Settings->Edit2->text(), "+12:36:00");
        EXPECT_DOUBLE_EQ(Latitude(), 41.8);
        EXPECT_DOUBLE_EQ(Longitude(), 347.4);
        EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), today_);
        EXPECT_EQ(Refreshes(), 1);
        ForgetRefreshes();
        EXPECT_NE(form.Calendar->albas->Caption(), "Alba");
        EXPECT_NE(form.Calendar->fase->Caption(), "fase");
        EXPECT_FALSE(form.Planets->Proprieta->Cell(1, 1).isEmpty());
        // What is saved is a site.
        ASSERT_TRUE(form.close());
        EXPECT_EQ(ReadFile("veltrano.ini"), "+41:48:00\r\n+12:36:00\r\n");
    }
}

}  // namespace
}  // namespace veltrano::testing
