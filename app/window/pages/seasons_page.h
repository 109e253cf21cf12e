#pragma once

#include "app/window/pages/design_page.h"

namespace veltrano {

class CaptionLabel;
class TiledPicture;

// The page "Stagioni": the year's equinoxes and solstices, each caption and
// date over a black copy of itself one pixel up and left, which only
// decorates.
class SeasonsPage : public DesignPage {
public:
    explicit SeasonsPage(QTabWidget* tabs);

    TiledPicture* TileImage3 = nullptr;
    CaptionLabel* inverno1 = nullptr;
    CaptionLabel* autunno1 = nullptr;
    CaptionLabel* estate1 = nullptr;
    CaptionLabel* primavera1 = nullptr;
    CaptionLabel* Label23 = nullptr;
    CaptionLabel* Label22 = nullptr;
    CaptionLabel* Label21 = nullptr;
    CaptionLabel* Label20 = nullptr;
    CaptionLabel* Label2 = nullptr;
    CaptionLabel* Label17 = nullptr;
    CaptionLabel* Label18 = nullptr;
    CaptionLabel* Label19 = nullptr;
    CaptionLabel* primavera = nullptr;
    CaptionLabel* estate = nullptr;
    CaptionLabel* autunno = nullptr;
    CaptionLabel* inverno = nullptr;
};

}  // namespace veltrano
