// Every text of the window fits its box, measured with the fonts drawn:
// captions within the widths of the design, the grids' headings and cells
// within their columns, and the longest text of each value label within the
// room it has before the next control on its line.

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>
#include <QTabBar>
#include <QTabWidget>

#include "app/engine/text/formatted_text.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/text/day_texts.h"
#include "app/engine/almanac/planetary_tables.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/design_fonts.h"
#include "app/window/widgets/hyperlink_label.h"
#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

// The width a text takes when drawn: its advance, or its ink where that
// reaches further; for several lines, the widest.
int DrawnWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split('\n'))
        widest = std::max({widest, metrics.horizontalAdvance(line), metrics.boundingRect(line).right() + 1});
    return widest;
}

class TextFitTest : public WindowTest {
protected:
    CaptionLabel* Label(const char* name) const
    {
        auto* label = form_->findChild<CaptionLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }

    // The room of a label: up to the nearest label to its right whose line
    // overlaps its own, or to the page's edge.
    int Room(const CaptionLabel* label) const
    {
        const QWidget* page = label->parentWidget();
        int right = page->width();
        for (const CaptionLabel* other : page->findChildren<CaptionLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool sameLine = other->y() < label->y() + label->height() && label->y() < other->y() + other->height();
            if (other != label && sameLine && other->x() > label->x()) right = std::min(right, other->x());
        }
        return right - label->x();
    }
};

TEST_F(TextFitTest, TheFontsDrawnAreTheChosenOnes)
{
    EXPECT_EQ(QFontInfo(SansSerifFont(11)).family(), SansSerifFamily);
    EXPECT_EQ(QFontInfo(SansSerifFont(11, true)).family(), SansSerifFamily);
    EXPECT_TRUE(QFontInfo(SansSerifFont(11, true)).bold());
    EXPECT_EQ(QFontInfo(SerifFont(21)).family(), SerifFamily);
}

TEST_F(TextFitTest, CaptionsWithinTheDesignsWidths)
{
    TForm1& form = Build();
    const std::pair<const char*, int> captions[] = {
        // Calendario
        {"Label8", 60}, {"Label9", 62}, {"Label10", 56}, {"Label11", 65}, {"Label12", 51}, {"Label13", 24},
        {"Label14", 48}, {"Label15", 67}, {"Label16", 89}, {"Label24", 37}, {"Label25", 40}, {"Label26", 40},
        {"Label27", 24}, {"Label28", 40}, {"Label29", 48}, {"Label33", 62}, {"Label34", 99},
        // Stagioni
        {"Label2", 198}, {"Label17", 144}, {"Label18", 179}, {"Label19", 156}, {"Label20", 198}, {"Label21", 144},
        {"Label22", 179}, {"Label23", 156},
        // Settaggio coordinate
        {"Label3", 57}, {"Label4", 67}, {"Label5", 9}, {"Label6", 10}, {"Label7", 181}, {"Label1", 55},
        {"Label31", 70}, {"AuthorLink", 74}, {"Label32", 424},
    };
    for (const auto& [name, width] : captions) {
        const CaptionLabel* label = Label(name);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(DrawnWidth(label->font(), label->Caption()), width) << name;
        EXPECT_LE(label->width(), width) << name;
    }
    // The tabs hold their captions.
    QTabBar* tabs = form.PageControl1->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_LE(DrawnWidth(tabs->font(), tabs->tabText(i)), tabs->tabRect(i).width()) << i;
}

