/*
 * Builds one person's four date parts. Dates depend on their option and on the date being present;
 * places depend on their option and on the trimmed place being non-empty.
 */
#include "charts/output/printed_dates.h"

#include "database/text.h"
#include "files/dates/gedcom_date.h"

namespace gorvane {

DateParts printedDateParts(const Individual& p, const Params& params) {
    const bool dates = params.on(slot::kShowLifeDates);
    const bool places = params.on(slot::kShowPlaces);
    const bool birth = dates && datePresent(p.birthdate);
    const bool death = dates && datePresent(p.deathdate);
    const std::string birthplace = places ? std::string(trim(p.birthplace)) : std::string();
    const std::string deathplace = places ? std::string(trim(p.deathplace)) : std::string();
    DateParts d;
    if (birth) {
        d.b1 = shownDate(p.birthdate);
        if (!birthplace.empty()) {
            // With both date and place, the dash leading to the death part follows the place, as
            // in "date (place)-"; with no place it follows the date.
            d.b2 = " (" + birthplace + ")-";
        } else {
            d.b1 += "-";
        }
    } else if (!birthplace.empty()) {
        // A place without a date carries "b " to mark it as the birth place.
        d.b2 = "(b " + birthplace + ") ";
    }
    if (death) {
        const std::string date = shownDate(p.deathdate);
        // After a birth part the dash already leads in, so the death date needs no "d ".
        d.d1 = birth ? date : "d " + date;
        if (!deathplace.empty()) d.d2 = " (" + deathplace + ")";
    } else if (!deathplace.empty()) {
        d.d2 = " (d " + deathplace + ")";
    }
    return d;
}

}  // namespace gorvane
