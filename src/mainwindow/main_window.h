// The main window: menu bar, the toolbar panel with its icons, buttons and
// status line, the prompt line, the work area (the background lists, or a
// chart) and the file line. It owns no program data: the AppState, the
// Prompter and the FontService are given to it.
//
// Commands plug in through the public API below: menu places, toolbar
// icons, panel buttons, pick routines, pop-up commands, work-area widgets
// and display closers. The window's own commands (files, lists, settings
// reset, help) are installed the same way by its constructor.
//
// A chart, for instance, puts its menu items at its MenuPlace, sets its
// toolbar icon's ToolHandlers, starts its pick mode with startPickMode()
// and registers the routine that draws the chart for the clicked ID with
// registerPickRoutine(); the pop-up's items for that chart then appear by
// themselves. Its widget goes into the work area with addWorkWidget(), its
// buttons into the panel with addPanelButton(), and addDisplayCloser()
// lets close display hide it.
//
// Every prompt line goes through prompter().prompt(), which also writes the
// window's prompt line, so core routines given prompter() show their
// progress on the window.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "interfaces/font_service.h"
#include "interfaces/prompter.h"
#include "mainwindow/app_state.h"
#include "mainwindow/pick_router.h"
#include "mainwindow/window_extensions.h"

class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace gorvane {

class FindController;
class ListViews;
class LinePrompter;
class MenuPlaces;
class PersonPopup;
class ToolbarPanel;
class WorkArea;
class QuickTutor;

// The buttons a multi-click pick mode shows in the toolbar panel.
enum class PickButton { Undo, Complete, Cancel };

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Lays the window out and runs the start-up: program defaults, the start
    // prompt, no file in memory, Actions and the data commands disabled.
    MainWindow(AppState& state, Prompter& prompter, FontService& fonts, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return state_; }
    // The prompter every command uses (it also writes the prompt line).
    Prompter& prompter();
    FontService& fonts() { return fonts_; }

    // ---- The lines of the window
    void setPrompt(const QString& text);  // through prompter()
    QString promptText() const;
    void setStatus(const QString& text);
    QString statusText() const;
    void setFileLine(const QString& text);
    QString fileLineText() const;

    // Progress bar in the status area (driven by the platform prompter).
    void showProgressBar();
    void setProgressValue(int percent);
    void hideProgressBar();
    bool progressBarVisible() const;

    // ---- Menus
    // Adds a command at its place; returns its action.
    QAction* addMenuItem(MenuPlace place, const QString& caption, const QKeySequence& shortcut,
                         std::function<void()> handler);
    // The submenu at a place (created on first use with `caption`).
    QMenu* addSubmenu(MenuPlace place, const QString& caption);
    // Adds an item at the end of the submenu at `place`.
    QAction* addSubmenuItem(MenuPlace place, const QString& caption, const QKeySequence& shortcut,
                            std::function<void()> handler);
    // The action at a place (a submenu's menu action); null while empty.
    QAction* menuAction(MenuPlace place) const;
    // Stable ids for menu items that have no place of their own (submenu
    // items), so that tests and other commands find them without captions.
    void setActionId(QAction* action, const QString& id);
    QAction* actionById(const QString& id) const;
    QMenu* menu(WindowMenu which) const;
    // Actions and the data items of File are enabled (a file is in memory).
    bool dataCommandsEnabled() const;
    // Enables Actions, the save, branch and append items and the data icons.
    void setDataCommandsEnabled(bool on);

    // ---- Toolbar panel
    void setToolHandlers(ToolIcon icon, ToolHandlers handlers);
    QWidget* toolButton(ToolIcon icon) const;
    // A button in the toolbar panel, hidden until shown. `closesWithDisplay`:
    // hidden by close display. Its status text shows on hover.
    QPushButton* addPanelButton(const QString& caption, const QString& statusText, bool closesWithDisplay = true);
    // A status text that depends on the moment (read at each hover).
    void setPanelButtonStatus(QPushButton* button, std::function<QString()> statusText);

