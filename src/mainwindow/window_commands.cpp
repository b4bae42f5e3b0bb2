/*
 * Installs the main window's File, list, View and Settings entries, the tutor and help menus, and
 * the toolbar handlers for file, list and help icons. Each handler is a lambda capturing the
 * window by reference, so the window must outlive every action and handler installed here.
 * installWindowCommands runs the installers in a fixed order. The list helpers set a prompt, close
 * the current display and build the list. The toolbar list icons also build the root list
 * afterwards.
 */
#include "mainwindow/window_commands.h"

#include <QActionGroup>

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "files/options/options_file.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/window_texts.h"
#include "platform/help_texts.h"
#include "platform/quick_tutor.h"

namespace gorvane {

namespace {

// Captions and text constants here are UTF-8 char strings.
QString qt(const char* text) { return QString::fromUtf8(text); }

// closeDisplay runs before the build so the new list takes the place of whatever was on the
// screen.
void listIdOrder(MainWindow& window) {
    window.setPrompt(qt(texts::kListIdsPrompt));
    window.closeDisplay();
    window.buildIdOrderList();
}

// The ID prompt set before closeDisplay is replaced once the display is closed, so the alphabetic
// list ends with the click-an-individual prompt.
void listAlphabetic(MainWindow& window) {
    window.setPrompt(qt(texts::kListIdsPrompt));
    window.closeDisplay();
    window.setPrompt(qt(texts::kClickIndividualPrompt));
    window.buildAlphabeticList();
}

void installFileMenu(MainWindow& w) {
    w.addMenuItem(MenuPlace::NewFile, qt("Create &New Gedcom file"), QKeySequence(Qt::CTRL | Qt::Key_N),
                  [&w] { newFileCommand(w); });
    w.addMenuItem(MenuPlace::OpenFile, qt("&Open Gedcom file ..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                  [&w] { openFileCommand(w); });
    w.addMenuItem(MenuPlace::AppendFile, qt("App&end Gedcom file ..."), QKeySequence(Qt::CTRL | Qt::Key_E),
                  [&w] { appendFileCommand(w); });
    w.addMenuItem(MenuPlace::SaveFile, qt("&Save Gedcom file ..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                  [&w] { saveFileCommand(w); });
    w.addMenuItem(MenuPlace::SaveAs, qt("Save Gedcom file &As ..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                  [&w] { saveAsCommand(w); });
    w.addMenuItem(MenuPlace::HeaderForm, qt("File &header (your name and address) ..."), QKeySequence(),
                  [&w] { headerFormCommand(w); });
    w.addMenuItem(MenuPlace::SaveCompacted, qt("Save &Compacted Gedcom file (no gaps)"), QKeySequence(),
                  [&w] { saveCompactedCommand(w); });
    w.addMenuItem(MenuPlace::Exit, qt("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [&w] { exitCommand(w); });
    // Exit is also wired to the window's own exit path, and a file dropped on the window opens by
    // its path through openNamedFile.
    w.setExitCommand([&w] { exitCommand(w); });
    w.setFileDropHandler([&w](const std::string& path) { openNamedFile(w, path); });
}

void installActions(MainWindow& w) {
    w.addSubmenu(MenuPlace::ListIds, qt("list &id numbers"));
    // setActionId names the list items "list.idorder" and "list.alphabetic" so they can be found
    // by id.
    w.setActionId(w.addSubmenuItem(MenuPlace::ListIds, qt("in ID &number order"), QKeySequence(),
                                   [&w] { listIdOrder(w); }),
                  qt("list.idorder"));
    w.setActionId(w.addSubmenuItem(MenuPlace::ListIds, qt("in a&lphabetic order"), QKeySequence(),
                                   [&w] { listAlphabetic(w); }),
                  qt("list.alphabetic"));
    QAction* close = w.addMenuItem(MenuPlace::CloseTreeDisplay, qt("&Close Tree Display"),
                                   QKeySequence(Qt::Key_Delete), [&w] { w.closeDisplay(); });
    // Close starts disabled; nothing in this file enables it.
    close->setEnabled(false);
}

void installViewMenu(MainWindow& w) {
    QMenu* view = w.menu(WindowMenu::View);
    QAction* unused = view->addAction(qt("Show &unused ID numbers"));
    unused->setObjectName(QStringLiteral("view.unusedids"));
    unused->setCheckable(true);
    // The check mark is the inverse of lists.hideunusedids, so checked means unused numbers are
    // shown.
    unused->setChecked(!w.state().lists.hideunusedids);
    unused->setStatusTip(qt("The ID-order list shows the numbers that hold nobody, each on a line of its own"));
    w.setActionId(unused, QStringLiteral("view.unusedids"));
    QObject::connect(unused, &QAction::toggled, &w, [&w](bool shown) {
        w.state().lists.hideunusedids = !shown;
        // The flag is always stored, but the ID list is rebuilt only while data commands are
        // enabled and that list is on the screen; otherwise the next build picks the flag up.
        if (w.dataCommandsEnabled() && w.lists().idListShown()) w.buildIdOrderList();
    });
}

void installSettings(MainWindow& w) {
    w.addMenuItem(MenuPlace::ResetDefaults, qt("&Reset settings to program defaults"), QKeySequence(), [&w] {
        AppState& state = w.state();
        // Reset overwrites params, fonts and entry options in place, with no confirmation and no
        // refresh offer.
        setProgramDefaults(state.params, w.fonts(), state.entryoptions);
    });
    // How a save reads numeric dates such as 12/03/1875; "ask" asks the
    // first time one could be read either way and keeps the answer here.
    QMenu* dates = w.addSubmenu(MenuPlace::NumericDates, qt("&Numeric dates"));
    auto* group = new QActionGroup(dates);
    // Values 0, 1 and 2 are stored as doubles in kNumericDateOrder. Each caption shows what its
    // order makes of 12/03/1875.
    const std::pair<const char*, int> choices[] = {{"&Ask the first time (12/03/1875)", 0},
                                                   {"&Day first (12/03/1875 is 12 Mar 1875)", 1},
                                                   {"&Month first (12/03/1875 is 3 Dec 1875)", 2}};
    for (const auto& [caption, value] : choices) {
        QAction* item = w.addSubmenuItem(MenuPlace::NumericDates, qt(caption), QKeySequence(), [&w, value] {
            w.state().params[slot::kNumericDateOrder].set(static_cast<double>(value));
        });
        item->setCheckable(true);
        item->setData(value);
        group->addAction(item);
    }
    // Check marks are set from the stored value each time the submenu opens, not only on click, so
    // a value set elsewhere shows correctly. A stored value outside 0 to 2 leaves no item checked.
    QObject::connect(dates, &QMenu::aboutToShow, dates, [&w, group] {
        // The cast truncates the stored double, so 2.0 matches the item whose data is 2.
        const int set = static_cast<int>(w.state().params.num(slot::kNumericDateOrder));
        for (QAction* item : group->actions()) item->setChecked(item->data().toInt() == set);
    });
}

void installTutorAndHelp(MainWindow& w) {
    QMenu* tutor = w.menuBar()->addMenu(kQuickTutorMenuCaption);
    for (const TutorMenuItem& item : quickTutorMenuItems()) {
        // Lesson and topic are copied into locals so each lambda keeps its own value instead of
        // referring to the loop element.
        const int lesson = item.lesson;
        tutor->addAction(item.caption, &w, [&w, lesson] { w.quickTutor().openLesson(lesson); });
    }
    QMenu* help = w.menuBar()->addMenu(kHelpMenuCaption);
    for (const HelpMenuItem& item : helpMenuItems(HelpMenu::MainWindow)) {
        const HelpTopic topic = item.topic;
        QAction* action = help->addAction(item.caption, &w, [&w, topic] { showHelp(topic, w.prompter()); });
        action->setShortcut(item.shortcut);
    }
}

void installToolbar(MainWindow& w) {
    // The New icon acts on the release of any button, so this check makes a right-button release
    // do nothing. Open, by contrast, acts on any button.
    w.setToolHandlers(ToolIcon::New, {[&w](Qt::MouseButton button) {
                                          if (button == Qt::LeftButton) newFileCommand(w);
                                      },
                                      {}});
    w.setToolHandlers(ToolIcon::Open, {[&w](Qt::MouseButton) { openFileCommand(w); }, {}});
    w.setToolHandlers(ToolIcon::Append, {[&w](Qt::MouseButton) {
                                             // Append and Save follow their menu items: a missing
                                             // or disabled menu action makes the icon do nothing.
                                             QAction* item = w.menuAction(MenuPlace::AppendFile);
                                             if (item && item->isEnabled()) appendFileCommand(w);
                                         },
                                         {}});
    w.setToolHandlers(ToolIcon::Save, {[&w](Qt::MouseButton) {
                                           QAction* item = w.menuAction(MenuPlace::SaveFile);
                                           if (item && item->isEnabled()) saveFileCommand(w);
                                       },
                                       {}});
    w.setToolHandlers(ToolIcon::Quit, {[&w](Qt::MouseButton) { exitCommand(w); }, {}});
    // This closeDisplay runs before the helper's own one. buildRootList runs after the ID list has
    // been built.
    w.setToolHandlers(ToolIcon::IdList, {[&w](Qt::MouseButton) {
                                             w.closeDisplay();
                                             listIdOrder(w);
                                             w.buildRootList();
                                         },
                                         {}});
    w.setToolHandlers(ToolIcon::AlphaList, {[&w](Qt::MouseButton) {
                                                w.closeDisplay();
                                                listAlphabetic(w);
                                                w.buildRootList();
                                            },
                                            {}});
    w.setToolHandlers(ToolIcon::ToolbarHelp,
                      {[&w](Qt::MouseButton) { showHelp(HelpTopic::Toolbar, w.prompter()); }, {}});
}

}  // namespace

// File menu items are added before the submenus and settings items that sit in existing menus.
// Tutor and help are appended to the menu bar after the menus already on it, and toolbar handlers
// come last.
void installWindowCommands(MainWindow& window) {
    installFileMenu(window);
    installActions(window);
    installViewMenu(window);
    installSettings(window);
    installTutorAndHelp(window);
    installToolbar(window);
}

}  // namespace gorvane
