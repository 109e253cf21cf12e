// The window as a user meets it: its frame, its pages, its texts readable
// and apart, the fields and lists in the order Tab reaches them.

#include <cmath>

#include <QCalendarWidget>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/design_fonts.h"
#include "app/window/widgets/hyperlink_label.h"
#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class DesignTest : public WindowTest {};

TEST_F(DesignTest, WindowIsFixedWithMinimiseOnly)
{
    TForm1& form = Build();
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), "Veltrano");
    // It cannot be resized, and every page lies wholly in it.
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_EQ(form.maximumSize(), form.size());
    for (int i = 0; i < form.PageControl1->count(); ++i) {
        QWidget* page = form.PageControl1->widget(i);
        EXPECT_TRUE(form.rect().contains(QRect(page->mapTo(&form, QPoint(0, 0)), page->size())))
            << page->objectName().toStdString();
    }
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    // The texts are drawn with the font meant for them, not with a fallback.
    EXPECT_EQ(QFontInfo(form.font()).family(), SansSerifFamily);
}

TEST_F(DesignTest, PagesInTabOrderOpeningOnTheCoordinates)
{
    TForm1& form = Build();
    QTabWidget* tabs = form.PageControl1;
    ASSERT_EQ(tabs->count(), 5);
    const std::pair<QWidget*, const char*> pages[] = {{form.Calendar, "Calendario"},
                                                      {form.Planets, "Pianeti"},
                                                      {form.Seasons, "Stagioni"},
                                                      {form.Notes, "Note"},
                                                      {form.Settings, "Settaggio coordinate"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs->widget(i), pages[i].first);
        EXPECT_EQ(tabs->tabText(i), pages[i].second);
    }
    EXPECT_EQ(tabs->currentWidget(), form.Settings);
}

// The labels a user reads on a page: shown, with a text, and not a shadow
// that only decorates the text above it.
std::vector<CaptionLabel*> ReadLabels(QWidget* page)
{
    std::vector<CaptionLabel*> labels;
    for (CaptionLabel* label : page->findChildren<CaptionLabel*>())
        if (label->isVisible() && !label->Caption().isEmpty() && !label->property("veltranoDecoration").toBool())
            labels.push_back(label);
    return labels;
}

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double x = Luminance(a), y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// On every page, on an ordinary day and on a polar one: every text a user
// reads lies wholly on its page, no two overlap, and each stands out from
// what is drawn behind it.
TEST_F(DesignTest, EveryTextIsWhollyOnItsPageApartAndReadable)
{
    for (const auto& [settings, day] : {std::pair{"+41:48:00\r\n+12:36:00\r\n", QDate(2024, 1, 11)},
                                        std::pair{"+78:00:00\r\n+15:00:00\r\n", QDate(2024, 6, 21)}}) {
        WriteFile("veltrano.ini", settings);
        today_ = day;
        TForm1& form = Start();
        form.show();
        for (int i = 0; i < form.PageControl1->count(); ++i) {
            QWidget* page = form.PageControl1->widget(i);
            form.PageControl1->setCurrentWidget(page);
            const QImage shot = page->grab().toImage();
            const std::vector<CaptionLabel*> labels = ReadLabels(page);
            for (CaptionLabel* label : labels) {
                SCOPED_TRACE(label->objectName().toStdString() + " " + day.toString(Qt::ISODate).toStdString());
                const QRect bounds(label->mapTo(page, QPoint(0, 0)), label->size());
                EXPECT_TRUE(page->rect().contains(bounds));
                for (CaptionLabel* other : labels)
                    if (other != label && label->parentWidget() == other->parentWidget()) {
                        EXPECT_FALSE(label->geometry().intersects(other->geometry())) << other->objectName().toStdString();
                    }
                // What is behind the text: the label's own background, or
                // the page's pixels just outside its corners.
                QColor behind = label->palette().color(QPalette::Window);
                if (label->Transparent()) {
                    double r = 0, g = 0, b = 0;
                    const QPoint corners[] = {bounds.topLeft() - QPoint(1, 1), bounds.bottomRight() + QPoint(1, 1),
                                              bounds.topRight() + QPoint(1, -1), bounds.bottomLeft() + QPoint(-1, 1)};
                    int n = 0;
                    for (const QPoint& at : corners) {
                        if (!shot.rect().contains(at)) continue;
                        const QColor c = shot.pixelColor(at);
                        r += c.redF(), g += c.greenF(), b += c.blueF();
                        ++n;
                    }
                    ASSERT_GT(n, 0);
                    behind = QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
                }
                // The guide's link keeps the design's pure blue, which stands
                // out from the black page less (2.4); it is underlined.
                if (label == form.Settings->AuthorLink) continue;
                EXPECT_GE(Contrast(label->palette().color(QPalette::WindowText), behind), 3.0)
                    << label->palette().color(QPalette::WindowText).name().toStdString() << " on "
                    << behind.name().toStdString();
            }
        }
        form_.reset();
    }
    EXPECT_TRUE(Errors().isEmpty());
}

// The next control that Tab reaches, past the inner parts of a compound one.
QWidget* NextInTabOrder(QWidget* from)
{
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && !from->isAncestorOf(next)) return next;
    return nullptr;
}

