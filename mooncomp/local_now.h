#pragma once

#include <QDateTime>

#include "astro/types.h"

namespace mooncomp {

// A local date and time as days since 1899-12-30 00:00.
astro::TDateTime ToDateTime(const QDateTime& local);

// The current local date and time.
astro::TDateTime LocalNow();

}  // namespace mooncomp
