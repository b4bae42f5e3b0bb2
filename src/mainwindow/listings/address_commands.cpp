/*
 * Builds the address list view, its three panel buttons, its submenu items and the address icon,
 * and ties them to display, print and save. Display hides the background lists, fills the view
 * from the alphabetic list's lines through addressScreenLines, and shows the view as a work-area
 * overlay. Closing any display, through the closer registered here, hides and empties the view
 * again. Printing takes the alphabetic list's lines, while saving takes the lines the view now
 * holds. The refresh entry lets a display refresh rebuild the list while it is shown.
 */
#include "mainwindow/listings/address_commands.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QKeySequence>
#include <QPushButton>

#include "database/text.h"
#include "listings/addresses/address_list.h"
#include "listings/addresses/address_text_file.h"
#include "mainwindow/charts/list_zoom.h"
#include "mainwindow/column_list.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/settings/display_refresh.h"
#include "platform/printing/print_job.h"
#include "settings/printer_setup.h"

namespace gorvane {

namespace {

// Uses the view's explicit length, so the text need not end in a null byte and may hold embedded
// nulls.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

AddressCommands::AddressCommands(MainWindow& window, PrinterChoice& printer, DisplayRefresh& refresh)
    : QObject(&window), window_(window), printer_(printer) {
    // A one-column list. Passing true to addWorkWidget puts it among the widgets that a list build
    // hides.
    view_ = new ColumnList(1);
    view_->setObjectName(QStringLiteral("addressList"));
    zoom_ = new ListZoom(view_);
    window.addWorkWidget(view_, true);
    // A click or double-click on a row reaches the main window as a name click from the
    // compact-list source, carrying the row's text, with -1 and 0 in the other NameClick fields as
    // the window's own list handlers use.
    connect(view_, &ColumnList::lineClicked, this, [this](int row) {
        window_.nameClicked(NameClick{NameSource::CompactList, row, -1, view_->item(row)->text().toStdString(), 0});
    });
    connect(view_, &ColumnList::lineDoubleClicked, this, [this](int row) {
        window_.nameDoubleClicked(
            NameClick{NameSource::CompactList, row, -1, view_->item(row)->text().toStdString(), 0});
    });

    close_ = window.addPanelButton(QStringLiteral("Close Display"),
                                   QStringLiteral("Hide address list and show background list"));
    save_ = window.addPanelButton(QStringLiteral("Save as Text File"),
                                  QStringLiteral("Save address list as a text file (.txt) on disk"));
    printAddresses_ = window.addPanelButton(QStringLiteral("Print Addresses"),
                                            QStringLiteral("Print address list on selected printer"));
    close_->setObjectName(QStringLiteral("closeAddressesButton"));
    save_->setObjectName(QStringLiteral("saveAddressesButton"));
    printAddresses_->setObjectName(QStringLiteral("printAddressesButton"));
    // The buttons start hidden, and display() shows them.
    for (QPushButton* button : {close_, save_, printAddresses_}) button->hide();
    connect(close_, &QPushButton::clicked, this, [this] { window_.closeDisplay(); });
    connect(save_, &QPushButton::clicked, this, [this] { saveAsText(); });
    connect(printAddresses_, &QPushButton::clicked, this, [this] { printButton(); });

    window.addSubmenu(MenuPlace::AddressList, QStringLiteral("Produce addre&ss list"));
    display_ = window.addSubmenuItem(MenuPlace::AddressList, QStringLiteral("Display on &screen"), QKeySequence(),
                                     [this] { display(); });
    print_ = window.addSubmenuItem(MenuPlace::AddressList, QStringLiteral("Send to &printer"), QKeySequence(),
                                   [this] { print(); });
    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton) { display(); };
    window.setToolHandlers(ToolIcon::Addresses, icon);

