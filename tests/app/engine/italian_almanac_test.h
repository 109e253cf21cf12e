#pragma once

#include <gtest/gtest.h>

#include <QLocale>

#include "app/engine/almanac.h"
#include "app/engine/zone_rule.h"
#include "recording_view.h"

namespace veltrano {

// What a label shows before a call, so that the labels a call leaves show.
inline const QString Old = QStringLiteral("old");

// An almanac in Italian on the Central European zone rule, at the site of the
// two angle texts, writing into a recording view.
class ItalianAlmanacTest : public ::testing::Test {
protected:
    ItalianAlmanacTest(const QString& latitude, const QString& longitude)
        : formats_(LocaleFormats::FromLocale(QLocale(QLocale::Italian, QLocale::Italy))),
          zone_(ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3")),
          almanac_(view_, formats_, zone_)
    {
        almanac_.site = SiteFromTexts(latitude, longitude);
    }

    // Every label shows Old.
    void ShowOldEverywhere()
    {
        for (int i = 0; i < AlmanacLabelCount; ++i) view_.labels[static_cast<AlmanacLabel>(i)] = Old;
    }

    // Shared values no call leaves, so that those a call does not write show.
    void MarkSharedValues()
    {
        almanac_.FirstHourStart = HourMinute{99, 99};
        almanac_.DayHourMinutes = -1;
        almanac_.NightHourMinutes = -1;
    }

    RecordingView view_;
    LocaleFormats formats_;
    FixedZoneRuleSource zone_;
    Almanac almanac_;
};

}  // namespace veltrano
