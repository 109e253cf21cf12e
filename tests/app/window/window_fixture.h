#pragma once

// A main window built in a temporary program folder, with a pinned zone,
// locale and date, and an error reporter that records instead of blocking.

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/engine/text/locale_formats.h"
#include "app/engine/time/zone_rule.h"
#include "app/window/services/error_reporter.h"
#include "app/window/form1.h"
#include "app/window/pages/calendar_page.h"
#include "app/window/pages/notes_page.h"
#include "app/window/pages/planets_page.h"
#include "app/window/pages/seasons_page.h"
#include "app/window/pages/settings_page.h"
#include "app/window/widgets/places_box.h"
#include "mooncomp/tmoon.h"

namespace veltrano::testing {

class RecordingReporter : public ErrorReporter {
public:
    void ShowError(const QString& boxText) override { Errors.push_back(boxText); }
    QStringList Errors;
};

class WindowTest : public ::testing::Test {
protected:
    // A computer in Rome.
    static std::optional<ZoneRule> RomeRule()
    {
        return ZoneRuleNamed("Europe/Rome");
    }

    QString Path(const char* name) const { return dir_.path() + QLatin1Char('/') + QLatin1String(name); }

    void WriteFile(const char* name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The list of places the program ships, in the program's folder.
    void WriteShippedPlaces() const
    {
        QFile shipped(QStringLiteral(PLACES_FILE));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        WriteFile("luoghi.ini", shipped.readAll());
    }

    QByteArray ReadFile(const char* name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The window as the program builds it, before its start-up handler.
    TForm1& Build()
    {
        TForm1::Options options;
        options.programDir = dir_.path() + QLatin1Char('/');
        options.errorReporter = &reporter_;
        options.today = [this] { return today_; };
        options.formats = LocaleFormats::FromLocale(QLocale(QLocale::Italian, QLocale::Italy));
        options.zone = zoneSource_;
        options.now = now_;
        form_ = std::make_unique<TForm1>(options);
        QObject::connect(form_->Calendar->Luna, &mooncomp::TMoon::PictureRebuilt, [this] {
            refreshSites_.push_back(form_->CurrentSite());
        });
        return *form_;
    }

    // Built and started, with the notes file present unless a test wrote its own.
    TForm1& Start()
    {
        if (!QFile::exists(Path("note.txt"))) WriteFile("note.txt", "");
        Build().FormCreate();
        return *form_;
    }

    // The window with a page in front, as a picture in the build folder
    // ("name@2x.png" on a screen of twice the density), to be looked at.
    void SaveShot(QWidget* page, const QString& name) const
    {
        form_->PageControl1->setCurrentWidget(page);
        form_->show();
        const QString suffix = form_->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
        form_->grab().save(QStringLiteral(WINDOW_SHOTS_DIR "/") + name + suffix + QStringLiteral(".png"));
    }

    // Each full refresh sets the moon's date once: the sites it ran with.
    int Refreshes() const { return static_cast<int>(refreshSites_.size()); }
    const std::vector<Site>& RefreshSites() const { return refreshSites_; }
    void ForgetRefreshes() { refreshSites_.clear(); }
    const QStringList& Errors() const { return reporter_.Errors; }
    void ForgetErrors() { reporter_.Errors.clear(); }

    QTemporaryDir dir_;
    QDate today_{2024, 3, 13};  // a Wednesday
    std::function<astro::TDateTime()> now_;  // null: the system clock
    FixedZoneRuleSource zone_{RomeRule()};
    const ZoneRuleSource* zoneSource_ = &zone_;  // a test may give a source of its own
    RecordingReporter reporter_;
    std::unique_ptr<TForm1> form_;
    std::vector<Site> refreshSites_;
};

}  // namespace veltrano::testing
