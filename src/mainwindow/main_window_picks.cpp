// Pick modes, the routing of name clicks and the individual pop-up menu.
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "mainwindow/main_window.h"
#include "mainwindow/name_picking.h"
#include "mainwindow/person_popup.h"
#include "mainwindow/toolbar_panel.h"
#include "mainwindow/window_texts.h"

namespace gorvane {

namespace {

QString qt(const char* text) { return QString::fromUtf8(text); }

// The background-list sources whose line text can be parsed again by pickedId. Tree grid cells and
// ancestry labels are not in this set.
bool isListSource(NameSource source) {
    return source == NameSource::IdList || source == NameSource::AlphaList || source == NameSource::RootList ||
           source == NameSource::CompactList || source == NameSource::FindList;
}

// The pick mode a chart item of the pop-up starts.
PickMode chartModeOf(PopupItem item) {
    // Every item other than the five chart and print items maps to None, which popupCommandFor
    // reads as "not a chart item".
    switch (item) {
        case PopupItem::ShowTree: return PickMode::ShowTree;
        case PopupItem::ShowCompact: return PickMode::ShowCompact;
        case PopupItem::ShowAncestry: return PickMode::ShowAncestry;
        case PopupItem::PrintTree: return PickMode::PrintTree;
        case PopupItem::PrintCompact: return PickMode::PrintCompact;
        default: return PickMode::None;
    }
}

}  // namespace

// ---- Pick modes

void MainWindow::registerPickRoutine(PickMode mode, PickRoutine routine) { router_.add(mode, std::move(routine)); }

void MainWindow::registerPickRoutine(PickMode first, PickMode last, PickRoutine routine) {
    router_.add(first, last, std::move(routine));
}

// Cancelling first lets the previous mode's cancel hooks run with its own pickmode. The cancelled
// prompt that cancelPick writes is then overwritten by `prompt`.
void MainWindow::startPickMode(PickMode mode, const QString& prompt) {
    pressVisibleCancel();
    state_.pickmode = mode;
    setPrompt(prompt);
}

void MainWindow::pressVisibleCancel() {
    // While a print runs nothing is cancelled, and heldByPrint writes its word on the status line.
    if (!cancel_->isHidden() && !heldByPrint()) cancelPick();
}

void MainWindow::cancelPick() {
    // Saved before the reset, so each hook gets the mode that was cancelled while state_.pickmode
    // already reads None.
    const PickMode old = state_.pickmode;
    setStatus(QString());
    state_.pickmode = PickMode::None;
    // For the modes isGroupOrNone accepts, the family-group progress (step and chosen members) is
    // also cleared.
    if (!isGroupOrNone(old)) {
        setPrompt(qt(texts::kMultipleBranchCancelled));
    } else {
        state_.groupstep = 0;
        state_.groupmembers.fill(0);
        setPrompt(qt(texts::kFamilyGroupCancelled));
    }
    showPickButtons(false, false, false);
    // Hooks run last, after the buttons are hidden and the prompt is set.
    for (const auto& hook : cancelHooks_) hook(old);
}

void MainWindow::showPickButtons(bool undo, bool complete, bool cancel) {
    undo_->setVisible(undo);
    complete_->setVisible(complete);
    cancel_->setVisible(cancel);
}

QPushButton* MainWindow::pickButton(PickButton button) const {
    switch (button) {
        case PickButton::Undo: return undo_;
        case PickButton::Complete: return complete_;
        case PickButton::Cancel: return cancel_;
    }
    // Reached only for a value outside the three enumerators. pickButtonVisible dereferences the
    // result without a check.
    return nullptr;
}

bool MainWindow::pickButtonVisible(PickButton button) const { return !pickButton(button)->isHidden(); }

void MainWindow::setPickButtonHandler(PickButton button, std::function<void()> handler) {
    // Cancel takes no handler here; its command is always cancelPick.
    if (button == PickButton::Undo) undoHandler_ = std::move(handler);
    if (button == PickButton::Complete) completeHandler_ = std::move(handler);
}

void MainWindow::addCancelHook(std::function<void(PickMode oldPickmode)> hook) { cancelHooks_.push_back(std::move(hook)); }

// ---- Name clicks

void MainWindow::nameClicked(const NameClick& click) {
    if (heldByPrint()) return;  // a click would reach the print's own pick routine
    const int id = pickedId(click, state_.database, dataEnabled_);
    // 0 means the click names nobody, and then neither currentperson nor lastClick_ changes.
    if (id == 0) return;
    state_.currentperson = id;
    lastClick_ = click;
    // Stores the parsed ID, so routeClick and the pop-up items read the person without parsing
    // again.
    lastClick_.id = id;
    routeClick(lastClick_);
}

void MainWindow::routeClick(const NameClick& click) {
    if (state_.pickmode != PickMode::None) {
        // A click that completes a pick stops a pop-up still waiting from an earlier click.
        popupTimer_->stop();
        const PickMode mode = state_.pickmode;
        const int id = click.id;
        // Mode and ID are copied first, because the routine may change state_ while it runs.
        runGuarded([&] { router_.route(mode, id); }, "Processing Cancelled ");
        return;
    }
    preparePopup(click);
}

void MainWindow::nameDoubleClicked(const NameClick& click) {
    if (heldByPrint()) return;
    // The pop-up of the first click gives way to the form.
    if (popupTimer_->isActive()) {
        popupTimer_->stop();
        popup_->restore();
    }
    // Root, compact and grid lines open the form only while data commands are on.
    const bool bracketed = click.source == NameSource::RootList || click.source == NameSource::CompactList ||
                           click.source == NameSource::TreeGrid;
    const int id = pickedId(click, state_.database, dataEnabled_);
    if (id == 0 || (bracketed && !dataEnabled_)) return;
    if (individualForm_) runGuarded([&] { individualForm_(id); }, "Processing Cancelled ");
}

void MainWindow::nameEntered(const NameClick& click) {
    // Enter completes a pending pick as a click does; otherwise it opens the
    // form as a double-click does.
    if (state_.pickmode != PickMode::None) {
        // With a pick pending, Enter takes the click path, including its print hold and ID check.
        nameClicked(click);
    } else {
        nameDoubleClicked(click);
    }
}

void MainWindow::setIndividualFormRoutine(std::function<void(int id)> routine) {
    individualForm_ = std::move(routine);
}

// ---- The pop-up menu

void MainWindow::setPopupCommand(PopupItem item, std::function<void()> command) {
    // An empty command leaves the item on its built-in behaviour, because popupCommandFor skips
    // empty entries.
    popupCommands_[item] = std::move(command);
}

void MainWindow::setCompactPrintVisibleQuery(std::function<bool()> query) { compactPrintVisible_ = std::move(query); }

void MainWindow::setPopupPresenter(std::function<void(QMenu& menu)> presenter) {
    popupPresenter_ = std::move(presenter);
}

QMenu* MainWindow::popupMenu() const { return popup_->menu(); }

bool MainWindow::popupPending() const { return popupTimer_->isActive(); }

void MainWindow::flushPendingPopup() {
    if (!popupTimer_->isActive()) return;
    popupTimer_->stop();
    presentPopup();
}

void MainWindow::preparePopup(const NameClick& click) {
    // Read at each click, so the separator follows the button's visibility at that moment.
    const bool printShown = compactPrintVisible_ && compactPrintVisible_();
    popup_->prepare(state_.database, click.id, click.source, printShown);
    // Wait for a possible double-click, which opens the form instead.
    popupTimer_->start(QApplication::doubleClickInterval());
}

void MainWindow::presentPopup() {
    // restore runs whether or not the menu was shown, so the next prepare starts from the plain
    // menu.
    if (popup_->hasVisibleItems() && popupPresenter_) popupPresenter_(*popup_->menu());
    popup_->restore();
}

std::function<void()> MainWindow::popupCommandFor(PopupItem item) {
    // A command set with setPopupCommand wins. Otherwise a built-in command is made from the
    // registered routines, and an empty result makes the item do nothing.
    if (auto found = popupCommands_.find(item); found != popupCommands_.end() && found->second) return found->second;
    MainWindow* self = this;
    if (const PickMode mode = chartModeOf(item); mode != PickMode::None) {
        if (!router_.has(mode)) return {};
        return [self, mode] {
            // The chart of the clicked person, as if picked in the chart's mode.
            self->pressVisibleCancel();
            // closeDisplay sees the chart mode, so for ShowTree, ShowCompact and ShowAncestry it
            // keeps the background lists hidden.
            self->state_.pickmode = mode;
            self->closeDisplay();
            const NameClick click = self->lastClick_;
            // List lines go through nameClicked again, which re-parses the line and checks the
            // print hold. Other sources route the stored click directly; pickmode is no longer
            // None, so routeClick routes it.
            if (isListSource(click.source)) {
                self->nameClicked(click);
            } else {
                self->routeClick(click);
            }
        };
    }
    if (item == PopupItem::FindRelationship) {
        if (!router_.has(PickMode::RelationshipFirst)) return {};
        return [self] {
            // The clicked person becomes the first person at once; the
            // search then waits for the second.
            self->pressVisibleCancel();
            const NameSource source = self->lastClick_.source;
            // Only the ID-order, alphabetic and find lists close the display; root-list,
            // compact-list and chart clicks keep it.
            if (source == NameSource::IdList || source == NameSource::AlphaList || source == NameSource::FindList) {
                self->closeDisplay();
            }
            self->state_.pickmode = PickMode::RelationshipFirst;
            const int first = self->state_.currentperson;
            // With no current person, the mode stays RelationshipFirst and waits for a click.
            if (first > 0) self->router_.route(PickMode::RelationshipFirst, first);
        };
    }
    if (item == PopupItem::ShowDetails) {
        if (!individualForm_) return {};
        return [self] {
            const NameClick click = self->lastClick_;
            // List clicks take the double-click path, with its print and bracket checks. Other
            // sources open the form for currentperson directly.
            if (isListSource(click.source)) {
                self->nameDoubleClicked(click);
            } else {
                self->individualForm_(self->state_.currentperson);
            }
        };
    }
    return {};
}

void MainWindow::runPopupItem(PopupItem item) {
    if (auto command = popupCommandFor(item)) runGuarded(command, "Processing Cancelled ");
}

}  // namespace gorvane
