/*
 * Draws one tree cell in the classic look: connector lines, the marriage sign, the name and the
 * chosen details, each detail on its own centred line inside the cell's box. A CellPrinter holds
 * one cell's context for a single print call. print draws the connectors, then printName and
 * printDetails add lines while room reports space below, and finally the hidden-descendants mark
 * and the drop to the children follow. printTreeCell, the printout's entry, either hands off to
 * the modern drawing or builds the classic context and takes the highlight from the individual's
 * tag.
 */
#include "charts/output/printed_dates.h"
#include "interfaces/palette.h"
#include "charts/traditional/tree_printout.h"

#include "charts/chart/chart.h"
#include "charts/traditional/modern_tree_drawing.h"
#include "database/text.h"
#include "files/dates/gedcom_date.h"

namespace gorvane {

namespace {

class CellPrinter {
public:
    // Only a real individual can show highlighted, whatever the caller passes.
    CellPrinter(const TreeCellContext& context, const TreeCell& cell, const CellGeometry& geometry, bool highlighted)
        : ctx_(context), s_(context.surface), params_(context.params), cell_(cell), g_(geometry),
          style_(context.style), highlighted_(highlighted && cell.person()) {}

    void print() {
        const double x = g_.x;
        const double half = g_.column / 2;
        const double y = g_.textTop;
        s_.setForeColour(style_.titles);
        // The sibling bar runs along the box top: half a column to the left after an earlier
        // sibling, half to the right before a later one. A descendant also gets a drop from the
        // bar down to its name.
        if (cell_.has(NotFirstChild)) s_.line(x, g_.top, x - half, g_.top);
        if (cell_.has(MoreSiblings)) s_.line(x, g_.top, x + half, g_.top);
        if (cell_.has(NonRoot)) s_.line(x, g_.top, x, g_.top + 2 * g_.lineHeight);
        s_.moveTo(x, y);

        // An empty cell only carries marks added by finishGrid. A marriage link running through it
        // draws the dashed double line across the whole column, and nothing else.
        if (cell_.empty()) {
            if (cell_.has(PartnerNode) && cell_.has(SpouseFollows)) {
                s_.setLineStyle(LineStyle::DashDot);
                s_.line(x - half, y + 0.3, x + half, y + 0.3);
                s_.line(x - half, y + 0.7, x + half, y + 0.7);
                s_.setLineStyle(LineStyle::Solid);
            }
            return;
        }

        // The two halves of the marriage sign "=" between neighbouring cells.
        if (cell_.has(PartnerNode)) {
            // Each half is one unit long and sits at the cell's edge, so a descendant's right half
            // and its partner's left half meet at the shared border.
            s_.line(x - half, y + 0.3, x - half + 1, y + 0.3);
            s_.line(x - half, y + 0.7, x - half + 1, y + 0.7);
        } else if (cell_.has(SpouseFollows)) {
            s_.line(x + half - 1, y + 0.3, x + half, y + 0.3);
            s_.line(x + half - 1, y + 0.7, x + half, y + 0.7);
        }
        s_.moveTo(x, y);

        printName();
        printDetails();

        if (highlighted()) s_.setForeColour(style_.main);
        s_.setUnderline(false);
        s_.setForeColour(style_.titles);
        // The V marks an individual whose descendants are hidden, and it prints only if a line is
        // still free in the box.
        if (person() && person()->descendantsHidden() && room()) putLine("V");

        // The drop from a couple runs down the cell's left edge, where the marriage sign sits, and
        // then across to the centre at the box bottom. The drop from a single parent runs straight
        // down from below the last printed line.
        if (!g_.lastGeneration && cell_.has(ChildrenBelow)) {
            const double bottom = g_.top + g_.boxHeight;
            if (cell_.has(PartnerNode) || cell_.has(SpouseFollows)) {
                s_.line(x - half, y + 0.7, x - half, bottom);
                s_.lineTo(x, bottom);
            } else {
                s_.printLine();
                s_.line(x, s_.currentY(), x, bottom);
            }
        }
        s_.setForeColour(style_.main);
    }

private:
    const Individual* person() const {
        return cell_.person() && cell_.id <= ctx_.db.individualBound() ? &ctx_.db.person(cell_.id) : nullptr;
    }
    bool highlighted() const { return highlighted_; }
    bool male() const { return cell_.male == 1; }
    // This is true while one more line fits above the box bottom. Each detail checks it, so once
    // the box is full the remaining details are dropped.
    bool room() { return s_.currentY() < g_.top + g_.boxHeight - g_.lineHeight; }
    // This is true when the text is narrower than the column, and callers print a detail only
    // then.
    bool narrow(std::string_view text) { return s_.textWidth(text) < g_.column; }

