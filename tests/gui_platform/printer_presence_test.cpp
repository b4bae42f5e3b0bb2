// The printers are first asked for when the window is on the screen.
#include <gtest/gtest.h>

#include "platform/printer_presence.h"

namespace gorvane {
namespace {

// Before settle, available() answers true without asking the probe. settle() asks once, and
// returns true only when an earlier true answer turned out wrong (asked early, with no printer).
TEST(PrinterPresence, AnswersAPrinterUntilSettledThenAsksEveryTime) {
    struct Case {
        bool printer;
        bool askedEarly;
        bool wrongBefore;
    };
    for (const Case c : {Case{true, true, false}, Case{false, true, true}, Case{false, false, false},
                         Case{true, false, false}}) {
        int asks = 0;
        PrinterPresence printers([&] {
            ++asks;
            return c.printer;
        });
        if (c.askedEarly) {
            EXPECT_TRUE(printers.available());
        }
        // The early available() call must not have run the probe.
        EXPECT_EQ(asks, 0);
        EXPECT_FALSE(printers.settled());
        EXPECT_EQ(printers.settle(), c.wrongBefore);
        EXPECT_EQ(asks, 1);
        EXPECT_TRUE(printers.settled());
        // A second settle() neither asks nor reports a wrong answer.
        EXPECT_FALSE(printers.settle());  // once
        EXPECT_EQ(printers.available(), c.printer);
        EXPECT_EQ(printers.available(), c.printer);
        // After settling, every available() call asks the probe again: one ask from settle plus
        // two here makes 3.
        EXPECT_EQ(asks, 3);
    }
}

}  // namespace
}  // namespace gorvane
