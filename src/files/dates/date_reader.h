// Our own calendar-date reader: text to a date, and the date written in the
// forms the saved GEDCOM file uses. It accepts
//   day month year      "12 Jan 1900", "12 January 1900", "12-Jan-1900", "12/jan/1900"
//   month day year      "Jan 12 1900", "January 12, 1900"
//   month year          "Jan 1900", "1/1900" (day 1)
//   all-numeric         "12/1/1900", "12-1-1900", "12 1 1900", read day first or
//                       month first as the user's regional setting says
//   year first          "1900-01-12"
// with English month names or three-letter abbreviations in any case; spaces,
// "/", "-" and "," separate the parts. A year has three or four digits: no
// century is guessed for a two-digit year, so "12/3/05" is not a date (in a
// family file 05 may as well be 1805 as 2005). A bare year is not a date, and
// neither is a day the month does not have; numbers that would only make a
// date with day and month swapped are not read the other way round.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

// The system's regional date order for all-numeric dates. The application
// reads it from the locale; the core takes it as a parameter.
enum class DateOrder { DayFirst, MonthFirst };

struct CalendarDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    bool operator==(const CalendarDate&) const = default;
};

struct DateReading {
    CalendarDate date;
    bool dayGiven = true;  // false when the text named only month and year (day 1)
};

std::optional<DateReading> readDateDetail(std::string_view text, DateOrder order);
std::optional<CalendarDate> readDate(std::string_view text, DateOrder order);

// "Jan" .. "Dec" for 1..12.
std::string_view monthAbbreviation(int month);

std::string formatDayMonthYear(const CalendarDate& date);  // "d MMM yyyy": "2 Mar 1995"
std::string formatMonthYear(const CalendarDate& date);     // "MMM yyyy":   "Mar 1995"
std::string formatYear(const CalendarDate& date);          // "yyyy":       "1995"

}  // namespace gorvane
