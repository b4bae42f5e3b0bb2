// The date normaliser on arbitrary text in both regional orders: it must end,
// answer a short text, and a date it recognised must come back unchanged
// when normalised again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/dates/date_normaliser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const gorvane::DateOrder order : {gorvane::DateOrder::DayFirst, gorvane::DateOrder::MonthFirst}) {
        const std::string result = gorvane::normaliseDate(text, order);
        // "Aft 31 Dec 9999" is the longest answer; "Not recognised" is 14.
        if (result.size() > 20) std::abort();
        if (gorvane::dateRecognised(result) && gorvane::normaliseDate(result, order) != result) std::abort();
        if (const auto date = gorvane::readDate(text, order)) {
            if (date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31) std::abort();
        }
    }
    return 0;
}
