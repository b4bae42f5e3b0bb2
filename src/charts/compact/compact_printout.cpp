/*
 * Prints the compact descendants chart. A first walk with Counter sizes the listing for the length
 * question. After the title prompt the document is begun, and the title and legend are printed. A
 * second walk with ChartPrinter as visitor then prints each descendant, marriage, repeated branch
 * and later spouse at its generation's indent. ChartPrinter keeps three pending links per level:
 * open connector ends that are drawn when the next line of their kind at that level is printed, or
 * drawn to the page bottom and restarted at the top when a page breaks. Cancellation is checked
 * once per descendant, and the result comes back as a CompactPrintOutcome.
 */
#include "charts/compact/compact_printout.h"

#include <array>
#include <vector>

#include "charts/compact/compact_text.h"
#include "charts/compact/compact_walk.h"
#include "charts/output/printed_dates.h"
#include "charts/output/printed_page.h"
#include "charts/traditional/tree_print_geometry.h"
#include "charts/traditional/tree_printout.h"
#include "database/text.h"
#include "interfaces/palette.h"

namespace gorvane {

namespace {

constexpr std::string_view kPreparingPrompt = "Data being processed for printing ....... please wait!";
constexpr std::string_view kCompletePrompt = "Printing complete .... please select from the menu or toolbar";
constexpr std::string_view kLengthStoppedPrompt = "Chart preparation cancelled ... please select from menu or toolbar";
constexpr std::size_t kPrintedNoteWidth = 40;
// How far the partner's next spouse stands right of the partner.
constexpr double kLaterSpouseIndent = 0.6;
// Where a connector meets its line: the tick's left end and its right end.
constexpr double kConnectorX = 1.8;
constexpr double kTickEndX = 0.3;
// A link restarted at a page top starts just below the top margin.
constexpr double kRestartBelowTop = 0.04;

// ASCII only: just 'a'..'z' are shifted, and every other byte comes back unchanged.
char upperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// True only for a sex field of exactly one character that is 'M' or 'm'.
bool isMale(const Individual& p) { return p.sex.size() == 1 && upperChar(p.sex[0]) == 'M'; }

// Sizes the listing: one per descendant visited plus one per marriage whose level has a nonzero
// partner; repeated branches add nothing. Unlike ChartPrinter, it never returns false from
// descendant.
class Counter : public CompactWalkVisitor {
public:
    explicit Counter(const WalkState& walk) : walk_(walk) {}
    int count = 0;
    bool descendant(int, int) override {
        ++count;
        return true;
    }
    void marriage(int level, int) override { count += walk_.level(level).partner != 0 ? 1 : 0; }
    void repeatedBranch(int) override {}

private:
    const WalkState& walk_;
};

// Shared by both walks: counting passes honourTags false, printing passes true.
CompactWalkOptions walkOptions(const Params& params, bool honourTags) {
    CompactWalkOptions options;
    options.maxGenerations = compactMaxGenerations(params.num(slot::kTreeGenerations));
    options.repeatBranches = params.on(slot::kShowRepeatedBranches);
    options.honourTags = honourTags;
    return options;
}

// An open line end at (x, y), waiting to be joined to the next entry of its kind at the same
// level; with pending false there is nothing to draw.
struct Link {
    bool pending = false;
    double x = 0;
    double y = 0;
};

struct LevelLinks {
    Link sibling;   // from the previous child's tick, solid
    Link marriage;  // from the previous marriage line, dash-dot
    Link later;     // from the partner to the partner's next spouse, dotted
};

enum class Entry { Descendant, Partner, LaterSpouse };

class ChartPrinter : public CompactWalkVisitor {
public:
    explicit ChartPrinter(CompactPrintContext& context)
        : ctx_(context), s_(context.surface), p_(context.params), text_(CompactTextOptions::from(context.params)),
          db_(context.db), walk_(context.walk), margins_(pageGeometry(context.params)) {
        showOtherName_ = p_.on(slot::kShowOtherName);
        allBlack_ = !p_.on(slot::kPrintInColour);
        titles_ = allBlack_ ? kBlack : paletteIndex(p_.num(slot::kTitleColour));
        main_ = allBlack_ ? kBlack : paletteIndex(p_.num(slot::kTextColour));
        highlight_ = paletteIndex(p_.num(slot::kHighlightColour));
        const double usable = margins_.usableWidth(s_);
        // One generation's indent is a twelfth of the usable width less 40, e.g. usable 160 gives
        // 10. The width adjustment is used only strictly between 0.5 and 1.5, so 1.2 makes it 12,
        // while 1.5 or 0 leave it at 10.
        step_ = (usable - 40) / 12;
        const double factor = p_.num(slot::kWidthAdjustment);
        if (factor > 0.5 && factor < 1.5) step_ *= factor;
        bottom_ = margins_.bottomEdge(s_);
        top_ = margins_.top;
    }

