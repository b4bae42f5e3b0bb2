#include "files/dates/today.h"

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

}  // namespace gorvane
