#include "app/window/form1.h"

#include <algorithm>
#include <utility>

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableView>

#include "app/engine/almanac/almanac.h"
#include "app/engine/text/day_texts.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/text/error_text.h"
#include "app/engine/text/hour_texts.h"
#include "app/engine/files/stored_files.h"
#include "app/window/pages/calendar_page.h"
#include "app/window/pages/notes_page.h"
#include "app/window/pages/planets_page.h"
#include "app/window/pages/settings_page.h"
#include "app/window/services/error_reporter.h"
#include "app/window/value_controls.h"
#include "app/window/widgets/application_icon.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/hyperlink_label.h"
#include "app/window/widgets/places_box.h"
#include "app/window/widgets/value_marks.h"
#include "mooncomp/tmoon.h"

// The window's pictures live in a static library: register them explicitly.
static void InitWindowResources()
{
    Q_INIT_RESOURCE(window);
}

namespace veltrano {
namespace {

const ZoneRuleSource& SystemZone(std::unique_ptr<ZoneRuleSource>& own, const ZoneRuleSource* given)
{
    if (given) return *given;
    own = std::make_unique<SystemZoneRuleSource>();
    return *own;
}

// What a close that could not save says after its error boxes.
QString UnsavedAtCloseText(bool settingsUnsaved, bool notesUnsaved)
{
    const QString what = !notesUnsaved     ? QStringLiteral("Le coordinate non sono state salvate.")
                         : settingsUnsaved ? QStringLiteral("Le coordinate e le note non sono state salvate.")
                                           : QStringLiteral("Le note non sono state salvate.");
    return what + QStringLiteral(" La finestra resta aperta, così si possono copiare le note o sistemare"
                                 " la cartella. Chiudendola di nuovo il programma termina; se il"
                                 " salvataggio non riesce ancora, termina senza salvare.");
}

}  // namespace

// The week the grids show and the day it was shown for.
struct TForm1::ShownWeek {
    WeekHours week;
    astro::TDateTime calendarDate = 0;
};

TForm1::TForm1(Options options)
    : programDir_(options.programDir.isEmpty() ? veltrano::ProgramDir() : options.programDir),
      files_(options.programDir.isEmpty() ? LocateStoredFiles() : PortableLocation(programDir_)),
      errorReporter_(options.errorReporter),
      today_(options.today ? std::move(options.today) : [] { return QDate::currentDate(); }),
      formats_(options.formats ? *options.formats : LocaleFormats::FromSystem()),
      zone_(&SystemZone(ownZone_, options.zone)),
      chosenZone_(*zone_),
      almanac_(std::make_unique<Almanac>(chosenZone_))
{
    if (!errorReporter_) {
        ownReporter_ = std::make_unique<MessageBoxErrorReporter>(this);
        errorReporter_ = ownReporter_.get();
    }
    InitWindowResources();
    setWindowIcon(ApplicationIcon());
    CreateDesign();
    for (int i = 0; i < DayValueCount; ++i) {
        const auto value = static_cast<DayValue>(i);
        designToolTips_[static_cast<std::size_t>(i)] = LabelOf(value)->toolTip();
        if (const CaptionLabel* shadow = ShadowOf(value))
            shadowToolTips_[static_cast<std::size_t>(i)] = shadow->toolTip();
    }
    NameForScreenReaders();
    // Only now: no handler runs while the design texts are set.
    ConnectHandlers();
    WatchTheHourNow(std::move(options.now));
}

TForm1::~TForm1()
{
    // The children are hidden as they go: a field that loses the focus then
    // must not reach a window whose members are gone.
    for (QLineEdit* field : {Settings->Edit1, Settings->Edit2}) disconnect(field, nullptr, this, nullptr);
}

const Site& TForm1::CurrentSite() const
{
    return almanac_->site;
}

void TForm1::ConnectHandlers()
{
    QCalendarWidget* calendar = Calendar->MonthCalendar1;
    connect(Settings->Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Settings->Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    // Enter, or the focus leaving a field, commits what it holds.
    connect(Settings->Edit1, &QLineEdit::editingFinished, this, &TForm1::CommitFields);
    connect(Settings->Edit2, &QLineEdit::editingFinished, this, &TForm1::CommitFields);
    connect(Settings->Luoghi, &QComboBox::activated, this, [this] { LuoghiChange(); });
    connect(Settings->Fuso, &QComboBox::activated, this, [this] { FusoChange(); });
    // A click on a day refreshes, also on the day already selected; a change of
    // the day from the keyboard or the month buttons refreshes as well. A click
    // on another day changes the selection first: that refresh is the click's.
    connect(calendar, &QCalendarWidget::selectionChanged, this, [this] {
        calendarRefreshedBySelection_ = true;
        MonthCalendar1Click();
    });
    connect(calendar, &QCalendarWidget::clicked, this, [this] {
        if (!std::exchange(calendarRefreshedBySelection_, false)) MonthCalendar1Click();
    });
    connect(Settings->AuthorLink, &HyperlinkLabel::OpenFailed, this, &TForm1::ReportNotOpened);
    if (auto* days = calendar->findChild<QTableView*>()) {
        days->viewport()->installEventFilter(this);
        days->installEventFilter(this);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) calendarRefreshedBySelection_ = false;
    return QWidget::eventFilter(watched, event);
}

// ---- Handlers ------------------------------------------------------------

void TForm1::FormCreate()
{
    PrepareFirstStart(files_);
    RunHandler([this] {
        LoadPlaces();
        LoadSettings();
        TakeSiteFromFields();  // the texts are valid: LoadSettings saw to it
        {
            const QSignalBlocker quiet(Calendar->MonthCalendar1);  // not a click
            Calendar->MonthCalendar1->setSelectedDate(today_());
        }
        Calendar->NameCalendarControls();  // the month and year shown, which the quiet change did not tell
        // The table of correspondences does not depend on the day: it is
        // there even when the day cannot be computed.
        Planets->ShowProperties(PropertiesGrid(0, 0));
        Refresh();
    });
    // The notes are loaded even when a step above failed: an empty memo would
    // otherwise replace them at the next close.
    LoadNotes();
}

bool TForm1::FormClose()
{
    const UnsavedFiles unsaved = SaveStoredFiles();
    if (!unsaved.Any() || closeFailedBefore_) return true;
    // Stay open once, so that the notes can be copied or the folder mended;
    // a second close ends the program whatever happens. The user is told so.
    closeFailedBefore_ = true;
    if (errorReporter_) errorReporter_->ShowWarning(UnsavedAtCloseText(unsaved.Settings, unsaved.Notes));
    return false;
}

void TForm1::SaveForSessionEnd(bool mayShowErrors)
{
    if (mayShowErrors) {
        SaveStoredFiles();
        return;
    }
    ErrorReporter* reporter = std::exchange(errorReporter_, nullptr);
    SaveStoredFiles();
    errorReporter_ = reporter;
}

void TForm1::MonthCalendar1Click()
{
    RunHandler([this] { Refresh(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (FormClose()) event->accept();
    else event->ignore();
}

// ---- Errors and nesting ----------------------------------------------------

bool TForm1::RunHandler(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (...) {
        ShowError(std::current_exception());
        return false;
    }
}

void TForm1::ShowError(const std::exception_ptr& error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    if (errorReporter_) errorReporter_->ShowError(ErrorBoxText(message));
}

void TForm1::ReportNotOpened(const QUrl& address)
{
    // Shown as an error of its own: the click that asked for it has ended.
    // A guide that is there but that nothing could show is no missing file:
    // the box says where it is, so that it can be opened by hand.
    const QString file =
        address.isLocalFile() ? QDir::toNativeSeparators(address.toLocalFile()) : address.toDisplayString();
    const QString message = address.isLocalFile() && QFileInfo::exists(address.toLocalFile())
                                ? QStringLiteral("Nessun programma ha potuto aprire la guida, che si trova in ") + file
                                : QStringLiteral("Cannot open file ") + file;
    if (errorReporter_) errorReporter_->ShowError(ErrorBoxText(message));
}

// ---- Refresh and stored files ----------------------------------------------

void TForm1::Refresh()
{
    const astro::TDateTime day = DateToDateTime(Calendar->MonthCalendar1->selectedDate());
    reached_.reset();
    moonReached_ = false;
    try {
        const DayRecord record = almanac_->ComputeDay(day);
        ShowDay(record);  // what the steps reached, also before a failure
        if (record.stop) throw astro::Exception(StopText(record, *record.stop, formats_).toStdString());
        ShowWeek(almanac_->Week(day), day);
    } catch (...) {
        MarkUnreached();
        FollowTheHourNow();  // no mark on the emptied grid
        throw;
    }
    FollowTheHourNow();
}

void TForm1::MarkUnreached()
{
    for (int i = 0; i < DayValueCount; ++i) {
        if (reached_[static_cast<std::size_t>(i)]) continue;
        const auto value = static_cast<DayValue>(i);
        ShowNotComputed(LabelOf(value));
        if (CaptionLabel* shadow = ShadowOf(value)) ShowNotComputed(shadow);
    }
    // A moon of another day would pass for this one's.
    Calendar->Luna->setVisible(moonReached_);
    weekShown_.reset();
    Planets->ClearWeek();
}

void TForm1::LoadPlaces()
{
    Settings->ShowPlaces(ReadPlaces(files_.placesFile).value_or(QStringList()));
}

void TForm1::LoadNotes()
{
    const QString path = files_.notesFile;
    bool whole = false;
    const bool loaded = RunHandler([this, &path, &whole] {
        NotesContent notes = ReadNotes(path);
        notes.Text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        Notes->note->setPlainText(notes.Text);
        Notes->note->document()->setModified(false);
        whole = notes.Whole;
    });
    keepNotesFile_ = (!loaded || !whole) && QFileInfo::exists(path);
}

QString TForm1::NotesText() const
{
    return Notes->Text();
}

TForm1::UnsavedFiles TForm1::SaveStoredFiles()
{
    // Each file is tried and each failure shown: a settings file that cannot
    // be written does not cost the notes.
    UnsavedFiles unsaved;
    // Closing leaves the fields: their valid texts are committed.
    CommitFields();
    unsaved.Settings = !RunHandler([this] {
        WriteSettings(files_.settingsFile, siteTexts_);  // never a text that names no place
    });
    // A notes file that could not be loaded is not replaced by an untouched memo.
    if (!keepNotesFile_ || Notes->note->document()->isModified()) {
        unsaved.Notes = !RunHandler([this] { WriteNotes(files_.notesFile, NotesText()); });
    }
    return unsaved;
}

// ---- Where the day's values show ---------------------------------------------

CaptionLabel* TForm1::LabelOf(DayValue value) const
{
    return ControlOf(value).label(*this);
}

CaptionLabel* TForm1::ShadowOf(DayValue value) const
{
    const LabelOnPage shadow = ControlOf(value).shadow;
    return shadow ? shadow(*this) : nullptr;
}

CaptionLabel* TForm1::CaptionOf(DayValue value) const
{
    const LabelOnPage caption = ControlOf(value).caption;
    return caption ? caption(*this) : nullptr;
}

void TForm1::ShowDay(const DayRecord& record)
{
    if (record.phaseAngle) {
        Calendar->Luna->SetPhaseAngle(*record.phaseAngle);
        Calendar->Luna->setVisible(true);
        moonReached_ = true;
    }
    const DayTexts texts = FormatDay(record, formats_);
    for (int i = 0; i < DayValueCount; ++i) {
        const auto value = static_cast<DayValue>(i);
        ShowValue(value, texts[value]);
    }
    ShowOtherCrossings(DayValue::SunRise, texts.otherRises);
    ShowOtherCrossings(DayValue::SunSet, texts.otherSets);
    if (record.twilights) ShowTwilights(*record.twilights);
}

void TForm1::ShowValue(DayValue value, const ShownValue& shown)
{
    const auto i = static_cast<std::size_t>(value);
    for (const auto& [label, designToolTip] :
         {std::pair{LabelOf(value), &designToolTips_[i]}, std::pair{ShadowOf(value), &shadowToolTips_[i]}}) {
        if (!label) continue;
        if (shown.text)
            veltrano::ShowValue(label, *shown.text, *designToolTip);
        else if (shown.missing)
            ShowMissing(label, *shown.missing);
    }
    if (!shown.Reached()) return;
    reached_.set(i);
    SpeakValue(value);
}

void TForm1::ShowWeek(const WeekHours& week, astro::TDateTime calendarDate)
{
    if (weekShown_ && weekShown_->week == week && weekShown_->calendarDate == calendarDate) return;
    weekShown_ = std::make_unique<ShownWeek>(ShownWeek{week, calendarDate});
    Planets->ShowWeek(WeekHoursGrid(week, calendarDate), PropertiesGrid(week.monday, calendarDate));
}

}  // namespace veltrano
