/*
 * Turns each tree cell into short text lines for the screen. `screenCellLines` reads a cell's
 * flags and IDs into lines, and `screenCellText` joins them with newlines. `screenTree` fills
 * cells generation by generation with a colour each, and finds the subject's column.
 * `idFromTreeCell` maps a clicked cell's text back to an ID.
 */
#include "charts/traditional/tree_screen.h"

#include "interfaces/palette.h"
#include "database/text.h"
#include "listings/list_lines.h"

namespace gorvane {

namespace {

// The 8-character halves let a sibling bar cover only the left or the right half of a 16-wide
// cell.
const std::string kDashes16 = "----------------";
const std::string kDashes8 = "--------";
const std::string kSpaces8 = "        ";

std::string marriageSymbol(const Params& params) { return params.text(slot::kMarriageSymbol); }

}  // namespace

std::vector<std::string> screenCellLines(const Database& db, const Params& params, const TreeCell& cell) {
    std::vector<std::string> lines;
    const bool notFirst = cell.has(NotFirstChild);
    const bool more = cell.has(MoreSiblings);
    // A middle sibling gets the full bar, a last sibling the left half, a first sibling with more
    // to come the right half. A lone non-root child gets a drop mark, and the root gets an empty
    // line.
    if (notFirst && more) {
        lines.push_back(kDashes16);
    } else if (notFirst) {
        lines.push_back(kDashes8 + kSpaces8);
    } else if (more) {
        lines.push_back(kSpaces8 + kDashes8);
    } else if (cell.has(NonRoot)) {
        lines.push_back("|");
    } else {
        lines.emplace_back();
    }
    lines.push_back(cell.has(NonRoot) ? "|" : "");

    std::string name;
    // This is an empty cell that `finishGrid` marked as part of a partner link, so the link shows
    // as dots across it.
    if (cell.empty() && cell.has(PartnerNode) && cell.has(SpouseFollows)) {
        name = ". . . . . . . .";
    } else if (!cell.empty()) {
        if (cell.has(PartnerNode)) {
            // For marriage number 2 the prefix becomes ". ." plus the symbol, then "2 "; a lone
            // marriage (number 0) gets no digit.
            name = ". ." + marriageSymbol(params);
            if (cell.marriagenumber != 0) name += std::to_string(cell.marriagenumber);
            name += " ";
        }
        if (cell.person()) {
            const Individual& p = db.person(cell.id);
            name += std::string(trim(p.forenames));
            // The surname is left out only for a repeated surname while the option to show repeats
            // is off.
            if (!(cell.has(RepeatedSurname) && !params.on(slot::kShowRepeatedSurnames))) name += " " + std::string(trim(p.surname));
            name += " [" + std::to_string(cell.id) + "]";
        } else {
            // A partner cell without a person, the walk's unknown partner, shows "?".
            name += "?";
        }
    }
    lines.push_back(name);

    if (cell.person() && db.person(cell.id).descendantsHidden()) lines.push_back("V");
    // The link dots go on the last line so far, which is the name or the "V" line.
    if (cell.has(SpouseFollows) && !cell.has(PartnerNode)) lines.back() += ". .";
    if (cell.has(RepeatedBranch) && !params.on(slot::kShowRepeatedBranches)) lines.push_back("(see elsewhere)");
    if (cell.has(ChildrenBelow)) {
        for (int i = 0; i < 3; ++i) lines.push_back(" | ");
    }
    return lines;
}

ScreenTree screenTree(const Database& db, const Params& params, const TreeGrid& grid, int subject) {
    ScreenTree tree;
    tree.generations = grid.generations;
    tree.columns = grid.columns;
    tree.fontName = params.text(slot::kChartFont);
    tree.cells.reserve(grid.cells.size());
    for (int g = 1; g <= grid.generations; ++g) {
        for (int c = 1; c <= grid.columns; ++c) {
            const TreeCell& cell = grid.at(g, c);
            ScreenCell out;
            out.text = screenCellText(db, params, cell);
            // Only a highlighted person turns light blue; empty cells and unknown partners stay
            // black.
            out.colour = (cell.person() && db.person(cell.id).highlighted()) ? kLightBlue : kBlack;
            tree.cells.push_back(std::move(out));
        }
    }
    tree.subjectColumn = subjectColumnOf(grid, subject);
    return tree;
}

std::string screenCellText(const Database& db, const Params& params, const TreeCell& cell) {
    const std::vector<std::string> lines = screenCellLines(db, params, cell);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

int subjectColumnOf(const TreeGrid& grid, int subject) {
    for (int c = 1; c <= grid.columns; ++c) {
        // The `generations > 0` test keeps `at(1, c)` off an empty grid; when the subject is not
        // found the result is column 1.
        if (grid.generations > 0 && grid.at(1, c).id == subject) return c;
    }
    return 1;
}

int idFromTreeCell(std::string_view text, int maxindividual) {
    const int id = idAfterBracket(text);
    // An ID outside 1..maxindividual, or text with no bracketed number, yields 0.
    return (id >= 1 && id <= maxindividual) ? id : 0;
}

}  // namespace gorvane
