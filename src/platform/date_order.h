// How the system's regional settings write all-numeric dates: day first
// ("12/1/1900" is 12 January) or month first (1 December).
#pragma once

#include <QLocale>

#include "files/dates/date_normaliser.h"

namespace gorvane {

// The order of day and month in `locale`'s short date format. A format that
// puts the year first (1900-01-12) reads the month before the day.
DateOrder dateOrderOf(const QLocale& locale);

// The order of the system's regional settings.
DateOrder systemDateOrder();

}  // namespace gorvane