    // Every display close hides and empties the view, whatever the pick mode is.
    window.addDisplayCloser([this](PickMode) { hide(); });
    // The refresh entry uses shown() to tell whether the list is up and display() to rebuild it.
    refresh.add({DisplayKind::AddressList, [this] { return shown(); }, [this] { display(); }});
}

// True only while the view is not explicitly hidden, which hide() and an empty display bring
// about.
bool AddressCommands::shown() const { return !view_->isHidden(); }

// Reads the rows back from the view, so a saved text file holds exactly the lines on screen.
std::vector<std::string> AddressCommands::lines() const {
    std::vector<std::string> out;
    for (int row = 0; row < view_->count(); ++row) out.push_back(view_->item(row)->text().toStdString());
    return out;
}

void AddressCommands::hide() {
    view_->hide();
    view_->clear();
}

void AddressCommands::display() {
    window_.pressVisibleCancel();
    AppState& state = window_.state();
    Prompter& prompter = window_.prompter();
    prompter.prompt(kAddressDisplayPrompt);
    prompter.busy(true);
    // This closes whatever display is open. Through the closer registered in the constructor, it
    // also hides and empties this view before it is refilled.
    window_.closeDisplay();
    // The address lines are derived from the alphabetic list's lines, so that list is built first
    // when it is not the one shown.
    if (!window_.lists().alphaListShown()) window_.buildAlphabeticList();
    // The prompt is set again because the close and the build ran after the first prompt.
    prompter.prompt(kAddressDisplayPrompt);

    window_.lists().hidePersonLists();
    window_.lists().setRootListVisible(false);
    view_->clear();
    const std::string font = state.params.chartFont();
    // A blank chart font setting means the zoom's base font; otherwise the trimmed name is used,
    // so "  Arial " gives "Arial".
    zoom_->reset(trim(font).empty() ? zoom_->baseFont() : QFont(qs(trim(font))));
    // The order of the rows follows the alphabetic list.
    for (const std::string& line : addressScreenLines(state.database, window_.lists().lines(NameSource::AlphaList))) {
        view_->addItem(QString::fromStdString(line));
    }
    window_.showWorkWidget(view_);

    prompter.prompt(kAddressDisplayedPrompt);
    prompter.busy(false);
    window_.setCloseDisplayEnabled(true);
    close_->show();
    save_->show();
    printAddresses_->show();
    // With no address lines, the buttons are already showing, so the message is followed by
    // closeDisplay, which hides and empties the view again.
    if (view_->count() == 0) {
        prompter.message("Your file does not include any address information!", "No addresses to display",
                         MessageIcon::Exclamation);
        window_.closeDisplay();
    }
}

void AddressCommands::print() {
    window_.pressVisibleCancel();
    AppState& state = window_.state();
    PrintJob job(printer_, window_.prompter());
    // Nothing here ever cancels this token, so the print can only end by finishing or throwing.
    CancelToken never;
    ListingPrint listing{state.database, state.params, window_.prompter(), job, never, state.today()};
    // The window counts as printing for as long as this scope lives, including when
    // runAddressPrint throws.
    const PrintRunningScope running(window_);
    runAddressPrint(listing, window_.lists().lines(NameSource::AlphaList));
}

void AddressCommands::printButton() {
    if (!window_.dataCommandsEnabled()) return;
    // If the print item is disabled, printer setup runs first. The item is checked again
    // afterwards, so printing follows only when setup has enabled it.
    if (!print_->isEnabled()) runPrinterSetup(printer_, &window_);
    if (print_->isEnabled()) print();
}

void AddressCommands::saveAsText() {
    AppState& state = window_.state();
    AddressTextSave save{state.database, window_.prompter(), state.today()};
    std::string fileLine;
    // The file line changes only on Saved; any other result leaves it showing the earlier text.
    if (saveAddressListAsText(save, lines(), fileLine) == TextSaveResult::Saved) {
        window_.setFileLine(QString::fromStdString(fileLine));
    }
}

}  // namespace gorvane