TEST_F(DesignTest, SeasonsAndTheProgramsNameInTheirSerifFonts)
{
    TForm1& form = Build();
    // Drawn in the serif meant for them, larger than the window's texts;
    // the captions of the coordinates in bold.
    const QFontInfo window(form.font());
    for (CaptionLabel* serif : {form.Seasons->primavera, form.Settings->Label31}) {
        const QFontInfo drawn(serif->font());
        EXPECT_EQ(drawn.family(), SerifFamily) << serif->objectName().toStdString();
        EXPECT_GT(drawn.pixelSize(), window.pixelSize()) << serif->objectName().toStdString();
    }
    EXPECT_TRUE(QFontInfo(form.Settings->Label3->font()).bold());
    EXPECT_FALSE(window.bold());
}

TEST_F(DesignTest, HintsOfThePerihelionAndApogee)
{
    TForm1& form = Build();
    EXPECT_EQ(form.Calendar->apogeo->toolTip(), "Massima distanza tra la Luna e la Terra");
    EXPECT_EQ(form.Calendar->Label25->toolTip(), "Massima distanza tra la Luna e la Terra");
    EXPECT_EQ(form.Calendar->perielio->toolTip(), form.Calendar->Label24->toolTip());
    EXPECT_FALSE(form.Calendar->perielio->toolTip().isEmpty());
}

TEST_F(DesignTest, UsageNoteIsFiveLinesKeptRightAligned)
{
    TForm1& form = Build();
    EXPECT_EQ(form.Settings->Label32->Caption(),
              QString::fromUtf8("NOTE PER L'USO: scegliere un giorno dal calendario e visionare la tabella \r\n"
                                "delle corrispondenze planetarie. Verranno automaticamente calcolate tutte le "
                                "ore magiche \r\n"
                                "della settimana dove è presente il giorno prescelto. \r\n"
                                "E' consigliabile effettuare l'operazione magica, o il rito, nel giorno "
                                "d'appartenenza\r\n"
                                "al pianeta più consono allo scopo."));
    EXPECT_TRUE(form.Settings->Label32->alignment() & Qt::AlignRight);
}

TEST_F(DesignTest, EditsListAndMemo)
{
    TForm1& form = Build();
    EXPECT_EQ(form.Settings->Edit1->text(), "+41:48:00");
    EXPECT_EQ(form.Settings->Edit2->text(), "+12:36:00");
    EXPECT_FALSE(form.Settings->Luoghi->isEditable());
    // The fields' and the memo's texts stand out from their backgrounds.
    for (QWidget* field : {static_cast<QWidget*>(form.Settings->Edit1), static_cast<QWidget*>(form.Notes->note)})
        EXPECT_GE(Contrast(field->palette().color(QPalette::Text), field->palette().color(QPalette::Base)), 4.5);
    // Tab order of the coordinates page.
    EXPECT_EQ(NextInTabOrder(form.Settings->Edit1), form.Settings->Edit2);
    EXPECT_EQ(NextInTabOrder(form.Settings->Edit2), form.Settings->Luoghi);
}

// The calendar offers every day that can be computed and no other: its
// first and last days compute, and a day beyond them cannot be chosen.
TEST_F(DesignTest, CalendarOffersTheDaysThatCompute)
{
    TForm1& form = Start();
    QCalendarWidget* calendar = form.Calendar->MonthCalendar1;
    for (const auto& [last, beyond] : {std::pair{calendar->maximumDate(), calendar->maximumDate().addDays(1)},
                                       std::pair{calendar->minimumDate(), calendar->minimumDate().addDays(-1)}}) {
        SCOPED_TRACE(last.toString(Qt::ISODate).toStdString());
        calendar->setSelectedDate(last);
        EXPECT_EQ(calendar->selectedDate(), last);
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
        EXPECT_FALSE(form.Calendar->albas->Caption().startsWith(u'\u2014'));  // no dash: a time
        calendar->setSelectedDate(beyond);
        EXPECT_EQ(calendar->selectedDate(), last);
    }
}

// The hours' grid holds a week of 24 hours, each day and hour headed; the
// table below holds the week's days and what corresponds to each.
TEST_F(DesignTest, Grids)
{
    TForm1& form = Start();
    StringGrid* hours = form.Planets->Pianeti;
    for (int day = 1; day <= 7; ++day) {
        EXPECT_FALSE(hours->Cell(day, 0).isEmpty()) << day;
        for (int hour = 1; hour <= 24; ++hour) EXPECT_FALSE(hours->Cell(day, hour).isEmpty()) << day << " " << hour;
    }
    for (int hour = 1; hour <= 24; ++hour) EXPECT_EQ(hours->Cell(0, hour), QString::number(hour));
    EXPECT_FALSE(hours->tabKeyNavigation());  // Tab leaves the grid, arrows move in it

    StringGrid* table = form.Planets->Proprieta;
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(table->Cell(day, 0), hours->Cell(day, 0).section(u' ', 0, 0));
    EXPECT_EQ(QStringList({table->Cell(0, 1), table->Cell(0, 2), table->Cell(0, 3)}),
              QStringList({"Pianeta", "Metallo", "Colore"}));
    EXPECT_EQ(NextInTabOrder(hours), table);
}

TEST_F(DesignTest, TheGuidesLinkLooksAndActsAsALink)
{
    TForm1& form = Build();
    EXPECT_EQ(form.Settings->AuthorLink->Address(),
              QUrl::fromLocalFile(form.ProgramDir() + QLatin1String(GuidePageName)));
    EXPECT_TRUE(form.Settings->AuthorLink->font().underline());
    EXPECT_EQ(form.Settings->AuthorLink->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace veltrano::testing