    bool cancelled() const { return cancelled_; }

    // Level 1 sits 3 right of the left margin and each deeper level one step further, e.g. left 10
    // and step 10 put level 3 at 33.
    double entryX(int level) const { return margins_.left + 3 + step_ * (level - 1); }

    // The great-grandchildren line is added only when more than three generations are printed; the
    // legend ends with a blank line and x back at the left margin.
    void printLegend(int maxGenerations) {
        s_.setItalic(true);
        s_.setCurrentX(entryX(1));
        s_.printLine("Subject");
        legendLine(2, "Children");
        legendLine(3, "Grandchildren");
        if (maxGenerations > 3) legendLine(4, "Greatgrandchildren .....");
        s_.setForeColour(main_);
        s_.setItalic(false);
        s_.printLine(" ");
        s_.setCurrentX(margins_.left);
    }

    // The closing lines; a page break first when they would run off the page.
    void printClosing() {
        s_.setForeColour(titles_);
        // The closing needs 3 units below the current y; breakPage(0) extends no links, since its
        // level loop runs from 1 to 0.
        if (s_.currentY() + 3 > bottom_) breakPage(0);
        s_.printLine();
        printPageFooter(s_, {"File " + db_.currentfile + " updated " + db_.filedate, titles_, margins_.left, {}},
                        ctx_.today);
        s_.setForeColour(main_);
    }

    bool descendant(int id, int level) override {
        // Returning false with cancelled_ set is how a cancel stops the walk part way.
        if (ctx_.cancel.cancelled()) {
            cancelled_ = true;
            return false;
        }
        const Individual& person = db_.person(id);
        s_.setCurrentX(entryX(level));
        // Checked before and after the gap below, because the half unit added between consecutive
        // entries of one level can itself push the entry past the bottom.
        pageCheck(id, level);
        if (previousLevel_ == level) s_.setCurrentY(s_.currentY() + 0.5);
        previousLevel_ = level;
        pageCheck(id, level);

        const WalkLevel& here = walk_.level(level);
        const double x = s_.currentX();
        const double y = s_.currentY();
        s_.setForeColour(titles_);
        // Only the first child draws the short upright above its tick; later children are joined
        // to the previous sibling by the pending link instead.
        if (here.childindex == 1) s_.line(x - kConnectorX, y + 0.5, x - kConnectorX, y);
        s_.line(x - kTickEndX, y + 0.5, x - kConnectorX, y + 0.5);
        Link& sibling = links_[static_cast<std::size_t>(level)].sibling;
        // Joins this tick's left end to the previous sibling's tick end, which may have been
        // restarted at the page top by breakPage.
        if (sibling.pending) s_.line(x - kConnectorX, y + 0.5, sibling.x, sibling.y);
        // Left pending only while more children of this level follow, so the last child's tick
        // ends the line.
        sibling = here.morechildren == 1 ? Link{true, x - kConnectorX, y + 0.5} : Link{};
        s_.moveTo(x, y);

        nameColour(person.highlighted());
        // Descendants show their surname by the shared rule, while partners and later spouses
        // always show it.
        printName(person, compactSurnameShown(person, level, walk_, text_));
        printId(id);
        tail(person, Entry::Descendant, entryX(level));
        return true;
    }

