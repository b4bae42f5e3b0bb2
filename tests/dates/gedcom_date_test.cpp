// Every date form of GEDCOM 5.5.1: what the user types, what the file is
// given and what the windows show; the file's own text reads back as the
// same date, and an ambiguous numeric date is told apart.
#include "files/dates/date_normaliser.h"
#include "files/dates/gedcom_date.h"

#include <gtest/gtest.h>

namespace gorvane {
namespace {

// One date form seen three ways: as the user typed it, as written to the GEDCOM file with
// upper-case keywords and month codes, and as shown in the program's mixed-case form.
struct Form {
    const char* typed;
    const char* file;   // written to the GEDCOM file
    const char* shown;  // shown in the windows and printouts
};

// Every row is typed in day-first order. A Gregorian escape is dropped from the file text, since
// Gregorian is GEDCOM's default calendar, while the other calendar escapes are kept.
const Form kForms[] = {
    // plain dates
    {"12 MAR 1900", "12 MAR 1900", "12 Mar 1900"},
    {"12 March 1900", "12 MAR 1900", "12 Mar 1900"},
    {"MAR 1900", "MAR 1900", "Mar 1900"},
    {"1900", "1900", "1900"},
    {"800", "800", "800"},
    // approximated
    {"ABT 1850", "ABT 1850", "c 1850"},
    {"abt 1850", "ABT 1850", "c 1850"},
    {"c 1850", "ABT 1850", "c 1850"},
    {"circa 1850", "ABT 1850", "c 1850"},
    {"CAL 1850", "CAL 1850", "Cal 1850"},
    {"EST 3 MAR 1850", "EST 3 MAR 1850", "Est 3 Mar 1850"},
    {"2ND QTR 1850", "ABT APR 1850", "c Apr 1850"},
    {"186X", "ABT 1865", "c 1865"},
    // ranges
    {"BEF 12 MAR 1900", "BEF 12 MAR 1900", "Bef 12 Mar 1900"},
    {"Bef 12 Mar 1900", "BEF 12 MAR 1900", "Bef 12 Mar 1900"},
    {"before 1900", "BEF 1900", "Bef 1900"},
    {"AFT 1900", "AFT 1900", "Aft 1900"},
    {"BET 1899 AND 1905", "BET 1899 AND 1905", "Bet 1899 and 1905"},
    {"Bet 1899 and 1905", "BET 1899 AND 1905", "Bet 1899 and 1905"},
    {"between 1899 and 12.3.1905", "BET 1899 AND 12 MAR 1905", "Bet 1899 and 12 Mar 1905"},
    // periods
    {"FROM 1850 TO 1860", "FROM 1850 TO 1860", "From 1850 to 1860"},
    {"FROM MAR 1850", "FROM MAR 1850", "From Mar 1850"},
    {"TO 1860", "TO 1860", "To 1860"},
    {"from 3/1850 to 1855", "FROM MAR 1850 TO 1855", "From Mar 1850 to 1855"},
    // interpreted dates and phrases
    {"INT 1850 (about the time of the flood)", "INT 1850 (about the time of the flood)",
     "Int 1850 (about the time of the flood)"},
    {"(during the war)", "(during the war)", "(during the war)"},
    // dual years and B.C.
    {"1750/51", "1750/51", "1750/51"},
    {"11 FEB 1731/32", "11 FEB 1731/32", "11 Feb 1731/32"},
    {"44 B.C.", "44 B.C.", "44 BC"},
    {"ABT 500 BC", "ABT 500 B.C.", "c 500 BC"},
    // calendars
    {"@#DJULIAN@ 3 SEP 1752", "@#DJULIAN@ 3 SEP 1752", "Julian 3 Sep 1752"},
    {"Julian 3 Sep 1752", "@#DJULIAN@ 3 SEP 1752", "Julian 3 Sep 1752"},
    {"@#DGREGORIAN@ 14 SEP 1752", "14 SEP 1752", "14 Sep 1752"},
    {"@#DHEBREW@ 15 NSN 5600", "@#DHEBREW@ 15 NSN 5600", "Hebrew 15 Nsn 5600"},
    {"@#DFRENCH R@ 1 VEND 2", "@#DFRENCH R@ 1 VEND 2", "French 1 Vend 2"},
    {"BEF @#DJULIAN@ 1700", "BEF @#DJULIAN@ 1700", "Bef Julian 1700"},
    {"BET @#DJULIAN@ 1700 AND @#DGREGORIAN@ 1760", "BET @#DJULIAN@ 1700 AND 1760", "Bet Julian 1700 and 1760"},
};

// Names a failing row by its typed text.
void PrintTo(const Form& f, std::ostream* out) { *out << '"' << f.typed << '"'; }

class DateForms : public testing::TestWithParam<Form> {};

// Each row checks three conversions: typed text to file text, typed text to shown text, and file
// text to shown text. The shown form must therefore come out the same from either source.
TEST_P(DateForms, TypedIsWrittenInGedcomFormAndShownInTheProgramsForm) {
    const Form& f = GetParam();
    EXPECT_EQ(normaliseDateForFile(f.typed, DateOrder::DayFirst), f.file);
    EXPECT_EQ(normaliseDate(f.typed, DateOrder::DayFirst), f.shown);
    EXPECT_EQ(shownDate(f.file), f.shown);
}

// The file and shown texts are read back in month-first order, so any text whose reading depended
// on the day-first order would fail here. sameDate must also treat the two texts as one date.
TEST_P(DateForms, BothFormsReadBackAsTheSameDate) {
    const Form& f = GetParam();
    EXPECT_EQ(normaliseDateForFile(f.file, DateOrder::MonthFirst), f.file);
    EXPECT_EQ(normaliseDateForFile(f.shown, DateOrder::MonthFirst), f.file);
    EXPECT_TRUE(sameDate(f.file, f.shown));
}

INSTANTIATE_TEST_SUITE_P(Table, DateForms, testing::ValuesIn(kForms));

// shownDate gives text it cannot read back trimmed but otherwise as stored. This includes an
// unfinished range, stacked qualifiers and an INT with no phrase. For the file, such text becomes
// "Not recognised", while "unknown" becomes "?".
TEST(DateForms, TextThatIsNoDateIsShownAsStored) {
    EXPECT_EQ(shownDate("  sometime  "), "sometime");
    EXPECT_EQ(shownDate("31 FEB 1900"), "31 FEB 1900");
    EXPECT_EQ(shownDate("BET 1899"), "BET 1899");
    EXPECT_EQ(shownDate("ABT BEF 1850"), "ABT BEF 1850");
    EXPECT_EQ(shownDate("INT 1850"), "INT 1850");
    EXPECT_EQ(shownDate(""), "");
    EXPECT_FALSE(sameDate("1850", "1851"));
    EXPECT_EQ(normaliseDateForFile("sometime", DateOrder::DayFirst), "Not recognised");
    EXPECT_EQ(normaliseDateForFile("unknown", DateOrder::DayFirst), "?");
}

// A numeric date is ambiguous only when both readings are valid and differ: 13/03 has one reading,
// and 03/03 is the same either way. A qualifier in front is looked past, and a named month or a
// month-year is never ambiguous. The last two checks show the same text written differently under
// each order.
TEST(DateForms, NumericDatesThatReadBothWaysAreAmbiguous) {
    EXPECT_TRUE(ambiguousDayMonth("12/03/1875"));
    EXPECT_TRUE(ambiguousDayMonth("3.12.1875"));
    EXPECT_TRUE(ambiguousDayMonth("ABT 3-4-1875"));
    EXPECT_FALSE(ambiguousDayMonth("13/03/1875"));  // only one way round
    EXPECT_FALSE(ambiguousDayMonth("03/03/1875"));  // the same either way
    EXPECT_FALSE(ambiguousDayMonth("12 MAR 1875"));
    EXPECT_FALSE(ambiguousDayMonth("3/1875"));
    EXPECT_EQ(normaliseDateForFile("12/03/1875", DateOrder::DayFirst), "12 MAR 1875");
    EXPECT_EQ(normaliseDateForFile("12/03/1875", DateOrder::MonthFirst), "3 DEC 1875");
}

}  // namespace
}  // namespace gorvane
