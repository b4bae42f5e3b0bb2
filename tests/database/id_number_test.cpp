// ID numbers typed as text: integers in 1..32767 only.
#include "database/id_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gorvane {
namespace {

// Each case pairs a text with the expected result, and nullopt means the text is refused. The
// refused cases cover zero, one past 32767, numbers far past any integer width, either sign,
// trailing letters, an exponent, a decimal point and blank text.
TEST(IdNumber, OnlyWholeNumbersInTheSixteenBitRangeAreIds) {
    struct Case {
        const char* text;
        std::optional<int> id;
    };
    // Surrounding blanks and leading zeros are accepted, as " 42 " and "007" show.
    for (const Case& c : {Case{"1", 1}, Case{"32767", 32767}, Case{" 42 ", 42}, Case{"007", 7},
                          Case{"0", std::nullopt}, Case{"32768", std::nullopt}, Case{"99999999999", std::nullopt},
                          Case{"99999999999999999999999999", std::nullopt}, Case{"-5", std::nullopt},
                          Case{"+5", std::nullopt}, Case{"12abc", std::nullopt}, Case{"1e3", std::nullopt},
                          Case{"3.5", std::nullopt}, Case{"", std::nullopt}, Case{"  ", std::nullopt}}) {
        // The input is streamed in quotes so that a failing blank or padded text stays visible.
        EXPECT_EQ(parseIdNumber(c.text), c.id) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace gorvane
