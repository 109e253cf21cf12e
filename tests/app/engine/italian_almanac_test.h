#pragma once

#include <gtest/gtest.h>

#include <QLocale>

#include "app/engine/almanac/almanac.h"
#include "app/engine/text/day_texts.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/zone_rule.h"

namespace veltrano {

// An almanac on the Central European zone rule at the site of the two angle
// texts, and the Italian formats its texts are written in.
class ItalianAlmanacTest : public ::testing::Test {
protected:
    ItalianAlmanacTest(const QString& latitude, const QString& longitude)
        : formats_(LocaleFormats::FromLocale(QLocale(QLocale::Italian, QLocale::Italy))),
          zone_(ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3")),
          almanac_(zone_)
    {
        almanac_.site = SiteFromTexts(latitude, longitude);
    }

    DayRecord Day(astro::TDateTime D)
    {
        return almanac_.ComputeDay(D);
    }

    // The text a value of the day shows, empty where it has none.
    QString Text(const DayRecord& day, DayValue value) const
    {
        return FormatDay(day, formats_)[value].text.value_or(QString());
    }

    LocaleFormats formats_;
    FixedZoneRuleSource zone_;
    Almanac almanac_;
};

// Minutes between two instants.
inline double MinutesBetween(astro::TDateTime a, astro::TDateTime b)
{
    return (b - a) * 1440;
}

}  // namespace veltrano
