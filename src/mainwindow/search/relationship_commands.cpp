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
    window.registerPickRoutine(kPickRelationshipFirst, [this](int id) { firstPick(id); });
    window.registerPickRoutine(kPickRelationshipSecond, [this](int id) { secondPick(id); });
}

void RelationshipCommands::findCommand() {
    window_.startPickMode(kPickRelationshipFirst, QString::fromUtf8(relationship_texts::kStartPrompt));
    window_.showBackgroundLists();
}

void RelationshipCommands::searchFromLast() {
    AppState& state = window_.state();
    if (!window_.dataCommandsEnabled() || state.memories.lastfirstperson <= 0) return;
    state.pickmode = kPickRelationshipFirst;
    state.currentperson = state.memories.lastfirstperson;
    firstPick(state.currentperson);
}

void RelationshipCommands::firstPick(int id) {
    AppState& state = window_.state();
    RelationshipRun run{state.database, search_, state.pickmode, state.memories.lastfirstperson, window_.prompter()};
    relationshipFirstPick(run, id);
}

void RelationshipCommands::secondPick(int id) {
    AppState& state = window_.state();
    RelationshipRun run{state.database, search_, state.pickmode, state.memories.lastfirstperson, window_.prompter()};
    relationshipSecondPick(run, id);
}

}  // namespace gorvane
