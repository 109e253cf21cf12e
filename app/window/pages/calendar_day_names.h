#pragma once

class QCalendarWidget;

namespace veltrano {

// Screen readers read each day the calendar shows with its month and year
// ("30 novembre 2026", "1 dicembre 2026"), so that the neighbouring months'
// days on a page are told from the month's own. Called once per calendar;
// any calendar of the program is served from then on.
void NameCalendarDays(QCalendarWidget* calendar);

}  // namespace veltrano
