// The background lists and closing a display.
#include <QPushButton>

#include "files/options/options_file.h"
#include "listings/person_lists.h"
#include "mainwindow/find/find_box.h"
#include "mainwindow/list_views.h"
#include "mainwindow/work_area.h"
#include "mainwindow/main_window.h"
#include "mainwindow/window_texts.h"

namespace gorvane {

void MainWindow::buildIdOrderList() {
    auto lines = gorvane::buildIdOrderList(state_.database, state_.lists, prompter());
    if (!lines) return;
    lists_->setLines(NameSource::IdList, *lines);
    lists_->showPersonList(kIdOrderList);
    lists_->setRootListVisible(true);
    for (QWidget* widget : listBuildHides_) widget->hide();
    lists_->focusPersonList();
}

void MainWindow::buildAlphabeticList() {
    buildRootList();
    auto lines = gorvane::buildAlphabeticList(state_.database, state_.lists, prompter());
    if (!lines) return;
    lists_->setLines(NameSource::AlphaList, *lines);
    lists_->showPersonList(kAlphabeticList);
    for (QWidget* widget : listBuildHides_) widget->hide();
    lists_->focusPersonList();
}

void MainWindow::buildRootList() {
    lists_->setLines(NameSource::RootList, gorvane::buildRootList(state_.database));
    lists_->setRootListVisible(true);
}

void MainWindow::focusFind() {
    if (work_->overlayShown()) {
        // A chart on the screen: close it as close display does; a chart
        // waiting for its pick stays, and the lists come over it.
        if (!state_.printrunning) closeDisplay();
        if (work_->overlayShown()) lists_->raise();
    }
    lists_->findBox()->focusText();
}

void MainWindow::closeDisplay() {
    const PickMode mode = state_.pickmode;
    // The charts' own steps: hide or clear their widgets, close the tree,
    // hide the name labels.
    for (const auto& closer : displayClosers_) closer(mode);
    for (QPushButton* button : displayButtons_) button->hide();
    if (mode != PickMode::ShowAncestry && mode != PickMode::ShowCompact && mode != PickMode::ShowTree) restoreBackgroundLists();
    setCloseDisplayEnabled(false);
}

void MainWindow::showBackgroundLists() {
    if (!lists_->anyPersonListShown() && state_.lists.currentlist != 0) {
        lists_->showPersonList(state_.lists.currentlist);
    }
    lists_->setRootListVisible(true);
}

void MainWindow::restoreBackgroundLists() {
    showBackgroundLists();
    setPrompt(QString::fromUtf8(kDataLoadedPrompt.data(), static_cast<qsizetype>(kDataLoadedPrompt.size())));
}

}  // namespace gorvane