    // Ends the line so far and prints text centred on the column.
    void putLine(std::string_view text) {
        s_.printLine();
        s_.setCurrentX(g_.x - s_.textWidth(text) / 2);
        s_.print(text);
    }

    void printName() {
        s_.setForeColour(style_.main);
        std::string a;
        if (cell_.has(PartnerNode)) {
            a = params_.text(slot::kMarriageSymbol);
            if (cell_.marriagenumber != 0) a += std::to_string(cell_.marriagenumber);
            a += " ";
        }
        std::string b;
        std::string c;
        if (const Individual* p = person()) {
            a += std::string(trim(p->forenames));
            // The surname is left out only when it repeats the husband's surname one level up and
            // the option to show repeated surnames is off.
            if (!(cell_.has(RepeatedSurname) && !params_.on(slot::kShowRepeatedSurnames))) b = " " + std::string(trim(p->surname));
            if (style_.showIds) c = " [" + std::to_string(cell_.id) + "]";
        } else {
            a += "?";
        }
        if (highlighted()) {
            if (style_.underlineHighlight) {
                s_.setForeColour(kBlack);
                s_.setUnderline(true);
            } else {
                s_.setForeColour(style_.highlight);
            }
        }
        // The pieces of a line go out together, so that a right-to-left
        // name keeps its order and spaces.
        const double width = s_.textWidth(a + b + c);
        // A name wider than the column less five units breaks after the forenames: a goes on the
        // first line, and the surname and id go on the second. Both lines are centred.
        if (width > g_.column - 5) {
            s_.setCurrentX(g_.x - s_.textWidth(a) / 2);
            s_.print(a);
            s_.printLine();
            s_.setCurrentX(g_.x - s_.textWidth(b + c) / 2);
            s_.printRuns({{b, male()}, {c, false}});
        } else {
            s_.setCurrentX(g_.x - width / 2 - (male() ? 1 : 0));
            s_.printRuns({{a, false}, {b, male()}, {c, false}});
        }
        s_.setBold(false);
    }

    void printDetails() {
        const Individual* p = person();
        // Once a missing other-name font has been recorded in the context, other names are skipped
        // for the rest of the drawing.
        const bool otherName = params_.on(slot::kShowOtherName) && !(ctx_.missingFont && *ctx_.missingFont);
        if (p && otherName && !trim(p->foreignname).empty()) printForeignName(std::string(trim(p->foreignname)));
        if (p && params_.on(slot::kShowAlias) && !trim(p->alias).empty()) {
            s_.setItalic(true);
            const std::string alias(trim(p->alias));
            if (room() && narrow(alias)) putLine(alias);
            s_.setItalic(false);
        }
        if (p) printDates(printedDateParts(*p, params_));
        if (cell_.has(PartnerNode) && cell_.family > 0 && cell_.family <= ctx_.db.familyBound()) printMarriage();
        if (p && params_.on(slot::kShowNotes) && !trim(p->treenote).empty()) {
            const std::string note(trim(cutToWidth(p->treenote, 40)));
            if (room() && narrow(note)) putLine(note);
        }
        if (cell_.has(RepeatedBranch) && !params_.on(slot::kShowRepeatedBranches) && room()) putLine("(see elsewhere)");
    }

