// Each test ends with a new modal generation, so that an action a test left
// waiting for a dialog never acts on the next test's dialog.
#include <gtest/gtest.h>

#include "modal_helper.h"

namespace {

class DropWaitingModalActions : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { ++gorvane::test::modalGeneration; }
};

// Registered before main runs: the shared GUI test main knows nothing of it.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropWaitingModalActions);
    return true;
}();

}  // namespace
