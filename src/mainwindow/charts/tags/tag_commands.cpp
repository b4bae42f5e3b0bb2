/*
 * Registers the pop-up's highlight and hide toggles and the two remove-all menu items. Each
 * changes markers inside an EditScope on the database and its history. After a toggle, the code
 * chooses an update from where the last name click came from: nothing, one compact-chart line, the
 * person-list lines, a tree cell's colour, or a full display refresh through DisplayRefresh. The
 * remove-all commands ask first and refresh the display when the answer is Yes.
 */
#include "mainwindow/charts/tags/tag_commands.h"

#include <QAction>
#include <QKeySequence>
#include <algorithm>
#include <utility>

#include "charts/tags/tag_marks.h"
#include "editing/edit_scope.h"
#include "listings/list_lines.h"
#include "mainwindow/charts/compact/compact_commands.h"
#include "mainwindow/charts/compact/compact_list_view.h"
#include "mainwindow/settings/display_refresh.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/charts/traditional/tree_chart_view.h"
#include "mainwindow/column_list.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"

namespace gorvane {

TagCommands::TagCommands(MainWindow& window, DisplayRefresh& refresh, CompactCommands& compact, TreeCommands& tree)
    : QObject(&window), window_(window), refresh_(refresh), compact_(compact), tree_(tree) {
    window.setPopupCommand(PopupItem::Highlight, [this] { toggleHighlightCommand(); });
    window.setPopupCommand(PopupItem::Hide, [this] { toggleHideCommand(); });
    window.addMenuItem(MenuPlace::RemoveHighlights, QStringLiteral("Remove all 'highlight individual' tags"),
                       QKeySequence(), [this] { removeAllHighlights(); });
    window.addMenuItem(MenuPlace::RemoveHides, QStringLiteral("Remove all 'hide descendants' tags"), QKeySequence(),
                       [this] { removeAllHides(); });
}

bool TagCommands::onlyMarkerChanges() const {
    // True when the click came from the compact list while that list shows no chart, so nothing
    // drawn needs to change.
    return window_.lastClick().source == NameSource::CompactList && !compact_.chartShown();
}

bool TagCommands::rebuildPersonListLine() {
    const NameClick& click = window_.lastClick();
    const Database& db = window_.state().database;
    const int id = window_.state().currentperson;
    // A find-list click rebuilds the person's line in both the ID-order and the alphabetic list.
    if (click.source == NameSource::FindList) {
        // The person's lines in both lists; the results follow the lists.
        window_.lists().replacePersonLines(id, idOrderLine(db, id), alphabeticLine(db, id));
        return true;
    }
    // Any source other than the find, ID or alphabetic list is left to the caller.
    if (click.source != NameSource::IdList && click.source != NameSource::AlphaList) return false;
    ColumnList* list = window_.lists().list(click.source);
    QListWidgetItem* line = list ? list->item(click.row) : nullptr;
    // A missing list or row still counts as handled, so no refresh follows.
    if (!line) return true;
    const std::string text = click.source == NameSource::IdList ? idOrderLine(db, id) : alphabeticLine(db, id);
    line->setText(QString::fromStdString(text));
    return true;
}

void TagCommands::toggleHighlightCommand() {
    AppState& state = window_.state();
    const int id = state.currentperson;
    // Ids outside 1 to individualBound are ignored and nothing changes.
    if (id < 1 || id > state.database.individualBound()) return;
    {
        EditScope edit(state.database, state.history, "Highlight " + displayName(std::as_const(state.database).person(id)));
        toggleHighlight(state.database.person(id));
    }
    if (onlyMarkerChanges()) return;
    const NameClick& click = window_.lastClick();
    if (click.source == NameSource::CompactList) {
        // The clicked compact line is rewritten from its old text, not rebuilt from the database.
        compact_.list()->replaceLine(click.row, compactLineAfterHighlight(click.text));
        return;
    }
    if (rebuildPersonListLine()) return;
    TreeChartView* grid = tree_.grid();
    // In a shown tree only the cell's highlight flag is flipped; the grid is not rebuilt.
    if (tree_.treeShown()) {
        // The cell clicked (else the current one) switches between light blue and black.
        const TreeCellPlace cell = click.source == NameSource::TreeGrid ? TreeCellPlace{click.row, click.column}
                                                                        : grid->currentCell();
        if (cell.valid()) {
            grid->setCellHighlighted(cell.generation, cell.column,
                                     !grid->cellHighlighted(cell.generation, cell.column));
        }
        return;
    }
    // Reached only when no list line or tree cell was updated in place.
    refresh_.refresh();
}

void TagCommands::toggleHideCommand() {
    AppState& state = window_.state();
    const int id = state.currentperson;
    if (id < 1 || id > state.database.individualBound()) return;
    {
        EditScope edit(state.database, state.history,
                       "Hide Descendants of " + displayName(std::as_const(state.database).person(id)));
        toggleHideDescendants(state.database.person(id));
    }
    if (onlyMarkerChanges()) return;
    if (rebuildPersonListLine()) return;
    // The click is copied before the refresh, so the row used afterwards is the one from before
    // it.
    const NameClick click = window_.lastClick();
    // Unlike the highlight toggle, hiding never patches a compact line or a tree cell; it
    // refreshes the whole display.
    refresh_.refresh();
    if (click.source == NameSource::CompactList) compact_.list()->setCurrentRow(click.row);
    if (tree_.treeShown()) {
        TreeChartView* grid = tree_.grid();
        // The click's row is clamped to the generations shown and is at least 1; for example, row
        // 7 with 4 generations shown searches row 4.
        const int row = std::clamp(click.row, 1, std::max(1, grid->generationsShown()));
        // Finds the person by the bracketed id in the cell text, for example "[42]" for id 42, and
        // selects and scrolls to the first column that holds it.
        const QString wanted = QStringLiteral("[%1]").arg(id);
        for (int c = 1; c <= grid->columnsShown(); ++c) {
            if (grid->cellText(row, c).contains(wanted)) {
                grid->setCurrentCell(row, c);
                grid->scrollToCell(row, c);
                break;
            }
        }
    }
}

void TagCommands::removeAllHighlights() {
    // Only a Yes answer goes on; any other answer leaves every tag in place.
    if (window_.prompter().message("Remove highlighting from all individuals currently highlighted?",
                                   "Remove all 'highlight individual' markers", MessageIcon::Question,
                                   MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    {
        AppState& state = window_.state();
        EditScope edit(state.database, state.history, "Remove All Highlights");
        removeAllTags(state.database, TagKind::Highlight);
    }
    // The whole display is refreshed, because any number of people may have lost their marker.
    refresh_.refresh();
}

void TagCommands::removeAllHides() {
    if (window_.prompter().message("Allow descendants of all individuals to be displayed?",
                                   "Remove all 'hide descendants' markers", MessageIcon::Question,
                                   MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    {
        AppState& state = window_.state();
        EditScope edit(state.database, state.history, "Remove All Hide Tags");
        removeAllTags(state.database, TagKind::HideDescendants);
    }
    refresh_.refresh();
}

}  // namespace gorvane
