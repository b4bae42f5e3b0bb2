#include "files/dates/date_normaliser.h"

#include <gtest/gtest.h>

namespace gorvane {
namespace {

struct Case {
    const char* input;
    const char* dayFirst;    // with the regional order day first
    const char* monthFirst;  // with the regional order month first
};

// Every form the save must produce, in both regional orders.
const Case kCases[] = {
    {"12 JAN 1900", "12 Jan 1900", "12 Jan 1900"},
    {"12.1.1900", "12 Jan 1900", "1 Dec 1900"},
    {"1.12.1900", "1 Dec 1900", "12 Jan 1900"},
    {"JAN 1900", "Jan 1900", "Jan 1900"},
    {"1 JAN 1900", "1 Jan 1900", "1 Jan 1900"},
    {"1900", "1900", "1900"},
    {"ABT 1850", "c 1850", "c 1850"},
    {"C 1850", "c 1850", "c 1850"},
    {"BEF 12 MAR 1900", "Bef 12 Mar 1900", "Bef 12 Mar 1900"},
    {"AFTER 1900", "Aft 1900", "Aft 1900"},
    {"12TH MARCH 1900", "12 Mar 1900", "12 Mar 1900"},
    {"2ND QTR 1850", "c Apr 1850", "c Apr 1850"},
    {"2Q/1850", "c Apr 1850", "c Apr 1850"},
    {"186X", "c 1865", "c 1865"},
    {"1850?", "c 1850", "c 1850"},
    {"1750/51", "1750/51", "1750/51"},  // a dual year is a GEDCOM year
    {"?", "?", "?"},
    {"UNKNOWN", "?", "?"},
    {"unknown", "?", "?"},
    {"Unknown", "?", "?"},
    {"unk.", "?", "?"},
    {"UNK", "?", "?"},
    {"1ST AUGUST 1900", "Not recognised", "Not recognised"},
    {"ABT BEF 1850", "Not recognised", "Not recognised"},
    {"sometime", "Not recognised", "Not recognised"},
    // the reader's own forms
    {"12 January 1900", "12 Jan 1900", "12 Jan 1900"},
    {"12-Jan-1900", "12 Jan 1900", "12 Jan 1900"},
    {"Jan 12 1900", "12 Jan 1900", "12 Jan 1900"},
    {"January 12, 1900", "12 Jan 1900", "12 Jan 1900"},
    {"12 jan 1900", "12 Jan 1900", "12 Jan 1900"},
    {"12/1/1900", "12 Jan 1900", "1 Dec 1900"},
    {"12-1-1900", "12 Jan 1900", "1 Dec 1900"},
    {"12 1 1900", "12 Jan 1900", "1 Dec 1900"},
    {"  3 sep 1901  ", "3 Sep 1901", "3 Sep 1901"},
    // the other qualifiers
    {"CIRCA 1850", "c 1850", "c 1850"},
    {"circ. 1850", "c 1850", "c 1850"},
    {"Bef. 1850", "Bef 1850", "Bef 1850"},
    {"pre 1850", "Bef 1850", "Bef 1850"},
    {"Aft. 3 Mar 1850", "Aft 3 Mar 1850", "Aft 3 Mar 1850"},
    // tidying removes "ST" and "ND" before the keywords are tried, so these
    // two keywords never match: the user is asked instead
    {"POST 1850", "Not recognised", "Not recognised"},
    {"AROUND 1850", "Not recognised", "Not recognised"},
    {"ABOUT JUNE 1850", "c Jun 1850", "c Jun 1850"},
    {"1QTR 1850", "c Jan 1850", "c Jan 1850"},
    {"3 QTR 1850", "c Jul 1850", "c Jul 1850"},
    {"4 Q 1850", "c Oct 1850", "c Oct 1850"},
    {"4Q/1850", "c Oct 1850", "c Oct 1850"},
    {"C/1850", "c 1850", "c 1850"},
    {"? 1850", "c 1850", "c 1850"},
    {"BEF 1850?", "Bef 1850", "Bef 1850"},
    {"3RD MAY 1850", "3 May 1850", "3 May 1850"},
    {"21st jun 1850", "21 Jun 1850", "21 Jun 1850"},
    {"MAR 1850", "Mar 1850", "Mar 1850"},
    {"3/1850", "Mar 1850", "Mar 1850"},
    {"1 JAN 1850/51", "1 Jan 1850/51", "1 Jan 1850/51"},
    {"1 JAN 1850/5", "c 1 Jan 1850", "c 1 Jan 1850"},  // not a dual year: cut at the "/"
    // a day 1 the text gives is kept, however it is written
    {"JAN 1 1900", "1 Jan 1900", "1 Jan 1900"},
    {"1-Jan-1900", "1 Jan 1900", "1 Jan 1900"},
    {"01/01/1900", "1 Jan 1900", "1 Jan 1900"},
    {"January 1, 1900", "1 Jan 1900", "1 Jan 1900"},
    // a quarter names the month itself: a second month is not taken
    {"2 QTR MAR 1850", "Not recognised", "Not recognised"},
    {"4Q/1-1002", "Not recognised", "Not recognised"},
    {"1QTR 1 JAN 1850", "Not recognised", "Not recognised"},
    // not dates
    {"31 FEB 1900", "Not recognised", "Not recognised"},
    {"29 FEB 1900", "Not recognised", "Not recognised"},
    {"29 FEB 2000", "29 Feb 2000", "29 Feb 2000"},
    {"13/13/1900", "Not recognised", "Not recognised"},
    {"25/12/1900", "25 Dec 1900", "Not recognised"},
    {"12/3/05", "Not recognised", "Not recognised"},
    {"18XX", "Not recognised", "Not recognised"},
    {"", "Not recognised", "Not recognised"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << '"' << c.input << '"'; }

class NormaliseDate : public testing::TestWithParam<Case> {};

TEST_P(NormaliseDate, DayFirst) {
    EXPECT_EQ(normaliseDate(GetParam().input, DateOrder::DayFirst), GetParam().dayFirst)
        << "input \"" << GetParam().input << "\"";
}

TEST_P(NormaliseDate, MonthFirst) {
    EXPECT_EQ(normaliseDate(GetParam().input, DateOrder::MonthFirst), GetParam().monthFirst)
        << "input \"" << GetParam().input << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, NormaliseDate, testing::ValuesIn(kCases));

TEST(NormaliseDate, OutputIsStableWhenNormalisedAgain) {
    // A saved file is read and saved again: the second save must not change a date.
    for (const Case& c : kCases) {
        for (const DateOrder order : {DateOrder::DayFirst, DateOrder::MonthFirst}) {
            const std::string once = normaliseDate(c.input, order);
            if (!dateRecognised(once)) continue;
            EXPECT_EQ(normaliseDate(once, order), once) << "input \"" << c.input << "\"";
        }
    }
}

TEST(NormaliseDate, RecognisedTells) {
    EXPECT_FALSE(dateRecognised(normaliseDate("sometime", DateOrder::DayFirst)));
    EXPECT_TRUE(dateRecognised(normaliseDate("?", DateOrder::DayFirst)));
    EXPECT_TRUE(dateRecognised(normaliseDate("1900", DateOrder::DayFirst)));
}

}  // namespace
}  // namespace gorvane
