// The platform layer's tests run inside a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "modal_helper.h"

namespace {

class DropWaitingModalActions : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { ++gorvane::test::modalGeneration; }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropWaitingModalActions);
    return RUN_ALL_TESTS();
}
