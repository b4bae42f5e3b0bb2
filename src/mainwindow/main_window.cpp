// The main window's construction, its lines, menus and toolbar.
#include "mainwindow/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "listings/list_lines.h"
#include "files/options/options_file.h"
#include "mainwindow/find/find_box.h"
#include "mainwindow/find/find_controller.h"
#include "mainwindow/line_prompter.h"
#include "mainwindow/list_views.h"
#include "mainwindow/menu_places.h"
#include "mainwindow/person_popup.h"
#include "mainwindow/tool_icon_button.h"
#include "mainwindow/tool_icons.h"
#include "mainwindow/toolbar_panel.h"
#include "mainwindow/window_commands.h"
#include "mainwindow/window_layout.h"
#include "mainwindow/window_texts.h"
#include "mainwindow/work_area.h"
#include "platform/help_texts.h"
#include "platform/quick_tutor.h"

// The icons live in the GUI library's resources; a static library needs
// them registered by name.
static void registerIconResources() { Q_INIT_RESOURCE(resources); }

namespace gorvane {

// Holds one toolbar icon: its spec, the button the panel made for it, and the handlers a command
// module sets later through setToolHandlers.
struct MainWindow::IconEntry {
    ToolIconSpec spec;
    ToolIconButton* button = nullptr;
    ToolHandlers handlers;
};

namespace {

QString qt(const char* text) { return QString::fromUtf8(text); }

// Submenu captions, for a submenu first reached through addSubmenuItem.
QString defaultSubmenuCaption(MenuPlace place) {
    // addSubmenuItem passes this caption in case the submenu does not exist yet. Places not listed
    // here get an empty caption.
    switch (place) {
        case MenuPlace::SaveBranch: return qt("Save &branch as Gedcom file");
        case MenuPlace::SaveMultipleBranches: return qt("Save &multiple branches as Gedcom file");
        case MenuPlace::ListIds: return qt("list &id numbers");
        case MenuPlace::TraditionalTree: return qt("Produce traditional family tree");
        case MenuPlace::CompactChart: return qt("Produce compact &descendants chart");
        case MenuPlace::AncestryChart: return qt("Produce &ancestry chart");
        default: return QString();
    }
}

// File items that need a file in memory.
bool isDataFileItem(MenuPlace place) {
    // These eight places are the ones that addMenuItem, addSubmenu and setDataCommandsEnabled
    // enable and disable with dataEnabled_.
    return place == MenuPlace::AppendFile || place == MenuPlace::SaveFile || place == MenuPlace::SaveAs ||
           place == MenuPlace::SaveCompacted || place == MenuPlace::HeaderForm ||
           place == MenuPlace::SaveBranch || place == MenuPlace::SaveMultipleBranches ||
           place == MenuPlace::ExportFile;
}

}  // namespace

MainWindow::MainWindow(AppState& state, Prompter& prompter, FontService& fonts, QWidget* parent)
    : QMainWindow(parent), state_(state), fonts_(fonts) {
    registerIconResources();
    // The callback checks promptLine_ because the prompter is created before buildLayout makes the
    // label.
    prompter_ = std::make_unique<LinePrompter>(prompter, state_.folders, [this](const std::string& text) {
        if (promptLine_) promptLine_->setText(QString::fromStdString(text));
    });
    buildLayout();

    menus_ = std::make_unique<MenuPlaces>(menuBar(), this);
    tutor_ = new QuickTutor(this);

    popup_ = std::make_unique<PersonPopup>(this);
    // A popup item is offered only when popupCommandFor returns a command for it.
    popup_->setAvailable([this](PopupItem item) { return static_cast<bool>(popupCommandFor(item)); });
    connect(popup_.get(), &PersonPopup::itemChosen, this, [this](PopupItem item) { runPopupItem(item); });
    // By default the menu opens at the cursor. It is kept as a member so that it can be swapped
    // out.
    popupPresenter_ = [](QMenu& menu) { menu.exec(QCursor::pos()); };
    popupTimer_ = new QTimer(this);
    popupTimer_->setSingleShot(true);
    connect(popupTimer_, &QTimer::timeout, this, [this] { presentPopup(); });

    // Passing false keeps Undo, Complete and Cancel out of the buttons that close with a display.
    undo_ = addPanelButton(qt(texts::kUndoCaption), qt(texts::kUndoStatus), false);
    complete_ = addPanelButton(qt(texts::kCompleteCaption), QString(), false);
    cancel_ = addPanelButton(qt(texts::kCancelCaption), QString(), false);
    // The status texts are computed each time they are needed, so they follow the current pick
    // mode: group or none gives one text, and any other mode gives the branch text.
    setPanelButtonStatus(complete_, [this] {
        return qt(isGroupOrNone(state_.pickmode) ? texts::kCompleteGroupStatus : texts::kCompleteBranchStatus);
    });
    setPanelButtonStatus(cancel_, [this] {
        return qt(isGroupOrNone(state_.pickmode) ? texts::kCancelGroupStatus : texts::kCancelBranchStatus);
    });
    connect(undo_, &QPushButton::clicked, this, [this] {
        if (undoHandler_) runGuarded(undoHandler_, "Processing Cancelled ");
    });
    connect(complete_, &QPushButton::clicked, this, [this] {
        if (completeHandler_) runGuarded(completeHandler_, "Processing Cancelled ");
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelPick(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { pressVisibleCancel(); });

    // One panel button is made per spec. Press, release and double-click are forwarded together
    // with the icon they came from.
    for (const ToolIconSpec& spec : toolIconSpecs()) {
        IconEntry entry{spec, panel_->addIcon(qt(spec.picture), qt(spec.statusText)), {}};
        const ToolIcon icon = spec.icon;
        connect(entry.button, &ToolIconButton::pressedBy, this, [this, icon](Qt::MouseButton) { iconPressed(icon); });
        connect(entry.button, &ToolIconButton::releasedBy, this,
                [this, icon](Qt::MouseButton button) { iconReleased(icon, button); });
        connect(entry.button, &ToolIconButton::doubleClicked, this, [this, icon] { iconDoubleClicked(icon); });
        icons_.push_back(entry);
    }

    // The signals from the background lists become NameClick values, filled the same way as the
    // address list's clicks.
    connect(lists_, &ListViews::lineClicked, this, [this](NameSource source, int row, const QString& text) {
        nameClicked(NameClick{source, row, -1, text.toStdString(), 0});
    });
    connect(lists_, &ListViews::lineDoubleClicked, this, [this](NameSource source, int row, const QString& text) {
        nameDoubleClicked(NameClick{source, row, -1, text.toStdString(), 0});
    });
    connect(lists_, &ListViews::lineEntered, this, [this](NameSource source, int row, const QString& text) {
        nameEntered(NameClick{source, row, -1, text.toStdString(), 0});
    });
    find_ = new FindController(state_, *lists_, this);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] { focusFind(); });

    // startUp comes after the commands are installed, so its setDataCommandsEnabled(false) reaches
    // the menu items and icons they added.
    installWindowCommands(*this);
    startUp();

    setAcceptDrops(true);
    // Edits reach the tables from many places (forms, undo, the journal's
    // replay): the title looks at the changed flag a few times a second.
    titleTimer_ = new QTimer(this);
    connect(titleTimer_, &QTimer::timeout, this, [this] { updateTitle(); });
    // A 250 ms interval means the title is checked four times a second.
    titleTimer_->start(250);
    updateTitle();
}

void MainWindow::updateTitle() {
    const std::string& file = state_.database.currentfile;
    // Qt replaces "[*]" with its modified marker only while windowModified is set, so "Gorvane -
    // a.ged[*]" shows as "Gorvane - a.ged*" after an edit.
    const QString title =
        (!dataEnabled_ || file.empty()) ? QStringLiteral("Gorvane")
                                        : QStringLiteral("Gorvane - ") + QString::fromStdString(file) + QStringLiteral("[*]");
    // The title is set only when it differs, so the timer does not reset an unchanged title.
    if (windowTitle() != title) setWindowTitle(title);
    setWindowModified(dataEnabled_ && state_.database.datachanged);
}

void MainWindow::setFileDropHandler(std::function<void(const std::string&)> handler) {
    fileDropHandler_ = std::move(handler);
}

namespace {

// The GEDCOM file a drag carries, or "".
QString droppedGedcom(const QMimeData* data) {
    // The drag must carry exactly one URL, it must be a local file, and its suffix must be "ged"
    // in any case, so "Tree.GED" passes. Any other drag gives an empty string.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).suffix().compare(QStringLiteral("ged"), Qt::CaseInsensitive) == 0 ? path : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted only when a drop handler is set and no print is running.
    if (fileDropHandler_ && !state_.printrunning && !droppedGedcom(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedGedcom(event->mimeData());
    if (path.isEmpty() || !fileDropHandler_) return;
    event->acceptProposedAction();
    const std::string file = path.toStdString();
    // Open after the drop has ended, so that no drag is under way while
    // the open asks its questions.
    QTimer::singleShot(0, this, [this, file] { runGuarded([&] { fileDropHandler_(file); }, "Load cancelled "); });
}

MainWindow::~MainWindow() = default;

Prompter& MainWindow::prompter() { return *prompter_; }

// The column runs from top to bottom as the panel, the prompt line, the work area (which alone
// takes stretch 1) and the file line.
void MainWindow::buildLayout() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    panel_ = new ToolbarPanel(central);
    promptLine_ = new QLabel(central);
    promptLine_->setObjectName("promptLine");
    promptLine_->setTextFormat(Qt::PlainText);
    promptLine_->setIndent(6);
    lists_ = new ListViews;
    lists_->setAlphabeticNames([this](int id, int width) {
        const Database& db = state_.database;
        // The name field is empty for any ID outside 1 to the smaller of maxindividual and
        // individualBound.
        if (id < 1 || id > db.maxindividual || id > db.individualBound()) return QString();
        return QString::fromStdString(alphabeticNameField(db.person(id), static_cast<std::size_t>(width)));
    });
    work_ = new WorkArea(lists_, central);
    fileLine_ = new QLabel(central);
    fileLine_->setObjectName("fileLine");
    fileLine_->setTextFormat(Qt::PlainText);
    fileLine_->setIndent(6);
    fileLine_->setFrameShape(QFrame::StyledPanel);
    fileLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    column->addWidget(panel_);
    column->addWidget(promptLine_);
    column->addWidget(work_, 1);
    column->addWidget(fileLine_);
    setCentralWidget(central);

    panel_->clearStatusOnEnter(promptLine_);
    applyProportions();
}

void MainWindow::applyProportions() {
    // Every fixed height is derived from the height of "XXX" in the window's font.
    const int textHeight = QFontMetrics(font()).boundingRect(QStringLiteral("XXX")).height();
    const WindowProportions p = proportionsFor(textHeight);
    panel_->setHeights(p.panelHeight, p.statusLineHeight);
    promptLine_->setFixedHeight(p.promptLineHeight);
    fileLine_->setFixedHeight(p.fileLineHeight);
    lists_->setRootListHeight(p.rootListHeight);
}

void MainWindow::startUp() {
    setProgramDefaults(state_.params, fonts_, state_.entryoptions);
    setFileLine(qt(texts::kNoFileLine));
    setDataCommandsEnabled(false);
    state_.pickmode = PickMode::None;
    setPrompt(qt(texts::kStartPrompt));
}

void MainWindow::showEvent(QShowEvent* event) {
    // The proportions are applied again here, with the font the window has once shown.
    applyProportions();
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // After endProgram has set ended_, or when no Exit command is set, the close goes through as
    // it is.
    if (ended_ || !exitCommand_) {
        event->accept();
        return;
    }
    // The close button runs Exit, which ends the program if the user agrees.
    runGuarded(exitCommand_, "Processing Cancelled ");
    // The Exit command calls endProgram if the user agrees, and its nested close() is accepted
    // through ended_. Otherwise the window stays open.
    if (ended_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::addUnsavedWorkCheck(std::function<void(bool replacingData)> check) {
    // Checks run in the order they were added, each told whether the data is about to be replaced.
    unsavedWorkChecks_.push_back(std::move(check));
}

void MainWindow::addFileListener(std::function<void(FileEvent, const std::string&)> listener) {
    fileListeners_.push_back(std::move(listener));
}

void MainWindow::fileEvent(FileEvent event, const std::string& path) {
    for (const auto& listener : fileListeners_) listener(event, path);
}

void MainWindow::offerUnsavedWork(bool replacingData) {
    for (const auto& check : unsavedWorkChecks_) check(replacingData);
}

void MainWindow::setExitCommand(std::function<void()> command) { exitCommand_ = std::move(command); }

void MainWindow::endProgram() {
    // ended_ is set before close(), so closeEvent accepts without running Exit again.
    ended_ = true;
    tutor_->close();
    close();
}

// ---- Lines

void MainWindow::setPrompt(const QString& text) { prompter_->prompt(text.toStdString()); }
QString MainWindow::promptText() const { return promptLine_->text(); }
void MainWindow::setStatus(const QString& text) { panel_->setStatus(text); }
QString MainWindow::statusText() const { return panel_->status(); }
void MainWindow::setFileLine(const QString& text) { fileLine_->setText(text); }
QString MainWindow::fileLineText() const { return fileLine_->text(); }

void MainWindow::showProgressBar() {
    // Each time the bar is shown it starts again from 0.
    panel_->progressBar()->setValue(0);
    panel_->progressBar()->show();
}
void MainWindow::setProgressValue(int percent) { panel_->progressBar()->setValue(percent); }
void MainWindow::hideProgressBar() { panel_->progressBar()->hide(); }
bool MainWindow::progressBarVisible() const { return !panel_->progressBar()->isHidden(); }

void MainWindow::runGuarded(const std::function<void()>& command, const std::string& errorOpening) {
    // While a print runs, the command is dropped and the status line says why.
    if (heldByPrint()) return;
    try {
        command();
    } catch (const std::exception& error) {
        prompter_->busy(false);
        setPrompt(QString::fromStdString(errorOpening + error.what() + texts::kErrorClosing));
    }
}

// ---- Menus

QAction* MainWindow::addMenuItem(MenuPlace place, const QString& caption, const QKeySequence& shortcut,
                                 std::function<void()> handler) {
    auto* action = new QAction(caption, this);
    action->setShortcut(shortcut);
    // Every item of the Actions menu needs a file in memory.
    const bool needsData = MenuPlaces::menuOf(place) == WindowMenu::Actions;
    connect(action, &QAction::triggered, this, [this, needsData, handler = std::move(handler)] {
        // Shortcuts reach items of a disabled menu: check here too.
        if (needsData && !dataEnabled_) return;
        if (handler) runGuarded(handler, "Processing Cancelled ");
    });
    // A file item that needs data takes the current state when it is created;
    // setDataCommandsEnabled changes it later.
    if (isDataFileItem(place)) action->setEnabled(dataEnabled_);
    menus_->put(place, action);
    return action;
}

QMenu* MainWindow::addSubmenu(MenuPlace place, const QString& caption) {
    QMenu* sub = menus_->submenu(place, caption);
    if (isDataFileItem(place)) sub->menuAction()->setEnabled(dataEnabled_);
    return sub;
}

QAction* MainWindow::addSubmenuItem(MenuPlace place, const QString& caption, const QKeySequence& shortcut,
                                    std::function<void()> handler) {
    // Makes sure the submenu exists, using the default caption for this place.
    QMenu* sub = addSubmenu(place, defaultSubmenuCaption(place));
    auto* action = sub->addAction(caption);
    action->setShortcut(shortcut);
    // Unlike addMenuItem, a submenu item also needs data when its place is one of the data file
    // items.
    const bool needsData = MenuPlaces::menuOf(place) == WindowMenu::Actions || isDataFileItem(place);
    connect(action, &QAction::triggered, this, [this, needsData, handler = std::move(handler)] {
        if (needsData && !dataEnabled_) return;
        if (handler) runGuarded(handler, "Processing Cancelled ");
    });
    return action;
}

QAction* MainWindow::menuAction(MenuPlace place) const { return menus_->action(place); }

void MainWindow::setActionId(QAction* action, const QString& id) {
    action->setObjectName(id);
    // A later action with the same id replaces the earlier one in the lookup.
    actionIds_.insert(id, action);
}

// Returns nullptr for an unknown id.
QAction* MainWindow::actionById(const QString& id) const { return actionIds_.value(id, nullptr); }

QMenu* MainWindow::menu(WindowMenu which) const {
    if (QMenu* placed = menus_->menu(which)) return placed;
    // Menus not held by MenuPlaces are found by caption in the menu bar. Help uses the help
    // caption, and any other menu uses the quick tutor caption.
    const QString caption = which == WindowMenu::Help ? kHelpMenuCaption : kQuickTutorMenuCaption;
    for (QAction* action : menuBar()->actions()) {
        if (action->menu() && action->text() == caption) return action->menu();
    }
    return nullptr;
}

bool MainWindow::dataCommandsEnabled() const { return dataEnabled_; }

void MainWindow::setDataCommandsEnabled(bool on) {
    dataEnabled_ = on;
    // The whole Actions menu is switched through its menu action, while the file items are
    // switched one by one.
    menus_->menu(WindowMenu::Actions)->menuAction()->setEnabled(on);
    for (MenuPlace place : {MenuPlace::AppendFile, MenuPlace::SaveFile, MenuPlace::SaveAs, MenuPlace::SaveCompacted,
                            MenuPlace::HeaderForm,
                            MenuPlace::SaveBranch, MenuPlace::SaveMultipleBranches, MenuPlace::ExportFile}) {
        if (QAction* action = menus_->action(place)) action->setEnabled(on);
    }
    updateIconVisibility();
}

// ---- Toolbar

MainWindow::IconEntry* MainWindow::iconEntry(ToolIcon icon) const {
    for (const auto& entry : icons_) {
        // A linear search. The const_cast lets this const method hand back an entry that the
        // callers change.
        if (entry.spec.icon == icon) return const_cast<IconEntry*>(&entry);
    }
    return nullptr;
}

void MainWindow::setToolHandlers(ToolIcon icon, ToolHandlers handlers) {
    if (IconEntry* entry = iconEntry(icon)) entry->handlers = std::move(handlers);
    updateIconVisibility();
}

QWidget* MainWindow::toolButton(ToolIcon icon) const {
    IconEntry* entry = iconEntry(icon);
    return entry ? entry->button : nullptr;
}

void MainWindow::updateIconVisibility() {
    for (auto& entry : icons_) {
        // An icon is visible only when it has a click handler, and, if it needs data, only while
        // data commands are on.
        const bool usable = static_cast<bool>(entry.handlers.click) && (!entry.spec.needsData || dataEnabled_);
        entry.button->setVisible(usable);
    }
}

void MainWindow::iconPressed(ToolIcon icon) {
    IconEntry* entry = iconEntry(icon);
    // A press on an icon that needs data is ignored without data, and so is any press while a
    // print runs. Otherwise the press cancels a visible pick, clears the status and draws the
    // button pressed.
    if (!entry || (entry->spec.needsData && !dataEnabled_) || heldByPrint()) return;
    pressVisibleCancel();
    setStatus(QString());
    entry->button->setDown(true);
}

void MainWindow::iconReleased(ToolIcon icon, Qt::MouseButton button) {
    IconEntry* entry = iconEntry(icon);
    if (!entry) return;
    // The button stays drawn down while the command runs. A click runs on the left button, or on
    // any button for an icon that acts on release.
    entry->button->setDown(true);
    if ((!entry->spec.needsData || dataEnabled_) && entry->handlers.click &&
        (entry->spec.actsOnRelease || button == Qt::LeftButton)) {
        // The handler is copied, so the running function survives if setToolHandlers replaces the
        // entry's handlers during the call.
        const auto click = entry->handlers.click;
        runGuarded([&] { click(button); }, entry->handlers.errorOpening);
    }
    entry->button->setDown(false);
}

void MainWindow::iconDoubleClicked(ToolIcon icon) {
    IconEntry* entry = iconEntry(icon);
    if (!entry || !entry->handlers.doubleClick || (entry->spec.needsData && !dataEnabled_)) return;
    entry->button->setDown(true);
    runGuarded(entry->handlers.doubleClick, entry->handlers.errorOpening);
    entry->button->setDown(false);
}

QPushButton* MainWindow::addPanelButton(const QString& caption, const QString& statusText, bool closesWithDisplay) {
    // The status text is captured by value and returned each time the panel asks for it.
    QPushButton* button = panel_->addButton(caption, [statusText] { return statusText; });
    // Buttons marked to close with the display are remembered in displayButtons_.
    if (closesWithDisplay) displayButtons_.push_back(button);
    return button;
}

void MainWindow::setPanelButtonStatus(QPushButton* button, std::function<QString()> statusText) {
    panel_->setButtonStatus(button, std::move(statusText));
}

// ---- Work area

void MainWindow::addWorkWidget(QWidget* widget, bool hiddenByListBuild) {
    work_->addOverlay(widget);
    // Widgets marked here are remembered in listBuildHides_.
    if (hiddenByListBuild) listBuildHides_.push_back(widget);
}

void MainWindow::showWorkWidget(QWidget* widget) { work_->showOverlay(widget); }

void MainWindow::addDisplayCloser(std::function<void(PickMode pickmode)> closer) {
    displayClosers_.push_back(std::move(closer));
}

void MainWindow::setCloseDisplayEnabled(bool on) {
    if (QAction* action = menus_->action(MenuPlace::CloseTreeDisplay)) action->setEnabled(on);
}

// ---- Printing

void MainWindow::setPrintRunning(bool on, QPushButton* stillLive) {
    // Setting the state it already has does nothing, so the held buttons are never collected
    // twice.
    if (on == state_.printrunning) return;
    state_.printrunning = on;
    if (on) {
        // The panel's buttons call their commands directly: disable them.
        for (QPushButton* button : panel_->findChildren<QPushButton*>()) {
            // Buttons that are already disabled are skipped, so ending the print re-enables only
            // the buttons it disabled.
            if (button == stillLive || !button->isEnabled()) continue;
            button->setEnabled(false);
            heldButtons_.push_back(button);
        }
        setStatus(qt(texts::kPrintRunningStatus));
        return;
    }
    for (QPushButton* button : heldButtons_) button->setEnabled(true);
    heldButtons_.clear();
    // The status is cleared only while it still shows the print notice, so a newer status text
    // stays.
    if (statusText() == qt(texts::kPrintRunningStatus)) setStatus(QString());
}

bool MainWindow::heldByPrint() {
    // Besides answering, this shows the print-running notice, so every blocked command tells the
    // user why.
    if (!state_.printrunning) return false;
    setStatus(qt(texts::kPrintRunningStatus));
    return true;
}

}  // namespace gorvane
