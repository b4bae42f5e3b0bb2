/*
 * Tests readDateDetail, which takes date text and a regional order and gives a CalendarDate
 * together with whether the text named a day. It also tests the three formatters that write a
 * CalendarDate back as text. The parameterised suite runs each table row on its own, and a row
 * that expects nullopt must be refused.
 */
#include "files/dates/date_reader.h"

#include <gtest/gtest.h>

namespace gorvane {
namespace {

// One row holds the text, the order used for purely numeric forms, the expected date (nullopt for
// a refusal) and whether the day came from the text.
struct ReaderCase {
    const char* text;
    DateOrder order;
    std::optional<CalendarDate> expected;
    // This is false when only a month and year were given, and the date then holds day 1: "Jan
    // 1900" reads as 1900-01-01.
    bool dayGiven;
};

// Short names keep each table row on one line.
constexpr auto D = DateOrder::DayFirst;
constexpr auto M = DateOrder::MonthFirst;

// "3/4/1900" reads as 3 April day first and as 4 March month first, while the year-first
// "1900-04-03" reads the same under both orders. In these rows a year of three or four digits is
// taken, and a year of two or five digits is refused.
const ReaderCase kReaderCases[] = {
    {"12 Jan 1900", D, CalendarDate{1900, 1, 12}, true},
    {"12 JANUARY 1900", M, CalendarDate{1900, 1, 12}, true},
    {"12-jan-1900", D, CalendarDate{1900, 1, 12}, true},
    {"12/Jan/1900", D, CalendarDate{1900, 1, 12}, true},
    {"Jan 12 1900", D, CalendarDate{1900, 1, 12}, true},
    {"January 12, 1900", M, CalendarDate{1900, 1, 12}, true},
    {"Jan 1900", D, CalendarDate{1900, 1, 1}, false},
    {"september 1900", D, CalendarDate{1900, 9, 1}, false},
    {"Sept 1900", D, CalendarDate{1900, 9, 1}, false},
    {"1/1900", D, CalendarDate{1900, 1, 1}, false},
    {"3/4/1900", D, CalendarDate{1900, 4, 3}, true},
    {"3/4/1900", M, CalendarDate{1900, 3, 4}, true},
    {"03-04-1900", D, CalendarDate{1900, 4, 3}, true},
    {"3 4 1900", M, CalendarDate{1900, 3, 4}, true},
    {"1900-04-03", D, CalendarDate{1900, 4, 3}, true},
    {"1900-04-03", M, CalendarDate{1900, 4, 3}, true},
    {"29 Feb 1904", D, CalendarDate{1904, 2, 29}, true},
    {"15 Mar 850", D, CalendarDate{850, 3, 15}, true},
    // not dates
    {"1900", D, std::nullopt, false},
    {"", D, std::nullopt, false},
    {"12 Jan", D, std::nullopt, false},
    {"Jan 12", D, std::nullopt, false},
    {"12 Jan 99", D, std::nullopt, false},
    {"12/3/05", M, std::nullopt, false},
    {"29 Feb 1900", D, std::nullopt, false},
    {"31 Apr 1900", D, std::nullopt, false},
    {"0 Jan 1900", D, std::nullopt, false},
    {"13/1/1900", M, std::nullopt, false},
    {"12th Jan 1900", D, std::nullopt, false},
    {"12 Janu 1900", D, std::nullopt, false},
    {"12 Jan 1900 extra", D, std::nullopt, false},
    {"12 Jan 19000", D, std::nullopt, false},
    {"12 Jan 1900?", D, std::nullopt, false},
    {"1 2 3 1900", D, std::nullopt, false},
    {"Jan Feb 1900", D, std::nullopt, false},
    {"12 \xC3\xA9 1900", D, std::nullopt, false},
};

// gtest calls this to name a failing row. It adds the order because the same text appears under
// both orders.
void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << '"' << c.text << '"' << (c.order == DateOrder::DayFirst ? " day first" : " month first");
}

class ReadDate : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReadDate, Reads) {
    const ReaderCase& c = GetParam();
    const auto reading = readDateDetail(c.text, c.order);
    // ASSERT ends the row when only one side holds a date, so the dereferences below run only when
    // both do.
    ASSERT_EQ(reading.has_value(), c.expected.has_value()) << "text \"" << c.text << "\"";
    if (!reading) return;
    EXPECT_EQ(reading->date, *c.expected) << "text \"" << c.text << "\"";
    EXPECT_EQ(reading->dayGiven, c.dayGiven) << "text \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, ReadDate, testing::ValuesIn(kReaderCases));

TEST(FormatDate, WritesTheThreeForms) {
    const CalendarDate date{1995, 3, 2};
    EXPECT_EQ(formatDayMonthYear(date), "2 Mar 1995");
    EXPECT_EQ(formatMonthYear(date), "Mar 1995");
    EXPECT_EQ(formatYear(date), "1995");
    // The day is written without a leading zero, as "2 Mar 1995" shows.
    EXPECT_EQ(formatDayMonthYear(CalendarDate{1900, 12, 31}), "31 Dec 1900");
}

}  // namespace
}  // namespace gorvane
