// The window as designed: names, places, sizes, texts and looks of the controls.

#include <QCalendarWidget>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "app/window/caption_label.h"
#include "app/window/design_fonts.h"
#include "app/window/gradient_strip.h"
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
    EXPECT_EQ(tabs->geometry(), QRect(0, 0, 622, 373));
    form.show();
    for (auto [page, caption] : pages) {
        tabs->setCurrentWidget(page);
        EXPECT_EQ(page->size(), QSize(614, 342)) << caption;
        EXPECT_EQ(page->mapTo(&form, QPoint(0, 0)), QPoint(4, 27)) << caption;
    }
}

// Every control of the design, page by page in creation order.
TEST_F(DesignTest, ControlsInCreationOrder)
{
    TForm1& form = Build();
    const std::pair<QWidget*, std::vector<const char*>> pages[] = {
        {form.TabSheet1,
         {"TileImage1", "Shape1", "Luna", "LabelPercentualeLuna", "EtaLunare", "lunanuova", "primoquarto",
          "lunapiena", "ultimoquarto", "fase", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13",
          "Label14", "albas", "tramontos", "Label15", "Label16", "DurataGiorno", "LabelOraMagica", "GradientTop",
          "GradientBottom", "Label24", "Label25", "perielio", "apogeo", "Label26", "culmines", "Label27",
          "Label28", "Label29", "Albal", "Culminel", "tramontol", "Label33", "Label34", "duratanotte",
          "labeloramagicanotte", "MonthCalendar1", "ZoneShown"}},
        {form.TabSheet2, {"TileImage2", "Shape2", "Pianeti", "Proprieta"}},
        {form.TabSheet4,
         {"TileImage3", "inverno1", "autunno1", "estate1", "primavera1", "Label23", "Label22", "Label21",
          "Label20", "Label2", "Label17", "Label18", "Label19", "primavera", "estate", "autunno", "inverno"}},
        {form.TabSheet3, {"TileImage5", "note"}},
        {form.TabSheet5,
         {"TileImage4", "Shape3", "Image1", "Bevel3", "Label3", "Label4", "Label5", "Label6", "Label7", "Label1",
          "GradientSettings", "Label31", "AuthorLink", "Label32", "Edit1", "Edit2", "Luoghi", "CoordinateConversion",
          "CoordinateHint", "FusoCaption", "Fuso"}},
    };
    for (const auto& [page, names] : pages) {
        std::vector<QString> found;
        for (QObject* child : page->children())
            if (child->isWidgetType()) found.push_back(child->objectName());
        ASSERT_EQ(found.size(), names.size()) << page->objectName().toStdString();
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(found[i], names[i]);
    }
}

// The next control that Tab reaches, past the inner parts of a compound one.
QWidget* NextInTabOrder(QWidget* from)
{
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && !from->isAncestorOf(next)) return next;
    return nullptr;
}

struct LabelCase {
    const char* name;
    QRect bounds;  // fixed labels: exactly; auto-sized ones: the place only
    bool autoSize;
    const char* caption;
    QRgb text;
    int background;  // -1: transparent
};

