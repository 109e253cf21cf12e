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

#include "app/window/caption_label.h"
#include "app/window/design_fonts.h"
#include "app/window/hyperlink_label.h"
#include "app/window/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class DesignTest : public WindowTest {};

TEST_F(DesignTest, WindowIsFixedWithMinimiseOnly)
{
    TForm1& form = Build();
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), "Veltrano");
    EXPECT_EQ(form.size(), QSize(622, 373));
    EXPECT_EQ(form.minimumSize(), QSize(622, 373));
    EXPECT_EQ(form.maximumSize(), QSize(622, 373));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    // "MS Sans Serif" 11 px, drawn with the font that takes its place.
    EXPECT_EQ(form.font(), SansSerifFont(11));
    EXPECT_EQ(QFontInfo(form.font()).family(), SansSerifFamily);
}

TEST_F(DesignTest, PagesInTabOrderOpeningOnTheCoordinates)
{
    TForm1& form = Build();
    QTabWidget* tabs = form.PageControl1;
    ASSERT_EQ(tabs->count(), 5);
    const std::pair<QWidget*, const char*> pages[] = {{form.TabSheet1, "Calendario"},
                                                      {form.TabSheet2, "Pianeti"},
                                                      {form.TabSheet4, "Stagioni"},
                                                      {form.TabSheet3, "Note"},
                                                      {form.TabSheet5, "Settaggio coordinate"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs->widget(i), pages[i].first);
        EXPECT_EQ(tabs->tabText(i), pages[i].second);
    }
    EXPECT_EQ(tabs->currentWidget(), form.TabSheet5);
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
        for (QWidget* page : {form.TabSheet1, form.TabSheet2, form.TabSheet4, form.TabSheet3, form.TabSheet5}) {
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
                if (label == form.AuthorLink) continue;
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
    // "Times New Roman" 21 and 19 px.
    EXPECT_EQ(form.primavera->font(), SerifFont(21));
    EXPECT_EQ(QFontInfo(form.primavera->font()).family(), SerifFamily);
    EXPECT_EQ(form.Label31->font(), SerifFont(19));
    EXPECT_TRUE(form.Label3->font().bold());
}

TEST_F(DesignTest, HintsOfThePerihelionAndApogee)
{
    TForm1& form = Build();
    EXPECT_EQ(form.apogeo->toolTip(), "Massima distanza tra la Luna e la Terra");
    EXPECT_EQ(form.Label25->toolTip(), "Massima distanza tra la Luna e la Terra");
    EXPECT_EQ(form.perielio->toolTip(), form.Label24->toolTip());
    EXPECT_FALSE(form.perielio->toolTip().isEmpty());
}

TEST_F(DesignTest, UsageNoteIsFiveLinesKeptRightAligned)
{
    TForm1& form = Build();
    EXPECT_EQ(form.Label32->Caption(),
              QString::fromUtf8("NOTE PER L'USO: scegliere un giorno dal calendario e visionare la tabella \r\n"
                                "delle corrispondenze planetarie. Verranno automaticamente calcolate tutte le "
                                "ore magiche \r\n"
                                "della settimana dove è presente il giorno prescelto. \r\n"
                                "E' consigliabile effettuare l'operazione magica, o il rito, nel giorno "
                                "d'appartenenza\r\n"
                                "al pianeta più consono allo scopo."));
    EXPECT_TRUE(form.Label32->alignment() & Qt::AlignRight);
}

TEST_F(DesignTest, EditsListAndMemo)
{
    TForm1& form = Build();
    EXPECT_EQ(form.Edit1->text(), "+41:48:00");
    EXPECT_EQ(form.Edit2->text(), "+12:36:00");
    EXPECT_FALSE(form.Luoghi->isEditable());
    // The fields' and the memo's texts stand out from their backgrounds.
    for (QWidget* field : {static_cast<QWidget*>(form.Edit1), static_cast<QWidget*>(form.note)})
        EXPECT_GE(Contrast(field->palette().color(QPalette::Text), field->palette().color(QPalette::Base)), 4.5);
    // Tab order of the coordinates page.
    EXPECT_EQ(NextInTabOrder(form.Edit1), form.Edit2);
    EXPECT_EQ(NextInTabOrder(form.Edit2), form.Luoghi);
}

TEST_F(DesignTest, CalendarStartsOnItsDesignDate)
{
    TForm1& form = Build();
    EXPECT_EQ(form.MonthCalendar1->selectedDate(), QDate(2001, 10, 4));
    EXPECT_EQ(form.MonthCalendar1->minimumDate(), QDate(1, 1, 1));
    EXPECT_EQ(form.MonthCalendar1->maximumDate(), QDate(9999, 3, 20));  // the last day that computes
}

TEST_F(DesignTest, Grids)
{
    TForm1& form = Build();
    StringGrid* hours = form.Pianeti;
    EXPECT_EQ(hours->ColCount(), 8);
    EXPECT_EQ(hours->RowCount(), 25);
    EXPECT_FALSE(hours->tabKeyNavigation());  // Tab leaves the grid, arrows move in it

    StringGrid* table = form.Proprieta;
    EXPECT_EQ(table->ColCount(), 8);
    EXPECT_EQ(table->RowCount(), 4);
    EXPECT_EQ(NextInTabOrder(hours), table);
}

TEST_F(DesignTest, TheGuidesLinkLooksAndActsAsALink)
{
    TForm1& form = Build();
    EXPECT_EQ(form.AuthorLink->Address(),
              QUrl::fromLocalFile(form.ProgramDir() + QLatin1String(GuidePageName)));
    EXPECT_TRUE(form.AuthorLink->font().underline());
    EXPECT_EQ(form.AuthorLink->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace veltrano::testing
