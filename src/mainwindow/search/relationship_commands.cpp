/*
 * Wires the relationship finder into the window through the same two-pick flow as the
 * all-relationships search. The difference is that both people are kept in search_, the core's
 * RelationshipSearch, which lasts between searches. secondPick hands search_ and the prompter to
 * findRelationship and then shows the answer through the prompter.
 */
#include "mainwindow/search/relationship_commands.h"

#include <QKeySequence>

#include "mainwindow/main_window.h"
#include "search/relationship/relationship_texts.h"

namespace gorvane {

RelationshipCommands::RelationshipCommands(MainWindow& window) : QObject(&window), window_(window) {
    window.addMenuItem(MenuPlace::FindRelationship, QStringLiteral("Find &Relationship between ..."),
                       QKeySequence(Qt::CTRL | Qt::Key_R), [this] { findCommand(); });
    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton) { findCommand(); };
    icon.doubleClick = [this] { searchFromLast(); };
    window.setToolHandlers(ToolIcon::Relationship, icon);
    window.registerPickRoutine(PickMode::RelationshipFirst, [this](int id) { firstPick(id); });
    window.registerPickRoutine(PickMode::RelationshipSecond, [this](int id) { secondPick(id); });
}

void RelationshipCommands::findCommand() {
    window_.startPickMode(PickMode::RelationshipFirst, QString::fromUtf8(relationship_texts::kStartPrompt));
    window_.showBackgroundLists();
}

void RelationshipCommands::searchFromLast() {
    AppState& state = window_.state();
    // Does nothing while data commands are off or before any first person has been remembered.
    if (!window_.dataCommandsEnabled() || state.memories.lastfirstperson <= 0) return;
    state.pickmode = PickMode::RelationshipFirst;
    state.currentperson = state.memories.lastfirstperson;
    // Calls firstPick directly, so the search goes straight to waiting for the second person.
    firstPick(state.currentperson);
}

void RelationshipCommands::firstPick(int id) {
    // An id of 0 or below is ignored, and the mode stays at the first pick.
    if (id <= 0) return;
    AppState& state = window_.state();
    state.pickmode = PickMode::RelationshipSecond;
    search_.firstperson = id;
    state.memories.lastfirstperson = id;
    window_.prompter().prompt(relationshipFirstPickPrompt(state.database, id));
}

void RelationshipCommands::secondPick(int id) {
    AppState& state = window_.state();
    // An id of 0 or below keeps the second person of the previous search.
    if (id > 0) search_.secondperson = id;
    const RelationshipAnswer answer = findRelationship(state.database, search_, window_.prompter());
    // pickmode is cleared only after the search returns.
    state.pickmode = PickMode::None;
    showRelationshipAnswer(answer, window_.prompter());
}

}  // namespace gorvane
