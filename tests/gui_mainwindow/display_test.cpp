// Closing a chart display: the charts' own steps, their buttons, the lists
// and the prompt line.
#include <QListWidget>
#include <QPushButton>

#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// A chart is simulated by a work widget, a Close Tree panel button and a closer callback. Closing
// must call the callback once with pick code 0 and hide both the chart and its button. It must
// also bring back the alphabetic and root lists, restore the loaded prompt and disable the close
// command.
TEST(CloseDisplay, PutsTheBackgroundListsBack) {
    WindowHarness h;
    h.open(smallFamily());
    auto* grid = new QListWidget;
    h.window->addWorkWidget(grid);
    QPushButton* closeTree =
        h.window->addPanelButton("Close Tree", "Hide traditional family tree and show background list");
    std::vector<int> closedWith;
    h.window->addDisplayCloser([&closedWith, grid](PickMode mode) {
        closedWith.push_back(pickCode(mode));
        grid->hide();
    });
    h.window->showWorkWidget(grid);
    closeTree->show();
    h.window->lists().hidePersonLists();
    h.window->setCloseDisplayEnabled(true);

    h.trigger(MenuPlace::CloseTreeDisplay);

    EXPECT_EQ(closedWith, std::vector<int>{0});
    EXPECT_TRUE(grid->isHidden());
    EXPECT_TRUE(closeTree->isHidden());
    EXPECT_TRUE(h.window->lists().alphaListShown());  // the list built last
    EXPECT_TRUE(h.window->lists().rootListShown());
    EXPECT_EQ(h.promptLine(), "Data now loaded ... Click on an individual or ... select from the menu or toolbar");
    EXPECT_FALSE(h.action(MenuPlace::CloseTreeDisplay)->isEnabled());
}

// This is checked for each of the three chart pick modes. Closing while the mode still waits for a
// name keeps that mode's prompt and leaves the person lists hidden.
TEST(CloseDisplay, AChartWaitingForANameKeepsItsPrompt) {
    for (PickMode mode : {PickMode::ShowAncestry, PickMode::ShowCompact, PickMode::ShowTree}) {
        WindowHarness h;
        h.open(smallFamily());
        h.window->startPickMode(mode, "waiting for a name");
        h.window->lists().hidePersonLists();
        h.window->closeDisplay();
        EXPECT_EQ(h.promptLine(), "waiting for a name") << pickCode(mode);
        EXPECT_FALSE(h.window->lists().anyPersonListShown()) << pickCode(mode);
    }
}

// When the mouse enters a button made by addPanelButton, its second argument appears on the status
// line.
TEST(CloseDisplay, PanelButtonsShowTheirStatusText) {
    WindowHarness h;
    QPushButton* print = h.window->addPanelButton("Print Tree", "Print traditional family tree on selected printer");
    print->show();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(print, &enter);
    EXPECT_EQ(h.statusLine(), "Print traditional family tree on selected printer");
}

}  // namespace
}  // namespace gorvane::test
