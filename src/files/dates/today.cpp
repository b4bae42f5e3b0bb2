/*
 * Each function reads the system clock, breaks it into local time with localtime_r, and builds its
 * result from the fields, adding 1900 to tm_year and 1 to the zero-based tm_mon. Each call reads
 * the clock on its own, so two calls made across midnight can give different days.
 */
#include "files/dates/today.h"

#include <cstdio>
#include <ctime>

#include "files/gedcom/gedcom_writer.h"

namespace gorvane {

std::string todayMediumDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return mediumDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

CalendarDate todayDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int currentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

GedcomStamp gedcomStampNow() {
    static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    char time[16];
    // tm_mon is 0..11, indexing kMonths directly; "31 DEC 9999" fits easily in the 32-byte buffer.
    std::snprintf(date, sizeof date, "%d %s %d", local.tm_mday, kMonths[local.tm_mon], local.tm_year + 1900);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return {date, time};
}

}  // namespace gorvane
