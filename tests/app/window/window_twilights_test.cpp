// The Sun's twilights as the tooltips of its rising and setting labels,
// beside what the labels' values put there.

#include <QCalendarWidget>
#include <QLineEdit>

#include "app/window/widgets/caption_label.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class TwilightsTest : public WindowTest {};

// Rome on 13 March 2024; the clock times agree to the minute with
// python3-ephem's (pressure 0, the Sun's centre at the depth).
TEST_F(TwilightsTest, TheRisingAndSettingLabelsTellThemOnTheLocalClock)
{
    TForm1& form = Start();
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    EXPECT_EQ(form.Calendar->albas->toolTip(), QString::fromUtf8("Alba civile 05:56 · nautica 05:24 · astronomica 04:51"));
    EXPECT_EQ(form.Calendar->tramontos->toolTip(), QString::fromUtf8("Tramonto civile 18:42 · nautico 19:14 · astronomico 19:47"));
    // The other labels keep their own.
    EXPECT_TRUE(form.Calendar->culmines->toolTip().isEmpty());

    // Another day replaces them rather than adding to them.
    form.Calendar->MonthCalendar1->setSelectedDate(QDate(2024, 6, 21));
    EXPECT_EQ(form.Calendar->albas->toolTip(), QString::fromUtf8("Alba civile 05:00 · nautica 04:16 · astronomica 03:23"));
}

// Tromsø at midsummer: the Sun neither sets nor reaches any twilight's
// depth; the reason the setting is missing stays first.
TEST_F(TwilightsTest, ANightThatDoesNotComeSaysWhyBesideTheMissingValue)
{
    today_ = QDate(2024, 6, 21);
    TForm1& form = Start();
    form.Settings->Edit1->setText(QStringLiteral("+69:39:00"));
    form.Settings->Edit2->setText(QStringLiteral("+18:57:00"));
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    const auto above = [](int depth) {
        return QString::fromUtf8("— (il Sole non scende a %1° sotto l'orizzonte)").arg(depth);
    };
    EXPECT_EQ(form.Calendar->tramontos->toolTip(),
              QString::fromUtf8("sempre sopra l'orizzonte\nTramonto civile %1 · nautico %2 · astronomico %3")
                  .arg(above(6), above(12), above(18)));
}

}  // namespace
// Near the polar circle in midsummer the Sun sets just before midnight: the
// sunset shown closes the day's daylight, and the one just after the midnight
// before, which closed the day before's, is told in the tooltip.
TEST_F(TwilightsTest, ADayWithTwoSunsetsShowsTheOneThatClosesItsDaylight)
{
    today_ = QDate(2024, 6, 27);
    TForm1& form = Start();
    form.Settings->Edit1->setText(QStringLiteral("+65:30:00"));
    form.Settings->Edit2->setText(QStringLiteral("+20:00:00"));
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    EXPECT_EQ(form.Calendar->tramontos->Caption(), QStringLiteral("23:59:23"));
    EXPECT_TRUE(form.Calendar->tramontos->toolTip().contains(QStringLiteral("Altro tramonto 00:01:43")))
        << form.Calendar->tramontos->toolTip().toStdString();
}

}  // namespace veltrano::testing
