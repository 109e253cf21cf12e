/*
 * Builds the whole page in the constructor: a tiled background, then eight texts, each as a black
 * label and a coloured one. The labels are children of the same page, so Qt stacks them in the
 * order of their creation, and that order makes the shadow effect. The black copies are finally
 * marked as decorations, so that a screen reader is not told each text twice.
 */
#include "app/window/pages/seasons_page.h"

#include "app/engine/text/value_table.h"
#include "app/window/pages/reader_roles.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/design_fonts.h"
#include "app/window/widgets/tiled_picture.h"

namespace veltrano {

using namespace colors;

SeasonsPage::SeasonsPage(QTabWidget* tabs) : DesignPage(tabs, "TabSheet4", QStringLiteral("Stagioni"))
{
    QWidget* page = this;
    // Made first, so that it lies beneath the labels.
    TileImage3 = AddBackground(page, "TileImage3", "tile_stagioni");
    // Serif and transparent; a value centred in its box.
    const auto season = [page](const char* name, QRect bounds, DayValue value, QColor text, Sizing sizing) {
        // Centring depends on the text's width, so a fixed pair stays one pixel apart only while
        // both labels hold the same text.
        CaptionLabel* label = AddLabel(page, name, bounds, Caption(value), text, std::nullopt, sizing,
                                       sizing == Sizing::Fixed ? Qt::AlignHCenter : Qt::AlignLeft);
        label->setFont(SerifFont(21));
        return label;
    };
    // Each text twice: a black copy one pixel up and left, under the coloured one.
    inverno1 = season("inverno1", {279, 263, 313, 23}, DayValue::DecemberSolstice, Black, Sizing::Fixed);
    autunno1 = season("autunno1", {279, 191, 313, 23}, DayValue::SeptemberEquinox, Black, Sizing::Fixed);
    estate1 = season("estate1", {279, 119, 313, 23}, DayValue::JuneSolstice, Black, Sizing::Fixed);
    primavera1 = season("primavera1", {279, 47, 313, 23}, DayValue::MarchEquinox, Black, Sizing::Fixed);
    // The numbers do not show the pairs: Label23 lies under Label19, 22 under 18, 21 under 17 and
    // 20 under 2.
    Label23 = season("Label23", {47, 263, 156, 23}, DayValue::DecemberSolstice, Black, Sizing::ToCaption);
    Label22 = season("Label22", {47, 191, 179, 23}, DayValue::SeptemberEquinox, Black, Sizing::ToCaption);
    Label21 = season("Label21", {47, 119, 144, 23}, DayValue::JuneSolstice, Black, Sizing::ToCaption);
    Label20 = season("Label20", {47, 47, 198, 23}, DayValue::MarchEquinox, Black, Sizing::ToCaption);
    // The coloured labels start here, after all the black ones, to be drawn over them: Label2 at
    // 48,48 covers Label20 at 47,47. The rows are 72 pixels apart.
    Label2 = season("Label2", {48, 48, 198, 23}, DayValue::MarchEquinox, Lime, Sizing::ToCaption);
    Label17 = season("Label17", {48, 120, 144, 23}, DayValue::JuneSolstice, Red, Sizing::ToCaption);
    Label18 = season("Label18", {48, 192, 179, 23}, DayValue::SeptemberEquinox, Yellow, Sizing::ToCaption);
    Label19 = season("Label19", {48, 264, 156, 23}, DayValue::DecemberSolstice, White, Sizing::ToCaption);
    primavera = season("primavera", {280, 48, 313, 23}, DayValue::MarchEquinox, Lime, Sizing::Fixed);
    estate = season("estate", {280, 120, 313, 23}, DayValue::JuneSolstice, Red, Sizing::Fixed);
    autunno = season("autunno", {280, 192, 313, 23}, DayValue::SeptemberEquinox, Yellow, Sizing::Fixed);
    inverno = season("inverno", {280, 264, 313, 23}, DayValue::DecemberSolstice, White, Sizing::Fixed);

    // A black copy left out of this list would be read aloud as a second text.
    for (CaptionLabel* shadow : {inverno1, autunno1, estate1, primavera1, Label23, Label22, Label21, Label20})
        MarkAsDecoration(shadow);
}

}  // namespace veltrano
