// The Sun's twilights as the tooltips of its rising and setting labels,
// beside what the labels' values put there.

#include <QCalendarWidget>
#include <QLineEdit>

#include "app/window/caption_label.h"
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
    EXPECT_EQ(form.albas->toolTip(), QString::fromUtf8("Alba civile 05:56 · nautica 05:24 · astronomica 04:51"));
    EXPECT_EQ(form.tramontos->toolTip(), QString::fromUtf8("Tramonto civile 18:42 · nautico 19:14 · astronomico 19:47"));
    // The other labels keep their own.
    EXPECT_TRUE(form.culmines->toolTip().isEmpty());

    // Another day replaces them rather than adding to them.
    form.MonthCalendar1->setSelectedDate(QDate(2024, 6, 21));
    EXPECT_EQ(form.albas->toolTip(), QString::fromUtf8("Alba civile 05:00 · nautica 04:16 · astronomica 03:23"));
}

// Tromsø at midsummer: the Sun neither sets nor reaches any twilight's
// depth; the reason the setting is missing stays first.
TEST_F(TwilightsTest, ANightThatDoesNotComeSaysWhyBesideTheMissingValue)
{
    today_ = QDate(2024, 6, 21);
    TForm1& form = Start();
    form.Edit1->setText(QStringLiteral("+69:39:00"));
    form.Edit2->setText(QStringLiteral("+18:57:00"));
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    const QString above = QString::fromUtf8("— (sempre sopra l'orizzonte)");
    EXPECT_EQ(form.tramontos->toolTip(),
              QString::fromUtf8("sempre sopra l'orizzonte\nTramonto civile %1 · nautico %1 · astronomico %1").arg(above));
}

}  // namespace
}  // namespace veltrano::testing