TEST_F(DesignTest, CalendarPageLabels)
{
    TForm1& form = Build();
    const LabelCase cases[] = {
        {"LabelPercentualeLuna", {16, 224, 64, 13}, false, "%", 0x00FFFF, 0},
        {"EtaLunare", {160, 224, 51, 13}, true, "Età lunare:", 0xFFFF00, 0},
        {"primoquarto", {176, 272, 62, 13}, true, "Primo quarto:", 0xAAAA00, 0},
        {"fase", {16, 312, 64, 13}, false, "fase", 0x00FFFF, 0},
        {"Label9", {104, 272, 62, 13}, true, "Primo quarto:", 0x00AAAA, 0},
        {"Label26", {312, 224, 40, 13}, true, "Culmine:", 0x008080, 0},
        {"culmines", {360, 224, 37, 13}, true, "Culmine", 0x808000, 0},
        {"labeloramagicanotte", {384, 312, 15, 13}, true, "ora", 0x808000, 0},
        {"Label3", {128, 59, 57, 13}, true, "Latitudine", 0xFFFFFF, -1},
        {"Label7", {296, 59, 181, 13}, true, "(nella forma: GRADI:PRIMI:SECONDI)", 0xC0C0C0, -1},
        {"Label31", {264, 224, 70, 21}, true, "Veltrano", 0xFFFF00, -1},
        {"primavera", {280, 48, 313, 23}, false, "Equinozio di Primavera", 0x00FF00, -1},
        {"inverno1", {279, 263, 313, 23}, false, "Solstizio d'Inverno", 0x000000, -1},
        {"Label17", {48, 120, 144, 23}, true, "Solstizio d'Estate", 0xFF0000, -1},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = form.findChild<CaptionLabel*>(QLatin1String(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(label->AutoSize(), c.autoSize);
        EXPECT_EQ(label->pos(), c.bounds.topLeft());
        if (!c.autoSize) {
            EXPECT_EQ(label->size(), c.bounds.size());
        }
        EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, c.text);
        EXPECT_EQ(label->Transparent(), c.background < 0);
        if (c.background >= 0) {
            EXPECT_EQ(label->palette().color(QPalette::Window).rgb() & 0xFFFFFF, QRgb(c.background));
        }
    }
    EXPECT_EQ(form.fase->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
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
    EXPECT_EQ(form.Label32->geometry().right(), 169 + 424 - 1);  // its right edge stays
    EXPECT_EQ(form.Label32->y(), 272);
}

TEST_F(DesignTest, EditsListAndMemo)
{
    TForm1& form = Build();
    EXPECT_EQ(form.Edit1->text(), "+41:48:00");
    EXPECT_EQ(form.Edit2->text(), "+12:36:00");
    EXPECT_EQ(form.Edit1->geometry(), QRect(192, 56, 65, 21));
    EXPECT_EQ(form.Edit2->geometry(), QRect(192, 96, 65, 21));
    EXPECT_EQ(form.Edit1->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(form.Edit1->palette().color(QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(form.Luoghi->geometry(), QRect(344, 96, 129, 21));
    EXPECT_FALSE(form.Luoghi->isEditable());
    EXPECT_EQ(form.note->geometry(), QRect(48, 32, 513, 273));
    EXPECT_EQ(form.note->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_EQ(form.note->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Tab order of the coordinates page.
    EXPECT_EQ(NextInTabOrder(form.Edit1), form.Edit2);
    EXPECT_EQ(NextInTabOrder(form.Edit2), form.Luoghi);
}

TEST_F(DesignTest, CalendarStartsOnItsDesignDate)
{
    TForm1& form = Build();
    EXPECT_EQ(form.MonthCalendar1->selectedDate(), QDate(2001, 10, 4));
    EXPECT_EQ(form.MonthCalendar1->geometry(), QRect(104, 16, 386, 153));
    EXPECT_EQ(form.MonthCalendar1->minimumDate(), QDate(1, 1, 1));
    EXPECT_EQ(form.MonthCalendar1->maximumDate(), QDate(9999, 3, 20));  // the last day that computes
    EXPECT_EQ(form.MonthCalendar1->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(form.MonthCalendar1->palette().color(QPalette::Highlight), QColor(0, 0, 0x80));
    EXPECT_EQ(form.MonthCalendar1->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
}

TEST_F(DesignTest, Grids)
{
    TForm1& form = Build();
    StringGrid* hours = form.Pianeti;
    EXPECT_EQ(hours->geometry(), QRect(8, 16, 601, 216));
    EXPECT_EQ(hours->ColCount(), 8);
    EXPECT_EQ(hours->RowCount(), 25);
    EXPECT_EQ(hours->ColWidth(3), 79);
    EXPECT_EQ(hours->RowHeight(), 17);
    EXPECT_EQ(hours->FixedColor(), QColor(0xA0, 0xA0, 0xA0));
    EXPECT_EQ(hours->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(hours->tabKeyNavigation());  // Tab leaves the grid, arrows move in it

    StringGrid* table = form.Proprieta;
    EXPECT_EQ(table->geometry(), QRect(32, 256, 523, 76));
    EXPECT_EQ(table->ColCount(), 8);
    EXPECT_EQ(table->RowCount(), 4);
    EXPECT_EQ(table->ColWidth(0), 64);
    EXPECT_EQ(table->FixedColor(), QColor(0x30, 0x30, 0x30));
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(NextInTabOrder(hours), table);
}

TEST_F(DesignTest, GradientsAndTheLink)
{
    TForm1& form = Build();
    EXPECT_EQ(form.GradientTop->geometry(), QRect(0, 192, 617, 17));
    EXPECT_EQ(form.GradientTop->ColorAtRow(0), QColor(0, 0, 0xA0));
    EXPECT_EQ(form.GradientTop->ColorAtRow(16), QColor(Qt::black));
    EXPECT_EQ(form.GradientBottom->ColorAtRow(0), QColor(Qt::black));
    EXPECT_EQ(form.GradientBottom->ColorAtRow(16), QColor(0, 0, 0xA0));
    EXPECT_EQ(form.GradientSettings->ColorAtRow(0), QColor(0, 0, 0xFF));
    EXPECT_EQ(form.AuthorLink->pos(), QPoint(344, 232));
    EXPECT_EQ(form.AuthorLink->Address(),
              QUrl::fromLocalFile(form.ProgramDir() + QLatin1String(GuidePageName)));
    EXPECT_TRUE(form.AuthorLink->font().underline());
    EXPECT_EQ(form.AuthorLink->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace veltrano::testing