    void marriage(int level, int spouseCount) override {
        const WalkLevel& here = walk_.level(level);
        const Individual& partner = db_.person(here.partner);
        const Family& family = db_.family(here.family);
        s_.setCurrentX(entryX(level));
        pageCheck(here.partner, level);
        previousLevel_ = level;

        const double x = s_.currentX();
        const double y = s_.currentY();
        LevelLinks& links = links_[static_cast<std::size_t>(level)];
        s_.setForeColour(titles_);
        // The dash-dot line runs from the previous marriage of this level, stored one unit below
        // that marriage's start, to this one.
        if (links.marriage.pending) {
            s_.setLineStyle(LineStyle::DashDot);
            s_.line(links.marriage.x, links.marriage.y, x, y);
            s_.setLineStyle(LineStyle::Solid);
        }
        links.marriage = here.morespouses == 1 ? Link{true, x, y + 1} : Link{};
        s_.moveTo(x, y);
        s_.setForeColour(main_);
        // Opened at the partner's indent plus 0.6 when the partner has a later spouse family;
        // marriageDone draws it and clears it.
        links.later = partnerMarriedAgain(level) ? Link{true, x + kLaterSpouseIndent, y + 1} : Link{};

        // A partner with blank forenames and surname prints nothing, though the links above are
        // still updated.
        if (trimRight(partner.forenames).empty() && trimRight(partner.surname).empty()) return;
        std::string symbol = p_.text(slot::kMarriageSymbol);
        // E.g. the second of three marriages prints the symbol followed by "2"; a first and only
        // marriage prints the symbol alone.
        if (marriageNumberShown(here.spouseindex, spouseCount)) symbol += std::to_string(here.spouseindex);
        s_.print(symbol);
        marriageDate(family);
        // A highlighted partner is always red and underlined, even when the chart is printed in
        // black.
        if (partner.highlighted()) {
            s_.setForeColour(kRed);
            s_.setUnderline(true);
        } else {
            nameColour(false);
        }
        printName(partner, true);
        printId(here.partner);
        familyNote(family);
        tail(partner, Entry::Partner, entryX(level));
    }

    void repeatedBranch(int level) override {
        s_.setCurrentX(entryX(level));
        pageCheckLines(1, level);
        s_.print("(see above)");
        s_.printLine();
    }

    // Prints the spouse the partner took in the family after this one, joined to the partner by
    // the dotted later link.
    void marriageDone(int level) override {
        if (!partnerMarriedAgain(level)) return;
        const WalkLevel& here = walk_.level(level);
        const Individual& partner = db_.person(here.partner);
        const SpouseFamilies families = validSpouseFamilies(db_, partner);
        // Searches the partner's spouse families from the last down to index 1; when this family
        // is not among them the search stops at 0, so the second family is taken.
        int j = families.count - 1;
        while (j > 0 && families[j] != here.family) --j;
        const int g = families[j + 1];
        const Family& next = db_.family(g);
        // The other side of that family: the wife for a male partner, otherwise the husband, with
        // an ID outside 1..individualBound becoming 0.
        const int spouse = validId(isMale(partner) ? next.wife() : next.husband());
        laterspouse_[static_cast<std::size_t>(level)] = static_cast<int16_t>(spouse);

        const double x = entryX(level) + kLaterSpouseIndent;
        s_.setCurrentX(x);
        pageCheck(spouse, level);
        Link& later = links_[static_cast<std::size_t>(level)].later;
        const double y = s_.currentY();
        s_.setForeColour(kBlue);
        s_.setLineStyle(LineStyle::Dotted);
        if (later.pending) s_.line(later.x, later.y, x, y);
        s_.setLineStyle(LineStyle::Solid);
        // Cleared once drawn, so a later page break does not extend it.
        later = Link{};
        s_.setForeColour(kBlack);
        s_.moveTo(x, y);

        const Individual& who = db_.person(spouse);
        s_.print(p_.text(slot::kMarriageSymbol));
        marriageDate(next);
        nameColour(who.highlighted());
        printName(who, true);
        printId(spouse);
        familyNote(next);
        tail(who, Entry::LaterSpouse, x);
    }

private:
    // Accepts 1..individualBound inclusive; anything else, including negatives, becomes 0.
    int validId(int id) const { return (id > 0 && id <= db_.individualBound()) ? id : 0; }

