// Nothing the window shows belongs to another day or place: a Sun that does
// not rise shows "—" and why, and a refresh that fails leaves "—" and an
// empty week wherever it did not reach.

#include <QCalendarWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include "app/window/value_controls.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/string_grid.h"
#include "astro/errors.h"
#include "mooncomp/tmoon.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

const QString Dash = QStringLiteral("\u2014");
const QRegularExpression ClockTime(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));

// Rome's rule, or an error at a chosen reading: the first reading of a
// refresh is its day's almanac, the second its week's hours.
class FailingZone : public ZoneRuleSource {
public:
    std::optional<ZoneRule> ReadRule() const override
    {
        if (++readings_ == failingReading_) throw astro::Exception("The zone cannot be read");
        return ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3");
    }
    void FailAtReading(int reading)
    {
        readings_ = 0;
        failingReading_ = reading;
    }

private:
    mutable int readings_ = 0;
    int failingReading_ = 0;
};

class StaleValuesTest : public WindowTest {
protected:
    CaptionLabel* Value(const char* name) const
    {
        return form_->findChild<CaptionLabel*>(QLatin1String(name));
    }

    // The next day, as a user picks it: the arrow key in the calendar.
    void NextDay()
    {
        auto* days = form_->Calendar->MonthCalendar1->findChild<QTableView*>();
        days->setFocus();
        QTest::keyClick(days, Qt::Key_Right);
    }

    int FilledHourCells() const
    {
        int filled = 0;
        for (int column = 0; column < form_->Planets->Pianeti->ColCount(); ++column)
            for (int row = 0; row < form_->Planets->Pianeti->RowCount(); ++row)
                filled += !form_->Planets->Pianeti->Cell(column, row).isEmpty();
        return filled;
    }
};

TEST_F(StaleValuesTest, PolarDayAndNightShowWhyAndComputeTheRest)
{
    struct Case {
        QDate day;
        const char* reason;
    };
    const Case cases[] = {{QDate(2024, 12, 20), "sempre sotto l'orizzonte"},
                          {QDate(2024, 6, 21), "sempre sopra l'orizzonte"}};
    WriteFile("veltrano.ini", QString::fromUtf8("+69:38:56\r\n+18:57:18\r\n").toUtf8());  // Tromsø
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        form_.reset();
        today_ = c.day;
        TForm1& form = Start();
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
        const QString reason = QString::fromUtf8(c.reason);
        // The sunrise, the sunset and what is built on them.
        for (const char* label : {"albas", "tramontos", "DurataGiorno", "LabelOraMagica"}) {
            CaptionLabel* value = Value(label);
            SCOPED_TRACE(label);
            EXPECT_TRUE(value->Caption() == Dash || value->Caption() == Dash + ' ' + reason)
                << value->Caption().toStdString();
            EXPECT_EQ(value->toolTip().section(u'\n', 0, 0), reason);  // the twilights may follow
            // Readers are given the same lines as the tooltip.
            EXPECT_EQ(value->accessibleDescription(), value->toolTip());
        }
        EXPECT_TRUE(form.Calendar->albas->accessibleDescription().contains(QStringLiteral("\nAlba civile ")))
            << form.Calendar->albas->accessibleDescription().toStdString();
        // Beside the sunrise there is room for the reason.
        EXPECT_EQ(form.Calendar->albas->Caption(), Dash + ' ' + reason);
        // Everything else is computed.
        for (const char* label : {"lunanuova", "perielio", "apogeo", "primavera", "EtaLunare"})
            EXPECT_TRUE(Value(label)->Caption().contains(QRegularExpression("\\d\\d"))) << label;
        // The day's column of hours is empty and says why.
        const int column = c.day.dayOfWeek();
        EXPECT_TRUE(form.Planets->Pianeti->Cell(column, 1).isEmpty());
        EXPECT_TRUE(form.Planets->Pianeti->CellHint(column, 1).contains("Nessuna ora planetaria"));
        const QString shot = QStringLiteral("window_polar_") + (c.day.month() == 12 ? "winter" : "summer");
        SaveShot(form.Calendar, shot);
        SaveShot(form.Planets, shot + QStringLiteral("_hours"));
    }
    // Back in Rome: values, and no reason left behind.
    TForm1& form = *form_;
    form.Settings->Edit1->setText(QStringLiteral("+41:48:00"));
    form.Settings->Edit2->setText(QStringLiteral("+12:36:00"));
    EXPECT_TRUE(ClockTime.match(form.Calendar->albas->Caption()).hasMatch()) << form.Calendar->albas->Caption().toStdString();
    EXPECT_TRUE(form.Calendar->albas->toolTip().startsWith(QStringLiteral("Alba civile "))) << form.Calendar->albas->toolTip().toStdString();
    EXPECT_EQ(form.Calendar->albas->accessibleDescription(), form.Calendar->albas->toolTip());
    EXPECT_FALSE(form.Planets->Pianeti->Cell(1, 1).isEmpty());
    EXPECT_TRUE(form.Planets->Pianeti->CellHint(1, 1).isEmpty());
}

