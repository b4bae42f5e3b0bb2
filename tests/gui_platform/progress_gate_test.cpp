// When a long operation shows its progress bar.
#include <gtest/gtest.h>

#include "platform/progress_gate.h"

namespace gorvane {
namespace {

// advance(done, total, ms): the first call of an operation sets its clock to zero. The bar shows
// once 500 ms have passed. A percent of -1 means nothing to redraw. A total of 0 ends the
// operation.
TEST(ProgressGate, ShowsTheBarOnlyAfterHalfASecondAndHidesItAtTheEnd) {
    ProgressGate gate;
    EXPECT_TRUE(gate.startsNext());
    ProgressStep step = gate.advance(0, 1000, 0);
    EXPECT_FALSE(step.show);
    EXPECT_EQ(step.percent, -1);
    EXPECT_FALSE(gate.startsNext());

    // At 499 ms the bar is still held back, one millisecond short of the 500 needed.
    step = gate.advance(300, 1000, 499);
    EXPECT_FALSE(step.show);

    step = gate.advance(400, 1000, 500);
    // At 500 ms the bar shows; 400 of 1000 gives 40 percent.
    EXPECT_TRUE(step.show);
    EXPECT_EQ(step.percent, 40);
    EXPECT_TRUE(gate.barShown());

    // 401 of 1000 still rounds down to 40, so the step asks for nothing.
    step = gate.advance(401, 1000, 510);  // same percentage: nothing to redraw
    EXPECT_FALSE(step.show);
    EXPECT_EQ(step.percent, -1);

    step = gate.advance(1000, 1000, 900);
    EXPECT_EQ(step.percent, 100);

    step = gate.advance(0, 0, 950);
    EXPECT_TRUE(step.hide);
    EXPECT_TRUE(gate.startsNext());
    EXPECT_FALSE(gate.barShown());
}

// The operation reaches 20 of 20 within 120 ms, so the bar never shows. Its end then has nothing
// to hide, yet the gate is ready for the next operation.
TEST(ProgressGate, AQuickOperationNeitherShowsNorHides) {
    ProgressGate gate;
    EXPECT_FALSE(gate.advance(10, 20, 0).show);
    EXPECT_FALSE(gate.advance(20, 20, 100).show);
    const ProgressStep end = gate.advance(0, 0, 120);
    EXPECT_FALSE(end.hide);
    EXPECT_TRUE(gate.startsNext());
}

TEST(ProgressGate, OutOfRangeCountsStayWithinTheBar) {
    ProgressGate gate;
    gate.advance(0, 10, 0);
    // Counts are clamped: 25 of 10 gives 100 and -5 of 10 gives 0.
    EXPECT_EQ(gate.advance(25, 10, 600).percent, 100);
    EXPECT_EQ(gate.advance(-5, 10, 700).percent, 0);
}

TEST(ProgressGate, EachOperationStartsAfresh) {
    ProgressGate gate;
    gate.advance(0, 10, 0);
    EXPECT_TRUE(gate.advance(5, 10, 800).show);
    EXPECT_TRUE(gate.advance(0, 0, 900).hide);
    // The next operation's clock starts again at 0.
    EXPECT_FALSE(gate.advance(0, 10, 0).show);
    EXPECT_TRUE(gate.advance(10, 10, 600).show);
}

}  // namespace
}  // namespace gorvane
