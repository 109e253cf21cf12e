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

#include "app/engine/almanac/site.h"
#include "app/engine/text/day_value.h"
#include "app/engine/text/locale_formats.h"
#include "app/engine/files/storage_location.h"
#include "app/engine/files/stored_files.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/zone_choice.h"
#include "app/engine/time/zone_rule.h"

class QTabWidget;
class QUrl;

namespace veltrano {

class Almanac;
class CalendarPage;
class CaptionLabel;
class ErrorReporter;
class HourNowWatch;
class HourTray;
class NotesPage;
class PlanetsPage;
class SeasonsPage;
class SettingsPage;
struct DayRecord;
struct ShownValue;
struct Twilights;
struct WeekHours;

// The main window: five pages, each a class that makes its own controls, and
// what joins them: the site, the zone, the stored files, the refresh of the
// day's values and the hour now. Every handler runs to its end or to its
// first error; the error is shown once and never leaves the window. A refresh
// that fails leaves no value of another day or place in view: what it did not
// reach shows "—".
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
    void FusoChange();
    // The desktop session ends with the window open: save as closing does.
    void SaveForSessionEnd(bool mayShowErrors);

    const QString& ProgramDir() const { return programDir_; }
    // The site of the values shown.
    const Site& CurrentSite() const;
    // The memo's text as it is saved, line breaks as LF.
    QString NotesText() const;

    // The tabs and their pages, in the order of the tabs.
    QTabWidget* PageControl1 = nullptr;
    CalendarPage* Calendar = nullptr;
    PlanetsPage* Planets = nullptr;
    SeasonsPage* Seasons = nullptr;
    NotesPage* Notes = nullptr;
    SettingsPage* Settings = nullptr;
    // Beside the tabs, seen from every page while a field holds a text that
    // names no place on Earth: the site the pages show.
    CaptionLabel* ShownSite = nullptr;

    // The hour now (form1_hour_now.cpp): what is in force at the site, shown
    // in the title and marked on the week of the Pianeti page.
    HourNowWatch* HourNow = nullptr;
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
    // The labels of a value, from the pages' table (value_controls.h): the
    // one that shows it, its shadow copy and its caption, null where it has none.
    CaptionLabel* LabelOf(DayValue value) const;
    CaptionLabel* ShadowOf(DayValue value) const;
    CaptionLabel* CaptionOf(DayValue value) const;

    // The window and its tabs (form1_design.cpp).
    void CreateDesign();
    void ConnectHandlers();
    // What screen readers say of the values and the tabs (form1_accessibility.cpp).
    void NameForScreenReaders();
    void SpeakValue(DayValue value);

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
    // The zone (form1_zone.cpp): the zone of the site as chosen, and where
    // the window says which it is.
    void UseZoneOfSite();

    void Refresh();
    // The hour now (form1_hour_now.cpp).
    void WatchTheHourNow(std::function<astro::TDateTime()> clock);
    void ShowHourNow();
    // After a refresh: the hour now at the refreshed site, marked on its week.
    void FollowTheHourNow();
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
    std::unique_ptr<Almanac> almanac_;
    // The hint each value's label, and its shadow copy, has in the design.
    std::array<QString, DayValueCount> designToolTips_;
    std::array<QString, DayValueCount> shadowToolTips_;
    // The values the running refresh has shown, and whether it set the moon.
    std::bitset<DayValueCount> reached_;
    bool moonReached_ = false;
    // The week the grids show and the day it was shown for: a refresh of the
    // same week and day leaves them as they are.
    struct ShownWeek;
    std::unique_ptr<ShownWeek> weekShown_;
    // The texts of the site committed: what a close saves.
    SettingsTexts siteTexts_{DesignLatitudeText.toString(), DesignLongitudeText.toString(), false};

    HourTray* tray_ = nullptr;

    bool closeFailedBefore_ = false;
    bool keepNotesFile_ = false;           // note.txt exists but was not loaded whole
    bool calendarRefreshedBySelection_ = false;
};

}  // namespace veltrano
