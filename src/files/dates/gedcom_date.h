// Dates in the forms of GEDCOM 5.5.1 and in the program's own: a date is
// written to the file as GEDCOM has it ("ABT 1850", "BEF 12 MAR 1900",
// "BET 1899 AND 1905", "@#DJULIAN@ 3 SEP 1752", "INT 1850 (about then)")
// and shown in the windows and printouts in the program's form ("c 1850",
// "Bef 12 Mar 1900", "Bet 1899 and 1905", "Julian 3 Sep 1752",
// "Int 1850 (about then)"). Both forms read back, in any letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

enum class DateCalendar { Gregorian, Julian, Hebrew, French, Roman, Unknown };

// One calendar date, any of its parts missing but the year.
struct DatePoint {
    DateCalendar calendar = DateCalendar::Gregorian;
    int day = 0;    // 0: not given
    int month = 0;  // 1..12 (13 for the Hebrew and French calendars); 0: not given
    int year = 0;
    std::string dualYear;  // "51" of "1750/51"
    bool bc = false;
    bool operator==(const DatePoint&) const = default;
};

enum class DateModifier {
    Exact,        // "12 MAR 1900"
    About,        // ABT
    Calculated,   // CAL
    Estimated,    // EST
    Before,       // BEF
    After,        // AFT
    Between,      // BET .. AND ..
    From,         // FROM ..
    To,           // TO ..
    FromTo,       // FROM .. TO ..
    Interpreted,  // INT .. (phrase)
    Phrase,       // (phrase)
};

struct GedcomDate {
    DateModifier modifier = DateModifier::Exact;
    DatePoint first;
    DatePoint second;    // Between and FromTo
    std::string phrase;  // Interpreted and Phrase, without the brackets
    bool operator==(const GedcomDate&) const = default;
};

// Reads a date in GEDCOM's form or the program's; nullopt when the text is
// neither.
std::optional<GedcomDate> readGedcomDate(std::string_view text);

std::string gedcomDateText(const GedcomDate& date);  // "ABT 1850"
std::string shownDateText(const GedcomDate& date);   // "c 1850"

// A stored date as the windows and printouts show it: in the program's form
// when it reads as a date, otherwise as stored (trimmed).
std::string shownDate(std::string_view stored);

// Whether two date texts say the same date (the same text, or the same
// date in the two forms).
bool sameDate(std::string_view a, std::string_view b);

}  // namespace gorvane
