// The list of places as shipped: names with accents and no-break spaces, in
// alphabetical order, chosen like any other, dropped with a scroll bar.

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTest>

#include "window_fixture.h"

namespace veltrano::testing {
namespace {

const QChar Nbsp(QChar::Nbsp);

class PlacesTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The system's order is that of its locale.
        previousLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        WriteShippedPlaces();
    }
    void TearDown() override { QLocale::setDefault(previousLocale_); }

    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < form_->Settings->Luoghi->count(); ++i)
            names << form_->Settings->Luoghi->itemText(i).section(QLatin1Char(' '), 0, 0);
        return names;
    }

    QLocale previousLocale_;
};

TEST_F(PlacesTest, ShippedNamesInAlphabeticalOrder)
{
    // Each pair in its order; a no-break space sorts as a space, an accent
    // does not send a name to the end.
    const std::pair<QString, QString> ordered[] = {
        {"Foggia", QString::fromUtf8("Forlì")},
        {QString::fromUtf8("Forlì"), "Frosinone"},
        {QString("La") + Nbsp + "Spezia", "Latina"},
        {QString("San") + Nbsp + "Paolo", QString("Santiago") + Nbsp + "del" + Nbsp + "Cile"},
        {QString::fromUtf8("Città") + Nbsp + "del" + Nbsp + "Vaticano", "Como"},
        {"Trieste", QString::fromUtf8("Tromsø")},
        {QString::fromUtf8("Tromsø"), "Udine"},
        {"Reggio" + QString(Nbsp) + "Emilia", QString::fromUtf8("Reykjavík")},
        {QString::fromUtf8("Bogotà"), "Bologna"},
    };
    // An Italian desktop, and one left on the plain C locale.
    for (const QLocale& locale : {QLocale(QLocale::Italian, QLocale::Italy), QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        Start();
        EXPECT_TRUE(Errors().isEmpty());
        const QStringList names = Names();
        ASSERT_EQ(names.size(), 174);
        for (const auto& [before, after] : ordered) {
            const qsizetype first = names.indexOf(before);
            const qsizetype second = names.indexOf(after);
            ASSERT_GE(first, 0) << before.toStdString();
            EXPECT_LT(first, second) << before.toStdString() << " / " << after.toStdString();
        }
    }
}

TEST_F(PlacesTest, ChoosingANameWithSpacesAndAccentsSetsTheSite)
{
    TForm1& form = Start();
    ForgetRefreshes();
    const QString name = QString::fromUtf8("Città") + Nbsp + "del" + Nbsp + "Vaticano";
    const int index = form.Settings->Luoghi->findText(name + ' ', Qt::MatchStartsWith);
    ASSERT_GE(index, 0);
    form.Settings->Luoghi->setCurrentIndex(index);
    form.LuoghiChange();
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(form.Settings->Edit1->text(), "+41:54:10");
    EXPECT_EQ(form.Settings->Edit2->text(), "+12:27:15");
    EXPECT_EQ(Refreshes(), 1);

    // A no-break space is drawn as the space it stands for.
    const QFontMetrics metrics(form.Settings->Luoghi->view()->font());
    EXPECT_TRUE(metrics.inFont(Nbsp));
    EXPECT_EQ(metrics.horizontalAdvance(name), metrics.horizontalAdvance(QString(name).replace(Nbsp, ' ')));
}

TEST_F(PlacesTest, DroppedListShowsEightWithABlackAndLimeScrollBar)
{
    TForm1& form = Start();
    form.show();
    form.Settings->Luoghi->showPopup();
    QAbstractItemView* list = form.Settings->Luoghi->view();
    ASSERT_TRUE(list->isVisible());
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum() + bar->pageStep(), form.Settings->Luoghi->count());
    EXPECT_EQ(bar->pageStep(), 8);

    const QImage shot = list->window()->grab().toImage();
    shot.save(QStringLiteral(WINDOW_SHOTS_DIR "/window_places_list.png"));
    const QImage drawn = bar->grab().toImage();
    int black = 0, lime = 0, other = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb p = drawn.pixel(x, y) & 0xFFFFFF;
            if (p == 0x000000) ++black;
            else if (p == 0x00FF00) ++lime;
            else ++other;
        }
    EXPECT_GT(black, 0);
    EXPECT_GT(lime, 0);
    EXPECT_LT(other, (black + lime) / 10);  // only the arrows' smoothed edges
    form.Settings->Luoghi->hidePopup();
}

}  // namespace
}  // namespace veltrano::testing
