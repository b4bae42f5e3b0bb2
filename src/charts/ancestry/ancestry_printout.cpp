#include "charts/ancestry/ancestry_printout.h"

#include <array>
#include <exception>
#include <optional>
#include <vector>

#include "charts/ancestry/ancestry_entry.h"
#include "database/text.h"
#include "interfaces/palette.h"

namespace gorvane {

namespace {

constexpr std::string_view kPreparingPrompt = "Data being processed for printing  ...  please wait!";
constexpr std::string_view kCompletePrompt =
    "Print processing complete .... please click on a name or choose from the menu or toolbar";
constexpr std::string_view kEntrySample = "Abcdefghij HIJKLMMMMMNO 1 Jan 1901-31 Dec 1999";
constexpr std::array<std::string_view, 7> kHeadings = {
    "Subject",          "Parents",          "Grandparents",     "Gt-grandparents",
    "Gt-gt-grandparents", "3Gt-grandparents", "4Gt-grandparents"};
// The vertical stroke of a bracket is the usable page height divided by
// these, generations 1 to 6.
constexpr std::array<double, 7> kBracketDivisors = {0, 6, 15, 35, 80, 180, 390};

class AncestryPrinter {
public:
    explicit AncestryPrinter(AncestryPrintRun& run) : run_(run), s_(run.printer), p_(run.params) {}

    PrintOutcome print(int subject) {
        const int generations = printedAncestryGenerations(p_);
        const double usableWidth = s_.pageWidth() - (p_.leftmargin + p_.rightmargin) * 12;
        run_.prompter.prompt(kPreparingPrompt);
        const Individual& who = run_.db.person(subject);
        const std::optional<std::string> title =
            run_.prompter.input("Enter title for tree", "Tree Title", "Ancestry chart for " + ancestryName(who));
        if (!title || title->empty()) return stopped("");
        if (!s_.beginDocument(*title)) return stopped(s_.documentError());
        begun_ = true;

        showCancel(true);
        const std::string fontName = s_.font().name;
        s_.setFontName(fontName);
        s_.printLine();
        s_.moveTo(left(), p_.topmargin * 6);
        printTitle(*title);

        s_.setFontSize(p_.namefontsize < 8 ? 10 : p_.namefontsize);
        s_.setBold(false);
        s_.setItalic(false);
        const double entryWidth = s_.textWidth(kEntrySample) +
                                  (p_.num(slot::kAncestryShowIds) == 1 ? s_.textWidth("[999]") : 0) +
                                  (p_.num(slot::kAncestryShowAlias) == 1 ? s_.textWidth("Mmmmmmmmmm") : 0);
        const double namesSize = s_.font().size;
        columns_.assign(static_cast<std::size_t>(generations), left());
        for (int g = 1; g < generations; ++g) {
            columns_[static_cast<std::size_t>(g)] = left() + g * (usableWidth - entryWidth) / (generations - 1);
        }
        printHeadings(generations, namesSize);

        s_.setItalic(false);
        s_.setFontSize(namesSize);
        s_.setForeColour(kBlack);
        s_.setCurrentY(s_.currentY() + s_.textHeight("MMM"));
        const double firstRow = s_.currentY();
        const double usableHeight = s_.pageHeight() - (p_.topmargin + p_.bottommargin) * 6;
        const double rowSpan = 0.95 * (s_.pageHeight() - firstRow - (p_.topmargin + p_.bottommargin) * 6) / 128;
        const double bracketWidth = (usableWidth - entryWidth) / (generations + 2);

        for (int r = 1; r <= kAncestryRows; ++r) {
            if (run_.cancel.cancelled()) return cancelled();
            s_.setCurrentY(firstRow + r * rowSpan);
            const int n = run_.tables.positionOnRow(r);
            const int id = run_.tables.at(n);
            if (id < 1) continue;
            if (n == 1) {
                s_.setCurrentX(columns_[0]);
            } else {
                const int g = ancestryGeneration(n);
                if (g >= generations) continue;
                s_.setCurrentX(columns_[static_cast<std::size_t>(g)]);
                const double x = s_.currentX();
                const double y = s_.currentY();
                s_.setForeColour(titleColour());
                s_.line(x - 0.5, y + 0.5, x - bracketWidth, y + 0.5);
                const double drop = usableHeight / kBracketDivisors[static_cast<std::size_t>(g)];
                s_.lineBy(0, n % 2 == 0 ? drop : -drop);
                s_.setForeColour(textColour());
                s_.moveTo(x, y);
            }
            printEntry(id);
        }

        printFooter();
        s_.setFontSize(namesSize);
        const std::string fontAfter = s_.font().name;
        s_.setForeColour(kBlack);
        showCancel(false);
        s_.endDocument();
        run_.prompter.prompt(kCompletePrompt);
        s_.setFontName(fontAfter);
        run_.prompter.busy(false);
        if (run_.finished) run_.finished();
        return PrintOutcome::Printed;
    }

