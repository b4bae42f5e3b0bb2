/*
 * Builds the entry session from the program state and the window's services, and hands it
 * callbacks through which the forms update the person lists and the root list, place the tutorial,
 * and clear the screen before a new person. The menu items and toolbar icons for adding a person
 * and for the name option, the window's individual-form routine and the unsaved-work check all
 * lead into that session. The lists are then kept current after each add or edit, and an optional
 * routine runs for the other displays.
 */
#include "mainwindow/entry/entry_commands.h"

#include <QAction>
#include <QKeySequence>

#include "entry/entry_session.h"
#include "entry/family/family_form.h"
#include "entry/foreign_name/foreign_name_option_form.h"
#include "entry/individual/individual_form.h"
#include "listings/list_lines.h"
#include "listings/person_lists.h"
#include "mainwindow/column_list.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "platform/quick_tutor.h"

namespace gorvane {

EntryCommands::EntryCommands(MainWindow& window) : QObject(&window), window_(window) {
    AppState& state = window.state();
    EntryContext context{state.database, state.params,       state.entryoptions, state.linking,
                         state.formhandover, state.currentperson, window.prompter(),  window.fonts(), state.history};
    EntryHost host;
    host.addPersonToLists = [this](int id) { addPersonToLists(id); };
    host.refreshRootList = [&window] { window.buildRootList(); };
    host.listsAfterEdit = [this](int id) { listsAfterEdit(id); };
    host.prepareForNewPerson = [this] { prepareForNewPerson(); };
    host.windowGeometry = [&window] { return window.frameGeometry(); };
    host.placeTutorial = [&window](int left, int width) {
        if (window.quickTutor().isOpen()) window.quickTutor().placeBeside(left, width);
    };
    session_ = std::make_unique<EntrySession>(context, std::move(host), &window);

    window.addMenuItem(MenuPlace::AddIndividual, QStringLiteral("Add &New Individual"),
                       QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { addNewIndividual(); });
    window.setToolHandlers(ToolIcon::AddPerson, {[this](Qt::MouseButton) { addNewIndividual(); }, {}});
    window.addMenuItem(MenuPlace::ReligiousName, QStringLiteral("Religious/&Foreign Name Option ..."), QKeySequence(),
                       [this] { foreignNameOption(); });
    window.setToolHandlers(ToolIcon::NameOption, {[this](Qt::MouseButton) { foreignNameOption(); }, {}});
    window.setIndividualFormRoutine([this](int id) { individualForm().showIndividual(id); });
    window.addUnsavedWorkCheck([this](bool replacingData) { session_->offerUnsavedTyping(replacingData); });
}

// Defined here, where EntrySession is a complete type, as unique_ptr needs in order to delete it.
EntryCommands::~EntryCommands() = default;

IndividualForm& EntryCommands::individualForm() { return session_->individualForm(); }
FamilyForm& EntryCommands::familyForm() { return session_->familyForm(); }

void EntryCommands::addNewIndividual() {
    if (!window_.dataCommandsEnabled()) return;
    individualForm().addNewIndividual();
}

void EntryCommands::foreignNameOption() { session_->optionForm().run(); }

void EntryCommands::setDetailsPrintout(std::function<void(int id)> printout) {
    individualForm().setPrintRoutine(std::move(printout));
}

// The display and any visible dialog are closed first, so the form opens over the lists alone.
void EntryCommands::prepareForNewPerson() {
    window_.closeDisplay();
    window_.pressVisibleCancel();
    ListViews& lists = window_.lists();
    // With no person list on show, the last current one comes back; any value other than the
    // ID-order list falls to the alphabetic list.
    if (!lists.anyPersonListShown()) {
        lists.showPersonList(window_.state().lists.currentlist == kIdOrderList ? kIdOrderList : kAlphabeticList);
    }
    lists.setRootListVisible(true);
}

void EntryCommands::addPersonToLists(int id) {
    AppState& state = window_.state();
    ListViews& lists = window_.lists();
    lists.addLine(NameSource::IdList, idOrderLine(state.database, id));
    // The alphabetic list takes the new line while listHasRoom allows its count; once it is full,
    // the list is rebuilt instead, and a rebuild that gives nothing leaves the list untouched.
    if (listHasRoom(static_cast<std::size_t>(lists.list(NameSource::AlphaList)->count()))) {
        lists.addLine(NameSource::AlphaList, alphabeticLine(state.database, id));
    } else if (auto rebuilt = rebuildAlphabeticListAfterOverflow(state.database, state.lists, window_.prompter())) {
        lists.setLines(NameSource::AlphaList, *rebuilt);
    }
    window_.buildRootList();
}

void EntryCommands::listsAfterEdit(int id) {
    const Database& db = window_.state().database;
    ListViews& lists = window_.lists();
    // An id of 0 or below changes no person's lines, but the root list and the after-edit routine
    // still run.
    if (id > 0) lists.replacePersonLines(id, idOrderLine(db, id), alphabeticLine(db, id));
    lists.updateLines(NameSource::RootList, buildRootList(db));
    if (afterEdit_) afterEdit_();
}

}  // namespace gorvane
