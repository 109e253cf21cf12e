#pragma once

#include "app/window/pages/design_page.h"

class QCalendarWidget;

namespace mooncomp {
class TMoon;
}

namespace veltrano {

class CaptionLabel;
class GradientStrip;
class RectangleShape;
class TiledPicture;

// The page "Calendario": the calendar of the almanac's day and, below it, the
// Moon's picture and phases, the Sun's and the Moon's risings, culminations
// and settings, the lengths of the day and the night and of their hours, the
// perihelion and the apogee.
class CalendarPage : public DesignPage {
public:
    explicit CalendarPage(QTabWidget* tabs);

    // Readers are told the month and year the calendar shows on its buttons.
    void NameCalendarControls();
    // Readers are told the moon's phase and lit part as the labels show them.
    void SpeakMoon();

    TiledPicture* TileImage1 = nullptr;
    RectangleShape* Shape1 = nullptr;
    mooncomp::TMoon* Luna = nullptr;
    CaptionLabel* LabelPercentualeLuna = nullptr;
    CaptionLabel* EtaLunare = nullptr;
    CaptionLabel* lunanuova = nullptr;
    CaptionLabel* primoquarto = nullptr;
    CaptionLabel* lunapiena = nullptr;
    CaptionLabel* ultimoquarto = nullptr;
    CaptionLabel* fase = nullptr;
    CaptionLabel* Label8 = nullptr;
    CaptionLabel* Label9 = nullptr;
    CaptionLabel* Label10 = nullptr;
    CaptionLabel* Label11 = nullptr;
    CaptionLabel* Label12 = nullptr;
    CaptionLabel* Label13 = nullptr;
    CaptionLabel* Label14 = nullptr;
    CaptionLabel* albas = nullptr;
    CaptionLabel* tramontos = nullptr;
    CaptionLabel* Label15 = nullptr;
    CaptionLabel* Label16 = nullptr;
    CaptionLabel* DurataGiorno = nullptr;
    CaptionLabel* LabelOraMagica = nullptr;
    GradientStrip* GradientTop = nullptr;
    GradientStrip* GradientBottom = nullptr;
    CaptionLabel* Label24 = nullptr;
    CaptionLabel* Label25 = nullptr;
    CaptionLabel* perielio = nullptr;
    CaptionLabel* apogeo = nullptr;
    CaptionLabel* Label26 = nullptr;
    CaptionLabel* culmines = nullptr;
    CaptionLabel* Label27 = nullptr;
    CaptionLabel* Label28 = nullptr;
    CaptionLabel* Label29 = nullptr;
    CaptionLabel* Albal = nullptr;
    CaptionLabel* Culminel = nullptr;
    CaptionLabel* tramontol = nullptr;
    CaptionLabel* Label33 = nullptr;
    CaptionLabel* Label34 = nullptr;
    CaptionLabel* duratanotte = nullptr;
    CaptionLabel* labeloramagicanotte = nullptr;
    QCalendarWidget* MonthCalendar1 = nullptr;
    // Under the calendar: the zone in use when it is not the computer's.
    CaptionLabel* ZoneShown = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateCalendar();
    // Moves the selection onto a month the calendar turned to, keeping the
    // day number where the month has it.
    void SelectSameDayOn(int year, int month);
};

}  // namespace veltrano