    // A run-time error part way: the job is discarded.
    PrintOutcome failed(std::string_view description) {
        if (begun_) s_.abortDocument();
        stopped(description);
        return PrintOutcome::Failed;
    }

private:
    double left() const { return p_.leftmargin * 12; }
    bool colour() const { return p_.num(slot::kPrintInColour) != 0; }
    int titleColour() const { return colour() ? paletteIndex(p_.num(slot::kTitleColour)) : kBlack; }
    int textColour() const { return colour() ? paletteIndex(p_.num(slot::kTextColour)) : kBlack; }

    void showCancel(bool on) {
        if (run_.showCancelPrint) run_.showCancelPrint(on);
    }

    PrintOutcome stopped(std::string_view description) {
        if (run_.finished) run_.finished();
        run_.prompter.busy(false);
        run_.prompter.prompt("Printing Cancelled " + std::string(description) +
                             " ... please select from the menu or toolbar");
        showCancel(false);
        return description.empty() ? PrintOutcome::Stopped : PrintOutcome::Failed;
    }

    PrintOutcome cancelled() {
        stopped("");
        return PrintOutcome::Cancelled;
    }

    void printTitle(const std::string& title) {
        s_.setFontSize(p_.titlefontsize < 9 ? 18 : p_.titlefontsize);
        s_.setCurrentY(s_.currentY() + s_.textHeight("XX"));
        s_.setBold(true);
        s_.setItalic(true);
        s_.setForeColour(titleColour());
        s_.printLine(title);
    }

    // The headings above the columns; a heading that would run into the
    // previous one moves up or down by turns.
    void printHeadings(int generations, double namesSize) {
        s_.setFontSize(namesSize > 10 ? static_cast<int>(0.8 * namesSize) : 8);
        s_.setCurrentY(s_.currentY() + 1.6 * s_.textHeight("MMM"));
        s_.setItalic(true);
        s_.setCurrentX(columns_[0]);
        s_.print(kHeadings[0]);
        for (int g = 1; g < generations; ++g) {
            const double x = columns_[static_cast<std::size_t>(g)];
            if (s_.currentX() > x) s_.setCurrentY(s_.currentY() + (g % 2 == 1 ? -0.8 : 0.8));
            s_.setCurrentX(x);
            s_.print(kHeadings[static_cast<std::size_t>(g)]);
        }
    }

    void printEntry(int id) {
        const Individual& person = run_.db.person(id);
        if (person.highlighted()) {
            if (colour()) {
                s_.setForeColour(paletteIndex(p_.num(slot::kHighlightColour)));
            } else {
                s_.setForeColour(kBlack);
                s_.setUnderline(true);
            }
        } else {
            s_.setForeColour(textColour());
            s_.setUnderline(false);
        }
        s_.print(std::string(trimRight(person.forenames)) + " ");
        s_.setBold(true);
        s_.print(trimRight(person.surname));
        s_.setBold(false);
        if (p_.num(slot::kAncestryShowIds) == 1) s_.print(" [" + std::to_string(id) + "]");
        printForeignName(person);
        if (p_.num(slot::kAncestryShowAlias) == 1) {
            const std::string alias = trimmedAlias(person);
            if (!alias.empty()) {
                s_.setItalic(true);
                s_.print(" " + alias);
            }
        }
        s_.setItalic(true);
        s_.print(" " + ancestryDateText(person));
        s_.setItalic(false);
        s_.setForeColour(textColour());
        s_.setUnderline(false);
    }

    void printForeignName(const Individual& person) {
        if (p_.num(slot::kAncestryShowOtherName) != 1) return;
        const std::string name = trimmedForeignName(person);
        if (name.empty()) return;
        const double mode = p_.num(slot::kOtherNameOption);
        if (mode > 1) {
            const std::string saved = s_.font().name;
            if (!s_.setFontName(p_.otherNameFont())) {
                // Off for later charts too, until the user turns it on again.
                p_[slot::kAncestryShowOtherName].set(0);
                return;
            }
            s_.print(" " + name);
            s_.setFontName(saved);
        } else if (mode == 1) {
            s_.print(" " + name);
        }
    }

    void printFooter() {
        s_.moveTo(columns_[0], s_.pageHeight() - p_.bottommargin * 6 - 2);
        s_.setFontSize(8);
        s_.setForeColour(titleColour());
        s_.printLine("File " + run_.db.currentfile + " updated " + run_.db.filedate);
        s_.setCurrentX(columns_[0]);
        s_.printLine("Printed on " + run_.today + " using " + std::string(kProgramVersionText));
    }

    AncestryPrintRun& run_;
    DrawingSurface& s_;
    Params& p_;
    std::vector<double> columns_;
    bool begun_ = false;
};

}  // namespace

int printedAncestryGenerations(const Params& params) {
    const double g = params.num(slot::kAncestryGenerations);
    return g > 2 && g < 8 ? static_cast<int>(g) : 6;
}

PrintOutcome printAncestryChart(AncestryPrintRun& run, int subject) {
    run.prompter.busy(true);
    run.lastancestryprint = subject;
    collectAncestors(run.db, subject, run.tables);
    AncestryPrinter printer(run);
    if (run.tables.at(1) < 1) return printer.failed("there is no individual " + std::to_string(subject));
    try {
        return printer.print(subject);
    } catch (const std::exception& error) {
        return printer.failed(error.what());
    }
}

}  // namespace gorvane
