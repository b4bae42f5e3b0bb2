/*
 * Draws the modern look one cell at a time. modernTreeBox places the box inside its column.
 * drawModernTreeCell draws the connecting lines first and the filled box over them, then the
 * marriage symbol, the name and the detail lines, as far as the detail level allows. Text goes
 * through centred, which refuses lines past the box's bottom, and fitted, which shortens a line
 * with an ellipsis. Each drawn cell saves the surface font on entry and puts back the size, bold
 * and italic it changes, leaving black as the colour.
 */
#include "charts/traditional/modern_tree_drawing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "charts/chart/person_look.h"
#include "charts/output/printed_dates.h"
#include "database/text.h"

namespace gorvane {

namespace {

constexpr double kBoxGap = 0.8;  // units either side of a box in its column

// The text cut (at a character boundary) with "…" so that it fits `width`.
std::string fitted(DrawingSurface& s, const std::string& text, double width) {
    if (s.textWidth(text) <= width) return text;
    std::string cut = text;
    while (!cut.empty()) {
        cut.pop_back();
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
        if (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0xC0) cut.pop_back();
        // Trailing spaces are trimmed before the ellipsis so that it sits against the last word.
        const std::string tried = std::string(trimRight(cut)) + "\u2026";
        if (s.textWidth(tried) <= width) return tried;
    }
    // The result is empty when not even one character plus the ellipsis fits.
    return {};
}

// Writes a line centred in the box at `y` when it fits above `bottom`.
bool centred(DrawingSurface& s, const std::string& text, const TreeBox& box, double& y, double lineHeight) {
    if (text.empty()) return true;
    // The 0.05 allowance lets a line that ends just at the bottom through. Returning false tells
    // the caller to stop adding lines.
    if (y + lineHeight > box.bottom + 0.05) return false;
    // Taking 0.6 units off the width leaves padding inside the box edges.
    const std::string line = fitted(s, text, box.right - box.left - 0.6);
    s.moveTo((box.left + box.right) / 2 - s.textWidth(line) / 2, y);
    s.printRuns({{line, s.font().bold}});
    y += lineHeight;
    return true;
}

std::vector<std::string> detailLines(const Database& db, const Params& params, const TreeCell& cell,
                                     const Individual& person, DrawingSurface& s, double width) {
    std::vector<std::string> lines;
    // The other name shows only when the other-name option has the value 1.
    if (params.on(slot::kShowOtherName) && params.num(slot::kOtherNameOption) == 1) {
        const std::string other(trim(person.foreignname));
        if (!other.empty()) lines.push_back(other);
    }
    if (params.on(slot::kShowAlias)) {
        const std::string alias(trim(person.alias));
        if (!alias.empty()) lines.push_back("\u201C" + alias + "\u201D");
    }
    const DateParts dates = printedDateParts(person, params);
    if (!dates.empty()) {
        // Dates go on one line when they fit. Otherwise the birth parts and the death parts go on
        // two lines, each only if it is non-empty.
        if (s.textWidth(dates.all()) <= width) {
            lines.push_back(dates.all());
        } else {
            if (!(dates.b1 + dates.b2).empty()) lines.push_back(dates.b1 + dates.b2);
            if (!(dates.d1 + dates.d2).empty()) lines.push_back(dates.d1 + dates.d2);
        }
    }
    // The marriage date appears only on a partner cell whose family index lies within the family
    // table.
    if (cell.partner() && cell.family > 0 && cell.family <= db.familyBound() && params.on(slot::kShowMarriageDates)) {
        const Family& family = db.family(cell.family);
        if (datePresent(family.marriagedate)) lines.push_back("m. " + std::string(trim(family.marriagedate)));
    }
    if (params.on(slot::kShowNotes)) {
        // The note is cut to its first 40 bytes before it is trimmed.
        const std::string note(trim(std::string_view(person.treenote).substr(0, 40)));
        if (!note.empty()) lines.push_back(note);
    }
    return lines;
}

}  // namespace

// The box keeps kBoxGap from each side of its column. It starts 1.4 lines below the cell top and
// ends one line above the cell bottom, leaving room for the sibling bar and the children's line. A
// column of 20 at x 50 gives left 40.8 and right 59.2.
TreeBox modernTreeBox(const CellGeometry& cell) {
    const double half = cell.column / 2;
    return {cell.x - half + kBoxGap, cell.top + 1.4 * cell.lineHeight, cell.x + half - kBoxGap,
            cell.top + cell.boxHeight - 1.0 * cell.lineHeight};
}

void drawModernTreeCell(const Database& db, const Params& params, DrawingSurface& s, const TreeCell& cell,
                        const CellGeometry& geo, int subject, ChartDetail detail) {
    // A cell with no person and no flags draws nothing; an empty cell that has flags still draws
    // its lines.
    if (cell.empty() && cell.flags == 0) return;
    const FontSpec kept = s.font();
    const TreeBox box = modernTreeBox(geo);
    const double x = geo.x;
    const double half = geo.column / 2;
    // The marriage line runs at the box's mid-height.
    const double marriageY = (box.top + box.bottom) / 2;
    // The cell's lines first, its box over them.
    s.setForeColour(kDarkGrey);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    // The sibling bar runs along the cell's top: the left half when a sibling came before, the
    // right half when more follow. NonRoot drops a line from the bar to the box.
    if (cell.has(NotFirstChild)) s.line(x - half, geo.top, x, geo.top);
    if (cell.has(MoreSiblings)) s.line(x, geo.top, x + half, geo.top);
    if (cell.has(NonRoot)) s.line(x, geo.top, x, box.top);
    if (cell.empty()) {
        // An empty cell between partners still carries the marriage line across its whole width.
        if (cell.has(PartnerNode) && cell.has(SpouseFollows)) s.line(x - half, marriageY, x + half, marriageY);
        s.setLineWidth(0);
        s.setForeColour(kBlack);
        return;
    }
    if (cell.has(PartnerNode)) s.line(x - half, marriageY, box.left, marriageY);
    if (cell.has(SpouseFollows)) s.line(box.right, marriageY, x + half, marriageY);
    if (!geo.lastGeneration && cell.has(ChildrenBelow)) {
        const double bottom = geo.top + geo.boxHeight;
        // With a partner line, the children's line drops from the marriage line at the column's
        // left edge and turns to the column centre. Otherwise it goes straight down from the box.
        if (cell.has(PartnerNode) || cell.has(SpouseFollows)) {
            s.line(x - half, marriageY, x - half, bottom);
            s.lineTo(x, bottom);
        } else {
            s.line(x, box.bottom, x, bottom);
        }
    }
    s.setLineWidth(0);
    // A person id beyond the table also gets the empty box, so that id is never looked up.
    if (!cell.person() || cell.id > db.individualBound()) {
        // A marriage recorded without a partner: an empty place.
        const BoxColours empty = emptyBoxColours();
        s.fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top, 0.8, empty.fill, empty.edge);
        s.setForeColour(kBlack);
        return;
    }
    const Individual& person = db.person(cell.id);
    // The subject's look applies only on the subject's own cell, not on a cell where the subject
    // appears as a partner.
    const bool isSubject = cell.id == subject && !cell.partner();
    const BoxColours colours = modernBoxColours(person, isSubject);
    const bool lit = person.highlighted();
    // Subject and highlighted boxes get an edge width of 2. A highlighted edge takes the colour
    // from the highlight option.
    s.setLineWidth(isSubject || lit ? 2 : 0.75);
    const PaletteColour edge = lit ? paletteColour(paletteIndex(params.num(slot::kHighlightColour))) : colours.edge;
    s.fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top, 0.8, colours.fill, edge);
    s.setLineWidth(0);
    if (cell.has(PartnerNode) && detail == ChartDetail::Full) {
        // The marriage symbol sits on the line between the partners.
        s.setFontSize(std::max(6.0, kept.size - 2));
        s.setBold(false);
        s.setForeColour(kDarkGrey);
        std::string sign = params.text(slot::kMarriageSymbol);
        if (cell.marriagenumber > 0) sign += std::to_string(cell.marriagenumber);
        // The symbol is centred on the column's left edge, just above the marriage line.
        s.moveTo(x - half - s.textWidth(sign) / 2, marriageY - s.textHeight(sign) - 0.05);
        s.print(sign);
        s.setFontSize(kept.size);
    }
    s.setForeColour(kBlack);
    // Shapes ends after the box and symbol; Initials centres the sex mark and initials vertically;
    // any other detail draws the name and its details.
    if (detail == ChartDetail::Shapes) return;
    const double lineHeight = s.textHeight("M");
    if (detail == ChartDetail::Initials) {
        s.setBold(true);
        double y = (box.top + box.bottom) / 2 - lineHeight / 2;
        centred(s, std::string(sexMark(person)) + initialsOf(person), box, y, lineHeight);
        s.setBold(kept.bold);
        return;
    }
    double y = box.top + 0.15;
    std::string name = nameOrId(person, cell.id);
    const std::string_view mark = sexMark(person);
    if (!mark.empty()) name = std::string(mark) + " " + name;
    // The id is not added when the name already begins with '['.
    if (params.on(slot::kShowIds) && name.front() != '[') name += " [" + std::to_string(cell.id) + "]";
    s.setBold(true);
    // When the name is split, each of the two lines is still shortened by fitted if it alone is
    // too wide.
    if (s.textWidth(name) > box.right - box.left - 0.6) {
        // Too wide for one line: forenames above, surname below.
        std::string first(trim(person.forenames));
        if (!mark.empty()) first = std::string(mark) + " " + first;
        std::string second(trim(person.surname));
        if (params.on(slot::kShowIds)) second += " [" + std::to_string(cell.id) + "]";
        centred(s, first, box, y, lineHeight);
        centred(s, second, box, y, lineHeight);
    } else {
        centred(s, name, box, y, lineHeight);
    }
    s.setBold(false);
    s.setItalic(true);
    s.setForeColour(kDarkGrey);
    // The details stop at the first line that would pass the box bottom, so the lines after it are
    // dropped.
    for (const std::string& line : detailLines(db, params, cell, person, s, box.right - box.left - 0.6)) {
        if (!centred(s, line, box, y, lineHeight)) break;
    }
    s.setItalic(kept.italic);
    s.setBold(kept.bold);
    s.setForeColour(kBlack);
}

void drawModernTreeCells(const Database& db, const Params& params, DrawingSurface& s, const TreeGrid& grid,
                         const TreeDrawingGeometry& geometry, const TreeCellRange& range, int subject,
                         ChartDetail detail) {
    if (range.empty()) return;
    // Goes column by column, and within each column down its generations.
    for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
        for (int g = range.firstGeneration; g <= range.lastGeneration; ++g) {
            drawModernTreeCell(db, params, s, grid.at(g, c), geometry.cell(g, c), subject, detail);
        }
    }
}

}  // namespace gorvane