    // The partner of this marriage has a further spouse family after it.
    bool partnerMarriedAgain(int level) const {
        const WalkLevel& here = walk_.level(level);
        if (here.partner == 0) return false;
        const SpouseFamilies families = validSpouseFamilies(db_, db_.person(here.partner));
        // True only when the partner has at least two spouse families and this family is not the
        // last of them.
        return families.count >= 2 && families.back() != here.family;
    }

    // In black-only printing a highlight is shown by underlining; in colour, by the highlight
    // colour without underline.
    void nameColour(bool highlighted) {
        if (highlighted) {
            if (allBlack_) {
                s_.setForeColour(kBlack);
                s_.setUnderline(true);
            } else {
                s_.setForeColour(highlight_);
                s_.setUnderline(false);
            }
        } else {
            s_.setForeColour(main_);
            s_.setUnderline(false);
        }
    }

    // Forenames and surname (bold for a man) go out as one run, so that a
    // right-to-left name keeps its order and the space between its parts.
    void printName(const Individual& who, bool withSurname) {
        // Trailing blanks are trimmed and each part gets a following space; only the surname run
        // is marked bold, and only for a man.
        std::vector<TextRun> runs{{std::string(trimRight(who.forenames)) + " ", false}};
        if (withSurname) runs.push_back({std::string(trimRight(who.surname)) + " ", isMale(who)});
        s_.printRuns(runs);
    }

    void printId(int id) {
        if (p_.on(slot::kShowIds)) s_.print("[" + std::to_string(id) + "] ");
    }

    void marriageDate(const Family& family) {
        const bool dated = marriageDateShown(family, text_);
        // Italic only when the date part actually holds a date.
        s_.setItalic(dated);
        s_.print(marriageDatePart(family, text_));
        s_.setItalic(false);
    }

    void familyNote(const Family& family) {
        if (p_.on(slot::kShowNotes) && !trim(family.familynote).empty()) {
            // A space after the note too: the dates follow on the same line.
            s_.print(" " + std::string(trim(family.familynote)) + " ");
        }
    }

    // Ends an entry's line: the other name, the alias, the dates (with " >" when descendants are
    // hidden), then a note line at noteX cut to 40 characters. Colour and underline are reset
    // afterwards, so the next entry starts plain.
    void tail(const Individual& person, Entry entry, double noteX) {
        const std::string foreign(trim(person.foreignname));
        if (showOtherName_ && !foreign.empty()) {
            // Only a descendant's other name gets a leading space.
            const std::string text = entry == Entry::Descendant ? " " + foreign + " " : foreign + " ";
            const double mode = p_.num(slot::kOtherNameOption);
            // A mode above 1 prints in the other-name font and then restores the current one; mode
            // 1 prints in the current font; lower modes print nothing.
            if (mode > 1) {
                const std::string saved = s_.font().name;
                if (s_.setFontName(p_.text(slot::kOtherNameFont))) {
                    s_.print(text);
                    s_.setFontName(saved);
                } else {
                    // Left out for the rest of this chart.
                    showOtherName_ = false;
                    ctx_.missingFont = p_.text(slot::kOtherNameFont);
                }
            } else if (mode == 1) {
                s_.print(text);
            }
        }
        s_.setItalic(true);
        if (p_.on(slot::kShowAlias) && !trim(person.alias).empty()) s_.print(std::string(trim(person.alias)) + " ");
        std::string dates = printedDateParts(person, p_).all();
        if (person.descendantsHidden()) dates += " >";
        s_.print(dates);
        s_.printLine();
        s_.setItalic(false);
        if (p_.on(slot::kShowNotes) && !trim(person.treenote).empty()) {
            s_.setCurrentX(noteX);
            s_.print(cutToWidth(trim(person.treenote), kPrintedNoteWidth));
            s_.printLine();
        }
        s_.setForeColour(main_);
        s_.setUnderline(false);
    }

