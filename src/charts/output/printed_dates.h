// The dates text of a printed chart entry, in its four parts: b1 the birth
// date, b2 the birth place, d1 the death date, d2 the death place. Dates are
// shown by option 17, places by option 19; a part not shown is empty. The
// traditional tree prints the parts on up to two lines, the compact chart on
// one.
#pragma once

#include <string>

#include "database/tables.h"
#include "files/options/params.h"

namespace gorvane {

struct DateParts {
    std::string b1, b2, d1, d2;
    bool empty() const { return b1.empty() && b2.empty() && d1.empty() && d2.empty(); }
    std::string all() const { return b1 + b2 + d1 + d2; }
};

DateParts printedDateParts(const Individual& person, const Params& params);

}  // namespace gorvane
