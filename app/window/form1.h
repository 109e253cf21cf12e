#pragma once

#include <array>
#include <bitset>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <QDate>
#include <QString>
#include <QWidget>

#include "app/engine/almanac/almanac.h"
#include "app/engine/almanac/day_record.h"
#include "app/engine/text/day_texts.h"
#include "app/engine/text/locale_formats.h"
#include "app/engine/files/storage_location.h"
#include "app/engine/files/stored_files.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/zone_choice.h"
#include "app/engine/time/zone_rule.h"
#include "app/window/places_box.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QUrl;

namespace mooncomp {
class TMoon;
}

namespace veltrano {

class BevelFrame;
class CaptionLabel;
class ErrorReporter;
class GradientStrip;
class HourNowWatch;
class HourTray;
class HyperlinkLabel;
class RectangleShape;
class StringGrid;
class TiledPicture;

// The main window: five pages, the site, the stored files and the event
// handlers. Every handler runs to its end or to its first error; the error is
// shown once and never leaves the window. A refresh that fails leaves no value
// of another day or place in view: what it did not reach shows "—".
class TForm1 : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString programDir;                        // empty: the executable's folder and, for an
                                                   // installed copy, the user's; given: every file there
        ErrorReporter* errorReporter = nullptr;    // null: the application's error box
        std::function<QDate()> today;              // null: the local date
        std::optional<LocaleFormats> formats;      // none: the system's
        const ZoneRuleSource* zone = nullptr;      // null: the system's zone
        // The hour now.
        std::function<astro::TDateTime()> now;     // null: the system clock (universal)
    };

    explicit TForm1(Options options);
    TForm1() : TForm1(Options{}) {}
    ~TForm1() override;

    // Handlers, named after their control and event.
    void FormCreate();
    bool FormClose();  // true when the window may close
    void MonthCalendar1Click();
    void Edit1Change();
    void Edit2Change();
    void LuoghiChange();
    void PianetiDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect);
    void ProprietaDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect);
    // The desktop session ends with the window open: save as closing does.
    void SaveForSessionEnd(bool mayShowErrors);

    const QString& ProgramDir() const { return programDir_; }
    const Almanac& DayAlmanac() const { return almanac_; }
    // The memo's text as it is saved, line breaks as LF.
    QString NotesText() const;

    // The controls of the design, in creation order.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet5 = nullptr;

    // Page "Calendario".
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

    // Page "Pianeti".
    TiledPicture* TileImage2 = nullptr;
    RectangleShape* Shape2 = nullptr;
    StringGrid* Pianeti = nullptr;
    StringGrid* Proprieta = nullptr;

    // Page "Stagioni".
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

    // Page "Note".
    TiledPicture* TileImage5 = nullptr;
    QPlainTextEdit* note = nullptr;

    // Page "Settaggio coordinate".
    TiledPicture* TileImage4 = nullptr;
    RectangleShape* Shape3 = nullptr;
    QLabel* Image1 = nullptr;
    BevelFrame* Bevel3 = nullptr;
    CaptionLabel* Label3 = nullptr;
    CaptionLabel* Label4 = nullptr;
    CaptionLabel* Label5 = nullptr;
    CaptionLabel* Label6 = nullptr;
    CaptionLabel* Label7 = nullptr;
    CaptionLabel* Label1 = nullptr;
    GradientStrip* GradientSettings = nullptr;
    CaptionLabel* Label31 = nullptr;
    HyperlinkLabel* AuthorLink = nullptr;
    CaptionLabel* Label32 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    PlacesBox* Luoghi = nullptr;
    // Under the coordinates' frame: a text of decimal degrees converted, and
    // why a typed text names no place on Earth.
    CaptionLabel* CoordinateConversion = nullptr;
    CaptionLabel* CoordinateHint = nullptr;
    // Beside the tabs, seen from every page while a field holds such a text:
    // the site the pages show.
    CaptionLabel* ShownSite = nullptr;
    // The zone of the clock times (form1_zone.cpp): the place's, the
    // computer's or any of the database, searched by typing.
    CaptionLabel* FusoCaption = nullptr;
    QComboBox* Fuso = nullptr;
    // Under the calendar: the zone in use when it is not the computer's.
    CaptionLabel* ZoneShown = nullptr;
    void FusoChange();
    const ZoneInUse& ZoneOfTimes() const { return chosenZone_.InUse(); }

    // The hour now (form1_hour_now.cpp): what is in force at the site, and
    // where the grid marks it, while the week shown holds the present.
    HourNowWatch* HourNow = nullptr;
    struct GridCell {
        int Column = 0;
        int Row = 0;
    };
    std::optional<GridCell> HourNowCell() const { return hourNowCell_; }
    int TodayColumn() const { return todayColumn_; }  // 0: today is not shown
    // Where the desktop has a tray: its icon and menu; null elsewhere.
    HourTray* Tray() const { return tray_; }
    // A desktop notice at the start of each hour, kept in the settings file.
    bool HourNotices() const { return siteTexts_.HourNotices; }
    void SetHourNotices(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the day's values show.
    void ShowDay(const DayRecord& record);
    void ShowValue(DayValue value, const ShownValue& shown);
    void ShowWeek(const WeekHours& week, astro::TDateTime calendarDate);
    // The Sun's twilights and other crossings, in the tooltips of its rising
    // and setting (form1_twilights.cpp).
    void ShowTwilights(const Twilights& twilights);
    void ShowOtherCrossings(DayValue value, const std::vector<QString>& times);
    // A line added to a value label's tooltip, after what its value put there.
    void AddToolTipLine(DayValue value, const QString& line);
    // The labels of a value, from the design's table (value_controls.h): the
    // one that shows it, its shadow copy and its caption, null where it has none.
    CaptionLabel* LabelOf(DayValue value) const;
    CaptionLabel* ShadowOf(DayValue value) const;
    CaptionLabel* CaptionOf(DayValue value) const;

    // The design (form1_design.cpp).
    void CreateDesign();
    void CreateCalendarPage();
    void CreatePlanetsPage();
    void CreateSeasonsPage();
    void CreateNotesPage();
    void CreateSettingsPage();
    void ConnectHandlers();
    // Names and descriptions for screen readers (form1_accessibility.cpp).
    void NameForScreenReaders();
    void SpeakValue(DayValue value);
    void NameCalendarControls();
    // Moves the selection onto a month the calendar turned to, keeping the
    // day number where the month has it.
    void SelectSameDayOn(int year, int month);

    // Runs a handler's body; an error is shown here.
    bool RunHandler(const std::function<void()>& body);
    void ShowError(const std::exception_ptr& error);
    // The guide's page could not be shown: the box names its file.
    void ReportNotOpened(const QUrl& address);
    // The site (form1_site.cpp). Both texts valid: the site becomes theirs
    // and true is returned. Otherwise the fields show what is wrong and the
    // site stays the last valid one.
    bool TakeSiteFromFields();
    // The fields' valid texts become the site that a close saves.
    void CommitFields();
    void CoordinatesEdited();
    // The places list shows the place whose texts the fields hold, if any.
    void ShowMatchingPlace();
    void LoadSettings();
    // The zone (form1_zone.cpp): the chooser's design, the zone of the site
    // as chosen, and where the window says which it is.
    void CreateZoneChooser();
    void UseZoneOfSite();
    void ShowZoneChoice();

    void Refresh();
    // The hour now (form1_hour_now.cpp).
    void WatchTheHourNow(std::function<astro::TDateTime()> clock);
    void ShowHourNow();
    // After a refresh: the hour now at the refreshed site, marked on its week.
    void FollowTheHourNow();
    void DrawHourNowMarks(QPainter& canvas, int ACol, int ARow, const QRect& Rect) const;
    // After a refresh that failed: what it did not reach shows nothing old.
    void MarkUnreached();
    void LoadPlaces();
    void LoadNotes();
    struct UnsavedFiles {
        bool Settings = false;
        bool Notes = false;
        bool Any() const { return Settings || Notes; }
    };
    UnsavedFiles SaveStoredFiles();

    QString programDir_;
    StorageLocation files_;
    ErrorReporter* errorReporter_;
    std::unique_ptr<ErrorReporter> ownReporter_;
    std::function<QDate()> today_;
    LocaleFormats formats_;
    std::unique_ptr<ZoneRuleSource> ownZone_;
    const ZoneRuleSource* zone_;    // the computer's
    ChosenZoneSource chosenZone_;  // the zone of every time shown
    bool unknownZoneSaid_ = false;
    Almanac almanac_;
    // The hint each value's label, and its shadow copy, has in the design.
    std::array<QString, DayValueCount> designToolTips_;
    std::array<QString, DayValueCount> shadowToolTips_;
    // The values the running refresh has shown, and whether it set the moon.
    std::bitset<DayValueCount> reached_;
    bool moonReached_ = false;
    // The week the grids show and the day it was shown for: a refresh of the
    // same week and day leaves them as they are.
    std::optional<std::pair<WeekHours, astro::TDateTime>> weekShown_;
    // The texts of the site committed: what a close saves.
    SettingsTexts siteTexts_{DesignLatitudeText.toString(), DesignLongitudeText.toString(), false};

    // The hour now.
    std::optional<GridCell> hourNowCell_;
    int todayColumn_ = 0;
    HourTray* tray_ = nullptr;

    bool closeFailedBefore_ = false;
    bool keepNotesFile_ = false;           // note.txt exists but was not loaded whole
    bool calendarRefreshedBySelection_ = false;
};

}  // namespace veltrano