    void printForeignName(const std::string& name) {
        // Mode 1 prints the other name in the current font. A mode above 1 switches to the
        // other-name font and restores the saved font afterwards. Other modes print nothing. If
        // the switch fails, the font name is recorded for the caller and the cell goes on without
        // the name.
        const double mode = params_.num(slot::kOtherNameOption);
        if (mode > 1) {
            const std::string saved = s_.font().name;
            if (!s_.setFontName(params_.text(slot::kOtherNameFont))) {
                if (ctx_.missingFont) *ctx_.missingFont = params_.text(slot::kOtherNameFont);
                return;
            }
            if (room() && narrow(name)) putLine(name);
            s_.setFontName(saved);
        } else if (mode == 1) {
            if (room() && narrow(name)) putLine(name);
        }
    }

    void printDates(const DateParts& d) {
        if (d.empty()) return;
        s_.setItalic(true);
        const std::string all = d.b1 + d.b2 + d.d1 + d.d2;
        // All the date parts go on one line when they fit. Otherwise birth and death go on
        // separate lines, and each falls back to its first part when the whole part does not fit.
        if (narrow(all)) {
            if (room()) putLine(all);
        } else if (room()) {
            const std::string birth = d.b1 + d.b2;
            const std::string death = d.d1 + d.d2;
            if (!birth.empty()) putLine(narrow(birth) ? birth : d.b1);
            if (!death.empty()) putLine(narrow(death) ? death : d.d1);
        }
        s_.setItalic(false);
    }

    void printMarriage() {
        const Family& f = ctx_.db.family(cell_.family);
        std::string date;
        if (params_.on(slot::kShowMarriageDates) && datePresent(f.marriagedate)) date = "m " + shownDate(f.marriagedate) + " ";
        const std::string note = params_.on(slot::kShowNotes) ? std::string(trim(f.familynote)) : std::string();
        s_.setItalic(true);
        // The date and the note are printed together when they fit the column; otherwise only the
        // date is printed.
        std::string text = date + " " + note;
        if (!narrow(text)) text = date;
        if (!text.empty() && room()) putLine(text);
        s_.setItalic(false);
    }

    const TreeCellContext& ctx_;
    DrawingSurface& s_;
    const Params& params_;
    const TreeCell& cell_;
    const CellGeometry& g_;
    const TreeCellStyle& style_;
    bool highlighted_;
};

}  // namespace

// Without colour printing every colour is black, so a highlight is shown by underlining instead.
TreeCellStyle printedCellStyle(const Params& params) {
    TreeCellStyle style;
    const bool allBlack = !params.on(slot::kPrintInColour);
    style.titles = allBlack ? kBlack : paletteIndex(params.num(slot::kTitleColour));
    style.main = allBlack ? kBlack : paletteIndex(params.num(slot::kTextColour));
    style.highlight = allBlack ? kBlack : paletteIndex(params.num(slot::kHighlightColour));
    style.underlineHighlight = allBlack;
    style.showIds = params.on(slot::kShowIds);
    return style;
}

void drawTreeCell(const TreeCellContext& context, const TreeCell& cell, const CellGeometry& geometry,
                  bool highlighted) {
    CellPrinter(context, cell, geometry, highlighted).print();
}

// The look is chosen from the print options. The classic path passes the context's missingFont, so
// a failed other-name font reaches the printout.
void printTreeCell(TreePrintContext& context, const TreeCell& cell, const CellGeometry& geometry) {
    if (printedLook(context.params) == ChartLook::Modern) {
        drawModernTreeCell(context.db, context.params, context.surface, cell, geometry, context.subject,
                           ChartDetail::Full);
        return;
    }
    const TreeCellContext cellContext{context.db, context.params, context.surface, printedCellStyle(context.params),
                                      &context.missingFont};
    // The highlight comes from the individual's own tag, and only for a real individual within the
    // database's bound.
    const bool highlighted = cell.person() && cell.id <= context.db.individualBound() && context.db.person(cell.id).highlighted();
    drawTreeCell(cellContext, cell, geometry, highlighted);
}

}  // namespace gorvane