    // ---- Pick modes
    void registerPickRoutine(PickMode mode, PickRoutine routine);
    void registerPickRoutine(PickMode first, PickMode last, PickRoutine routine);
    bool hasPickRoutine(PickMode mode) const { return router_.has(mode); }
    // Presses a visible Cancel button, then sets `pickmode` and the prompt.
    void startPickMode(PickMode mode, const QString& prompt);
    // The Cancel button's command, when it is visible (what every command
    // starting a pick mode does first).
    void pressVisibleCancel();
    // The Cancel button's command.
    void cancelPick();
    void showPickButtons(bool undo, bool complete, bool cancel);
    bool pickButtonVisible(PickButton button) const;
    QPushButton* pickButton(PickButton button) const;
    void setPickButtonHandler(PickButton button, std::function<void()> handler);  // Undo, Complete
    // Runs after Cancel has reset a pick mode (gets the old `pickmode`).
    void addCancelHook(std::function<void(PickMode oldPickmode)> hook);

    // ---- Name clicks (from every list, the grid, the labels)
    void nameClicked(const NameClick& click);
    void nameDoubleClicked(const NameClick& click);
    // Enter on a list line or in the find box: a click while a pick is
    // pending, else a double-click.
    void nameEntered(const NameClick& click);
    // The click that last set `currentperson`.
    const NameClick& lastClick() const { return lastClick_; }
    // The individual form's "show person" routine (double-click, Enter,
    // "Show details").
    void setIndividualFormRoutine(std::function<void(int id)> routine);

    // ---- The individual pop-up menu
    // Sets the command of a pop-up item. The chart, print and relationship
    // items work without one once their pick routines exist; "Show details"
    // once the individual form routine exists.
    void setPopupCommand(PopupItem item, std::function<void()> command);
    // From the compact-chart list, the separator before the tag items shows
    // only while this says the chart's "Print Chart" button is visible.
    void setCompactPrintVisibleQuery(std::function<bool()> query);
    // Shows the pop-up; by default at the mouse. Tests replace it.
    void setPopupPresenter(std::function<void(QMenu& menu)> presenter);
    // A single click in pick mode 0 waits for the double-click interval
    // before the pop-up shows; this shows a waiting pop-up at once.
    bool popupPending() const;
    void flushPendingPopup();
    QMenu* popupMenu() const;

    // ---- The work area and displays
    // A chart widget over the whole work area, hidden until shown.
    // `hiddenByListBuild`: building a person list hides it (the chart
    // picture and the text box).
    void addWorkWidget(QWidget* widget, bool hiddenByListBuild = false);
    void showWorkWidget(QWidget* widget);  // shows it on top
    // Called by close display with the current `pickmode` (steps that belong
    // to a chart: hide or clear its widget, close the tree).
    void addDisplayCloser(std::function<void(PickMode pickmode)> closer);
    // Close display ("&Close Tree Display" and the close buttons).
    void closeDisplay();
    // The person list of `currentlist` (if neither person list is
    // visible) and the root list.
    void showBackgroundLists();
    // After a chart closes: the background lists and the loaded prompt.
    void restoreBackgroundLists();
    // Enables "&Close Tree Display" (while a display is open).
    void setCloseDisplayEnabled(bool on);

    // ---- Printing
    // While a print runs, every menu command, icon, panel button, name click
    // and pop-up item is held off with a word on the status line; only
    // `stillLive` (the Cancel Print button) and the help and tutor menus
    // stay live. The chart's print command sets it around its run.
    void setPrintRunning(bool on, QPushButton* stillLive = nullptr);
    bool printRunning() const { return state_.printrunning; }

    // ---- The background lists
    ListViews& lists() { return *lists_; }
    void buildIdOrderList();
    void buildAlphabeticList();
    void buildRootList();
    // Ctrl+F: the find box, over any chart on the screen.
    void focusFind();

    // ---- Typing held in the data-entry forms
    // Runs before new file, open and append (`replacingData` true) and
    // exit (false), ahead of the save-changes prompt.
    void addUnsavedWorkCheck(std::function<void(bool replacingData)> check);
    void offerUnsavedWork(bool replacingData);

