/*
 * Wires the all-relationships search into the window: a menu item, a toolbar icon, a pop-up item
 * and two pick routines. A search takes two picks. firstPick stores the first person and moves
 * pickmode on to the second pick. The window's router then sends the next name click to
 * secondPick, which runs the core search and fills a dialog that is made once and reused. first_
 * and state.memories.lastfirstperson carry the first person between the picks and across searches.
 */
#include "mainwindow/search/all_relationships_commands.h"

#include <QKeySequence>

#include "database/family_links.h"
#include "mainwindow/main_window.h"
#include "mainwindow/search/all_relationships_dialog.h"
#include "search/all_relationships/all_relationships.h"
#include "search/all_relationships/all_relationships_texts.h"
#include "search/relationship/relationship_texts.h"

namespace gorvane {

namespace texts = all_relationships_texts;

AllRelationshipsCommands::AllRelationshipsCommands(MainWindow& window) : QObject(&window), window_(window) {
    window.addMenuItem(MenuPlace::FindAllRelationships, QString::fromUtf8(texts::kMenuCaption),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), [this] { findCommand(); });
    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton) { findCommand(); };
    icon.doubleClick = [this] { searchFromLast(); };
    window.setToolHandlers(ToolIcon::AllRelationships, icon);
    window.registerPickRoutine(PickMode::AllRelationshipsFirst, [this](int id) { firstPick(id); });
    window.registerPickRoutine(PickMode::AllRelationshipsSecond, [this](int id) { secondPick(id); });
    window.setPopupCommand(PopupItem::FindAllRelationships, [this] { fromPopup(); });
}

void AllRelationshipsCommands::findCommand() {
    window_.startPickMode(PickMode::AllRelationshipsFirst, QString::fromUtf8(texts::kStartPrompt));
    window_.showBackgroundLists();
}

void AllRelationshipsCommands::searchFromLast() {
    AppState& state = window_.state();
    // Does nothing while data commands are off or before any first person has been remembered.
    if (!window_.dataCommandsEnabled() || state.memories.lastfirstperson <= 0) return;
    state.pickmode = PickMode::AllRelationshipsFirst;
    state.currentperson = state.memories.lastfirstperson;
    // Calls firstPick directly, so the search goes straight to waiting for the second person.
    firstPick(state.currentperson);
}

// The clicked person becomes the first at once; the search waits for the second.
void AllRelationshipsCommands::fromPopup() {
    window_.pressVisibleCancel();
    const NameSource source = window_.lastClick().source;
    // Only clicks from the ID, alphabetic or find lists close the display; clicks from other
    // sources leave it open.
    if (source == NameSource::IdList || source == NameSource::AlphaList || source == NameSource::FindList) {
        window_.closeDisplay();
    }
    window_.state().pickmode = PickMode::AllRelationshipsFirst;
    firstPick(window_.state().currentperson);
}

void AllRelationshipsCommands::firstPick(int id) {
    // An id of 0 or below is ignored, and the mode stays at the first pick.
    if (id <= 0) return;
    AppState& state = window_.state();
    first_ = id;
    state.memories.lastfirstperson = id;
    state.pickmode = PickMode::AllRelationshipsSecond;
    window_.prompter().prompt(texts::secondPickPrompt(nameOf(state.database, id)));
}

void AllRelationshipsCommands::secondPick(int id) {
    AppState& state = window_.state();
    Prompter& prompter = window_.prompter();
    // An id of 0 or below keeps the second_ of the previous search. pickmode is cleared before the
    // duplicate check, so a repeated person also ends the pick.
    if (id > 0) second_ = id;
    state.pickmode = PickMode::None;
    // Picking the same person twice shows a warning and a cancelled prompt, and no search is run.
    if (first_ == second_) {
        prompter.message(relationship_texts::kDuplicateText, relationship_texts::kDuplicateCaption,
                         MessageIcon::Exclamation);
        prompter.prompt(relationship_texts::kCancelledPrompt);
        return;
    }
    const Database& db = state.database;
    prompter.prompt("... all relationships between " + nameOf(db, first_) + " and " + nameOf(db, second_));
    // The busy state covers only the core call.
    prompter.busy(true);
    const AllRelationships answer = findAllRelationships(db, *parentFamiliesOfFile(db), first_, second_);
    prompter.busy(false);
    // The dialog is parented to the window and created on the first answer, then reused.
    if (dialog_ == nullptr) dialog_ = new AllRelationshipsDialog(&window_);
    dialog_->showAnswer(db, first_, second_, answer);
    prompter.prompt(relationship_texts::kCompletePrompt);
}

}  // namespace gorvane