    void pageCheck(int id, int level) {
        const Individual& person = db_.person(id);
        // Reserves two lines when a note line will follow the entry.
        const bool note = p_.on(slot::kShowNotes) && !trim(person.treenote).empty();
        pageCheckLines(note ? 2 : 1, level);
    }

    void pageCheckLines(int lines, int level) {
        if (s_.currentY() + lines > bottom_) breakPage(level);
    }

    // Draws the pending links of levels 1..level down to the page bottom,
    // prints the page footer and goes on at the top of a new page, where the
    // links restart.
    void breakPage(int level) {
        // Colour and underline are saved and restored after the new page, so an entry broken
        // mid-style carries on in its style.
        const int colour = s_.foreColour();
        const bool underline = s_.font().underline;
        s_.setForeColour(titles_);
        s_.setUnderline(false);
        const double x = s_.currentX();
        // Only the links of levels 1 to the current level are drawn down and restarted.
        for (int k = 1; k <= level; ++k) {
            LevelLinks& links = links_[static_cast<std::size_t>(k)];
            continueLink(links.sibling, LineStyle::Solid);
            continueLink(links.marriage, LineStyle::DashDot);
            continueLink(links.later, LineStyle::Dotted);
        }
        s_.setLineStyle(LineStyle::Solid);
        // The page footer is printed only with a nonzero bottom margin, at size 8, and the
        // previous size is restored afterwards.
        if (p_.bottommargin > 0) {
            const double size = s_.font().size;
            s_.setFontSize(8);
            s_.moveTo(margins_.left, bottom_);
            s_.printLine("File " + db_.currentfile + " Page " + std::to_string(s_.pageNumber()));
            s_.setFontSize(size);
        }
        s_.newPage();
        // The new page resumes at the same x, at the top margin.
        s_.moveTo(x, top_);
        s_.setForeColour(colour);
        s_.setUnderline(underline);
    }

    void continueLink(Link& link, LineStyle style) {
        if (!link.pending) return;
        s_.setLineStyle(style);
        s_.line(link.x, link.y, link.x, bottom_);
        // The next join at this level then starts just below the new page's top.
        link.y = top_ + kRestartBelowTop;
    }

    void legendLine(int level, const char* caption) {
        const double x = entryX(level);
        s_.setCurrentX(x);
        const double y = s_.currentY();
        // Draws the same upright-and-tick connector shape that entries use, so the legend shows
        // each level's indent.
        s_.line(x - kConnectorX, y, x - kConnectorX, y + 0.5);
        s_.lineTo(x - kTickEndX, y + 0.5);
        s_.moveTo(x, y);
        s_.printLine(caption);
    }