TEST_F(TextFitTest, GridHeadingsAndCellsWithinTheirColumns)
{
    TForm1& form = Start();
    StringGrid* hours = form.Planets->Pianeti;
    StringGrid* table = form.Planets->Proprieta;
    const int hourColumn = hours->ColWidth(1);
    const int tableColumn = table->ColWidth(1);
    for (const char* day : DayNames) {
        for (const QString& name : {QString::fromLatin1(day), QString::fromLatin1(day).toUpper()}) {
            // The grid writes a fixed cell's text two pixels in and keeps a pixel free.
            EXPECT_LE(DrawnWidth(hours->font(), name + QStringLiteral(" 28")), hourColumn - 3) << day;
            EXPECT_LE(DrawnWidth(table->font(), name), tableColumn) << day;
        }
    }
    for (const char* planet : PlanetNames) {
        // The time one pixel in, the planet three pixels after it.
        const QString time = QStringLiteral("23:59");
        const int width = 1 + DrawnWidth(hours->font(), time) + 2 +
                          DrawnWidth(hours->font(), QLatin1Char(' ') + QLatin1String(planet));
        EXPECT_LE(width, hourColumn) << planet;
        EXPECT_LE(DrawnWidth(table->font(), QLatin1String(planet)), tableColumn) << planet;
    }
    for (const char* text : MetalsAndColours) EXPECT_LE(DrawnWidth(table->font(), QLatin1String(text)), tableColumn);
    for (const char* text : PropertyCaptions)
        EXPECT_LE(DrawnWidth(table->font(), QLatin1String(text)), table->ColWidth(0)) << text;
    EXPECT_LE(DrawnWidth(hours->font(), QStringLiteral("24")), hours->ColWidth(0) - 3);
}

TEST_F(TextFitTest, LongestValueOfEachLabelWithinItsRoom)
{
    Start();
    const LocaleFormats formats = LocaleFormats::FromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // Late in a day of each month of a year with every digit wide.
    QStringList shortInstants, longInstants;
    for (int month = 1; month <= 12; ++month) {
        const astro::TDateTime t = DateToDateTime(QDate(2088, month, 28)) + (23 * 60 + 58) / 1440.0;
        shortInstants << FormatDateTime(ShortDateTimePattern, t, formats);
        longInstants << FormatDateTime(LongDateTimePattern, t, formats);
    }
    const QStringList times = {FormatLongTime(DateToDateTime(QDate(2088, 8, 28)) + 86399 / 86400.0, formats)};
    const QStringList lengths = {LengthText(23 * 60 + 59), LengthText(24 * 60)};
    const QStringList hourMinutes = {FormatFixedOneDecimal(119.9, formats) + QStringLiteral(" m"),
                                     FormatFixedOneDecimal(120, formats) + QStringLiteral(" m")};
    const std::pair<const char*, QStringList> values[] = {
        {"LabelPercentualeLuna", {FormatFixedOneDecimal(100, formats) + u'%'}},
        {"EtaLunare", {FormatFixedOneDecimal(29.9, formats) + QStringLiteral(" giorni")}},
        {"fase", {"Luna nuova", "Luna piena", "Crescente", "Calante"}},
        {"lunanuova", shortInstants}, {"primoquarto", shortInstants}, {"lunapiena", shortInstants},
        {"ultimoquarto", shortInstants}, {"perielio", shortInstants}, {"apogeo", shortInstants},
        {"albas", times}, {"culmines", times}, {"tramontos", times},
        {"Albal", times}, {"Culminel", times}, {"tramontol", times},
        {"DurataGiorno", lengths}, {"duratanotte", lengths},
        {"LabelOraMagica", hourMinutes}, {"labeloramagicanotte", hourMinutes},
        {"primavera", longInstants}, {"estate", longInstants}, {"autunno", longInstants}, {"inverno", longInstants},
        {"primavera1", longInstants}, {"inverno1", longInstants},
    };
    for (const auto& [name, texts] : values) {
        const CaptionLabel* label = Label(name);
        ASSERT_NE(label, nullptr);
        const int room = label->AutoSize() ? Room(label) : label->width();
        for (const QString& text : texts)
            EXPECT_LE(DrawnWidth(label->font(), text), room) << name << ": " << text.toStdString();
    }
    // What a refresh wrote fits as well.
    for (const auto& [name, texts] : values) {
        const CaptionLabel* label = Label(name);
        EXPECT_LE(label->width(), label->AutoSize() ? Room(label) : label->width()) << name;
    }
}

}  // namespace
}  // namespace veltrano::testing