TEST_F(StaleValuesTest, AFailedRefreshLeavesNoValueOfAnotherDay)
{
    FailingZone zone;
    zoneSource_ = &zone;
    TForm1& form = Start();
    form.show();
    ASSERT_TRUE(Errors().isEmpty());
    ASSERT_GT(FilledHourCells(), 100);

    // The day's almanac fails at once: no label keeps the day before's text.
    zone.FailAtReading(1);
    NextDay();
    EXPECT_EQ(Errors(), QStringList{"The zone cannot be read."});
    for (const ValueControl& control : ValueControls)
        for (LabelOnPage shown : {control.label, control.shadow}) {
            if (!shown) continue;
            const CaptionLabel* value = shown(form);
            EXPECT_EQ(value->Caption(), Dash) << value->objectName().toStdString();
            EXPECT_FALSE(value->toolTip().isEmpty());
        }
    EXPECT_TRUE(form.Calendar->Luna->isHidden());
    EXPECT_EQ(FilledHourCells(), 0);
    for (int column = 1; column < 8; ++column) EXPECT_TRUE(form.Planets->Proprieta->Cell(column, 0).isEmpty());
    EXPECT_EQ(form.Planets->Proprieta->Cell(1, 1), "Luna");  // the correspondences do not depend on the day
    SaveShot(form.Calendar, QStringLiteral("window_failed_refresh"));
    SaveShot(form.Planets, QStringLiteral("window_failed_refresh_hours"));

    // The week's hours fail: the day's values are there, the week is not.
    ForgetErrors();
    zone.FailAtReading(2);
    NextDay();
    EXPECT_EQ(Errors(), QStringList{"The zone cannot be read."});
    EXPECT_TRUE(ClockTime.match(form.Calendar->albas->Caption()).hasMatch()) << form.Calendar->albas->Caption().toStdString();
    EXPECT_FALSE(form.Calendar->Luna->isHidden());
    EXPECT_EQ(FilledHourCells(), 0);

    // And all comes back.
    ForgetErrors();
    zone.FailAtReading(0);
    NextDay();
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_GT(FilledHourCells(), 100);
    EXPECT_EQ(form.Calendar->perielio->toolTip(), "Minima distanza tra la Terra e il Sole");
}

TEST_F(StaleValuesTest, TheDayAfterALateNewMoonWaxes)
{
    // 8 January 2027 is less lit than the days either side of it (the new
    // moon came at 21:24 of the 7th): it waxes, whatever day was shown before.
    for (const QDate before : {QDate(2027, 1, 24), QDate(2027, 1, 7)}) {
        SCOPED_TRACE(before.toString(Qt::ISODate).toStdString());
        form_.reset();
        today_ = before;
        TForm1& form = Start();
        form.show();
        ASSERT_FALSE(form.Calendar->fase->Caption().isEmpty());
        auto* days = form.Calendar->MonthCalendar1->findChild<QTableView*>();
        days->setFocus();
        while (form.Calendar->MonthCalendar1->selectedDate() > QDate(2027, 1, 8)) QTest::keyClick(days, Qt::Key_Left);
        while (form.Calendar->MonthCalendar1->selectedDate() < QDate(2027, 1, 8)) QTest::keyClick(days, Qt::Key_Right);
        EXPECT_EQ(form.Calendar->fase->Caption(), QStringLiteral("Crescente"));
    }
}

}  // namespace
}  // namespace veltrano::testing