    CompactPrintContext& ctx_;
    DrawingSurface& s_;
    const Params& p_;
    const CompactTextOptions text_;
    const Database& db_;
    const WalkState& walk_;
    const PageGeometry margins_;
    bool allBlack_ = true;
    int titles_ = kBlack;
    int main_ = kBlack;
    int highlight_ = kBlack;
    double step_ = 0;    // R: the indent of one generation
    double bottom_ = 0;  // lowest y an entry may reach
    double top_ = 0;
    int previousLevel_ = 0;
    bool cancelled_ = false;
    bool showOtherName_ = false;
    std::array<LevelLinks, kWalkLevels + 1> links_{};
    std::array<int16_t, kWalkLevels + 1> laterspouse_{};
};

// An empty description (no title given) means Stopped; a printer error text means Failed.
CompactPrintOutcome stopped(CompactPrintContext& ctx, std::string_view description) {
    ctx.prompter.busy(false);
    ctx.prompter.prompt("Printing Cancelled " + std::string(description) + " ... please select from the menu or toolbar");
    if (ctx.showCancelPrint) ctx.showCancelPrint(false);
    return description.empty() ? CompactPrintOutcome::Stopped : CompactPrintOutcome::Failed;
}

bool lengthAccepted(CompactPrintContext& ctx, int count) {
    // The visible list's line count is used when there is one, otherwise the walk's count; up to
    // 50 inclusive passes without asking.
    const int listed = ctx.shownLines ? *ctx.shownLines : count;
    if (listed <= kCompactLengthLimit) return true;
    const MessageAnswer answer =
        ctx.prompter.message("Listing will include about " + std::to_string(listed) + " names.  OK to continue?",
                             "List length warning!", MessageIcon::Information, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes) return true;
    ctx.prompter.busy(false);
    ctx.prompter.prompt(kLengthStoppedPrompt);
    return false;
}

}  // namespace

// Walks without honouring tags and counts with Counter; afterwards the morechildren and
// morespouses flags of every stack level are left at 0.
int compactPrintCount(const Database& db, const Params& params, int subject, WalkState& walk) {
    Counter counter(walk);
    walkCompact(db, subject, walkOptions(params, false), walk, counter);
    for (WalkLevel& level : walk.walkstack) {
        level.morechildren = 0;
        level.morespouses = 0;
    }
    return counter.count;
}

CompactPrintOutcome printCompactChart(CompactPrintContext& ctx, int subject) {
    DrawingSurface& s = ctx.surface;
    const Params& p = ctx.params;
    ctx.prompter.busy(true);
    ctx.prompter.prompt(kPreparingPrompt);
    // The count comes before anything is printed, so a No to the length question leaves no
    // document begun.
    const int count = compactPrintCount(ctx.db, ctx.params, subject, ctx.walk);
    if (!lengthAccepted(ctx, count)) return CompactPrintOutcome::Stopped;

    const Individual& who = ctx.db.person(subject);
    const std::string proposed =
        "Descendants chart for " + std::string(trimRight(who.forenames)) + " " + std::string(trimRight(who.surname));
    const std::optional<std::string> title = ctx.prompter.input("Enter title for tree", "Tree Title", proposed);
    // A cancelled or empty title also stops before the document is begun.
    if (!title || title->empty()) return stopped(ctx, "");
    // The chart font is set before beginDocument; the name read back after it is restored at the
    // end.
    if (!p.text(slot::kChartFont).empty()) s.setFontName(p.text(slot::kChartFont));
    if (!s.beginDocument(*title)) return stopped(ctx, s.documentError());

    if (ctx.showCancelPrint) ctx.showCancelPrint(true);
    const std::string fontName = s.font().name;
    s.setFontName(fontName);
    s.printLine();

    // Constructed only after the document is begun, since its constructor reads the margins and
    // usable width from the surface.
    ChartPrinter printer(ctx);
    s.moveTo(pageGeometry(p).left, pageGeometry(p).top);
    s.setFontSize(titleFontSize(p));
    // Lowers the title by the height of two characters below the top margin.
    s.setCurrentY(s.currentY() + s.textHeight("XX"));
    s.setBold(true);
    s.setItalic(true);
    // Uses the same colour rule as ChartPrinter's titles_.
    s.setForeColour(!p.on(slot::kPrintInColour) ? kBlack : paletteIndex(p.num(slot::kTitleColour)));
    s.printLine(*title);
    s.setFontSize(nameFontSize(p));
    s.setBold(false);
    s.setItalic(false);
    s.printLine(" ");
    const int maxGenerations = compactMaxGenerations(p.num(slot::kTreeGenerations));
    printer.printLegend(maxGenerations);

    walkCompact(ctx.db, subject, walkOptions(p, true), ctx.walk, printer);
    // Either the printer's own cancel or the token ends the print without the closing or
    // endDocument.
    if (printer.cancelled() || ctx.cancel.cancelled()) {
        if (ctx.showCancelPrint) ctx.showCancelPrint(false);
        ctx.prompter.busy(false);
        return CompactPrintOutcome::Cancelled;
    }

    printer.printClosing();
    if (ctx.showCancelPrint) ctx.showCancelPrint(false);
    // Checked again after the closing, which can itself break a page.
    if (ctx.cancel.cancelled()) {
        ctx.prompter.busy(false);
        return CompactPrintOutcome::Cancelled;
    }
    s.endDocument();
    ctx.prompter.prompt(kCompletePrompt);
    s.setFontName(fontName);
    ctx.prompter.busy(false);
    return CompactPrintOutcome::Printed;
}

}  // namespace gorvane
