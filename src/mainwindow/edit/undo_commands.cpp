/*
 * Binds the Edit menu's undo and redo items and their toolbar icons to the edit history. It keeps
 * their texts and enabled states in step through the history's step callback and passes each step
 * on to one listener. After an undo or a redo, showTablesAsTheyAre rebuilds the lists, refreshes
 * the display, and shows the open forms again or hides them.
 */
#include "mainwindow/edit/undo_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "entry/family/family_form.h"
#include "entry/individual/individual_form.h"
#include "files/commands/open_command.h"
#include "listings/person_lists.h"
#include "mainwindow/entry/entry_commands.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/settings/display_refresh.h"

namespace gorvane {

namespace {

// Gives the verb alone when the history names no step; with the name "Edit name", "&Undo" becomes
// "&Undo Edit name".
QString itemText(const char* verb, const std::string& name) {
    QString text = QString::fromUtf8(verb);
    if (!name.empty()) text += QLatin1Char(' ') + QString::fromStdString(name);
    return text;
}

}  // namespace

UndoCommands::UndoCommands(MainWindow& window, EntryCommands& entry, DisplayRefresh& refresh)
    : QObject(&window), window_(window), entry_(entry), refresh_(refresh) {
    QMenu* menu = window.menu(WindowMenu::Edit);
    undo_ = menu->addAction(QStringLiteral("&Undo"), this, [this] { undo(); });
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = menu->addAction(QStringLiteral("&Redo"), this, [this] { redo(); });
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    window.setToolHandlers(ToolIcon::Undo, {[this](Qt::MouseButton) { undo(); }, {}});
    window.setToolHandlers(ToolIcon::Redo, {[this](Qt::MouseButton) { redo(); }, {}});
    // Assigning onStep replaces any earlier callback, so other listeners reach the steps through
    // setStepListener.
    window.state().history.onStep = [this](HistoryStep step, const Edit* edit) { stepTaken(step, edit); };
    updateItems();
}

void UndoCommands::undo() {
    AppState& state = window_.state();
    if (!state.history.canUndo() || state.printrunning) return;
    state.history.undo(state.database);
    showTablesAsTheyAre();
}

void UndoCommands::redo() {
    AppState& state = window_.state();
    if (!state.history.canRedo() || state.printrunning) return;
    state.history.redo(state.database);
    showTablesAsTheyAre();
}

void UndoCommands::stepTaken(HistoryStep step, const Edit* edit) {
    // The listener runs before the items update, so the journal records the step before the window
    // shows it.
    if (listener_) listener_(step, edit);
    updateItems();
}

void UndoCommands::updateItems() {
    const EditHistory& history = window_.state().history;
    undo_->setText(itemText("&Undo", history.undoName()));
    redo_->setText(itemText("&Redo", history.redoName()));
    undo_->setEnabled(history.canUndo());
    redo_->setEnabled(history.canRedo());
    if (QWidget* icon = window_.toolButton(ToolIcon::Undo)) icon->setEnabled(history.canUndo());
    if (QWidget* icon = window_.toolButton(ToolIcon::Redo)) icon->setEnabled(history.canRedo());
}

void UndoCommands::showTablesAsTheyAre() {
    AppState& state = window_.state();
    const Database& db = state.database;
    window_.setFileLine(QString::fromStdString(fileLineText(db.currentfile)));
    ListViews& lists = window_.lists();
    // Both lists keep where they were scrolled to and the person in hand;
    // the list on show stays the one on show.
    const int shown = state.lists.currentlist;
    if (auto lines = buildIdOrderList(db, state.lists, window_.prompter())) lists.updateLines(NameSource::IdList, *lines);
    if (auto lines = buildAlphabeticList(db, state.lists, window_.prompter()))
        lists.updateLines(NameSource::AlphaList, *lines);
    state.lists.currentlist = shown;
    lists.updateLines(NameSource::RootList, buildRootList(db));
    refresh_.refresh();

    IndividualForm& individual = entry_.individualForm();
    if (individual.isVisible()) {
        const int id = individual.shownId();
        // The undo may have removed the form's person; in that case the form is hidden rather than
        // showing a missing person.
        if (db.isValidPerson(id)) {
            individual.showIndividual(id);
        } else {
            individual.hide();
        }
    }
    FamilyForm& family = entry_.familyForm();
    if (family.isVisible()) {
        const int f = family.shownFamily();
        // Likewise, a family that no longer exists closes its form.
        if (db.isPresentFamily(f)) {
            family.showFamily(f);
        } else {
            family.hide();
        }
    }
}

}  // namespace gorvane