    // ---- What became of the family file (the journal of unsaved edits
    // listens). `path`: the file's absolute path ("" for untitled work;
    // for an import, the imported file's).
    void addFileListener(std::function<void(FileEvent event, const std::string& path)> listener);
    void fileEvent(FileEvent event, const std::string& path);

    // ---- The title and dropped files
    // "Gorvane - family.ged*" while there are unsaved changes, "Gorvane -
    // family.ged" when there are none, "Gorvane" with no file in memory;
    // kept up to date by itself.
    void updateTitle();
    // What a .ged file dropped on the window does (open it).
    void setFileDropHandler(std::function<void(const std::string& path)> handler);

    // ---- Ending the program
    QuickTutor& quickTutor() { return *tutor_; }
    // The command the title bar's close button runs ("E&xit").
    void setExitCommand(std::function<void()> command);
    // Closes the tutorial window and this window for good.
    void endProgram();
    bool ended() const { return ended_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildLayout();
    void applyProportions();
    void startUp();
    void routeClick(const NameClick& click);
    void preparePopup(const NameClick& click);
    void presentPopup();
    void runPopupItem(PopupItem item);
    std::function<void()> popupCommandFor(PopupItem item);

    AppState& state_;
    FontService& fonts_;
    std::unique_ptr<LinePrompter> prompter_;

    ToolbarPanel* panel_ = nullptr;
    QLabel* promptLine_ = nullptr;
    WorkArea* work_ = nullptr;
    ListViews* lists_ = nullptr;
    FindController* find_ = nullptr;
    QLabel* fileLine_ = nullptr;
    std::unique_ptr<MenuPlaces> menus_;
    QHash<QString, QAction*> actionIds_;
    std::unique_ptr<PersonPopup> popup_;
    QuickTutor* tutor_ = nullptr;

    struct IconEntry;
    std::vector<IconEntry> icons_;
    IconEntry* iconEntry(ToolIcon icon) const;
    void iconPressed(ToolIcon icon);
    void iconReleased(ToolIcon icon, Qt::MouseButton button);
    void iconDoubleClicked(ToolIcon icon);
    void runGuarded(const std::function<void()>& command, const std::string& errorOpening);
    // True (and says so on the status line) while a print runs.
    bool heldByPrint();
    std::vector<QPushButton*> heldButtons_;
    void updateIconVisibility();

    PickRouter router_;
    bool dataEnabled_ = false;
    std::vector<QPushButton*> displayButtons_;
    std::vector<QWidget*> listBuildHides_;
    std::map<PopupItem, std::function<void()>> popupCommands_;
    QPushButton* undo_ = nullptr;
    QPushButton* complete_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::function<void()> undoHandler_;
    std::function<void()> completeHandler_;
    NameClick lastClick_;
    std::function<void(int)> individualForm_;
    std::vector<std::function<void(PickMode)>> cancelHooks_;
    std::vector<std::function<void(PickMode)>> displayClosers_;
    std::function<void(QMenu&)> popupPresenter_;
    std::function<bool()> compactPrintVisible_;
    QTimer* popupTimer_ = nullptr;
    std::function<void()> exitCommand_;
    std::vector<std::function<void(bool)>> unsavedWorkChecks_;
    std::vector<std::function<void(FileEvent, const std::string&)>> fileListeners_;
    bool ended_ = false;
    QTimer* titleTimer_ = nullptr;
    std::function<void(const std::string&)> fileDropHandler_;
};

// Holds the window's commands for as long as a print without its own
// Cancel Print button runs (it still yields to the window system).
class PrintRunningScope {
public:
    explicit PrintRunningScope(MainWindow& window) : window_(window) { window_.setPrintRunning(true); }
    ~PrintRunningScope() { window_.setPrintRunning(false); }
    PrintRunningScope(const PrintRunningScope&) = delete;
    PrintRunningScope& operator=(const PrintRunningScope&) = delete;

private:
    MainWindow& window_;
};

}  // namespace gorvane
