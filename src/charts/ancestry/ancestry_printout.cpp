#include "charts/ancestry/ancestry_printout.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <vector>

#include "charts/ancestry/ancestry_entry.h"
#include "charts/output/printed_page.h"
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

// Names are made smaller in these steps, down to the smallest size, until
// nothing overlaps; headings likewise.
constexpr double kSizeStep = 0.25;
constexpr double kSmallestNames = 3;
constexpr double kSmallestHeadings = 4;
// The step between the two lines of headings.
constexpr double kHeadingShift = 0.8;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

bool overlap(const Box& a, const Box& b) {
    constexpr double kTouching = 1e-9;
    return a.left < b.right - kTouching && b.left < a.right - kTouching && a.top < b.bottom - kTouching &&
           b.top < a.bottom - kTouching;
}

bool anyOverlap(const std::vector<Box>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (overlap(boxes[i], boxes[j])) return true;
        }
    }
    return false;
}

bool anyOverlap(const std::vector<Box>& some, const std::vector<Box>& others) {
    for (const Box& a : some) {
        for (const Box& b : others) {
            if (overlap(a, b)) return true;
        }
    }
    return false;
}

// Where everything goes on the page for one size of names.
struct PageLayout {
    double names = 10;                  // the names' font size
    double entryWidth = 0;              // B
    std::vector<double> columns;        // x(g)
    double headingSize = 8;
    std::vector<double> headingY;       // the top of each heading
    double headingsEnd = 0;             // current Y after the last heading
    double firstRow = 0;                // Y0
    double rowSpan = 0;
    std::vector<double> brackets;       // the bracket's reach left of column g
    bool clear = false;                 // no heading or entry overlaps another
};

class AncestryPrinter {
public:
    explicit AncestryPrinter(AncestryPrintRun& run)
        : run_(run),
          s_(run.printer),
          p_(run.params),
          margins_(pageGeometry(run.params)),
          showOtherName_(run.params.on(slot::kAncestryShowOtherName)) {}

    PrintOutcome print(int subject) {
        generations_ = printedAncestryGenerations(p_);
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
        s_.moveTo(left(), margins_.top);
        printTitle(*title);

        const PageLayout page = fittedLayout();
        printHeadings(page);
        s_.setItalic(false);
        s_.setFontSize(page.names);
        s_.setForeColour(kBlack);
        const double usableHeight = margins_.usableHeight(s_);
        // The bracket meets the middle of the name's line.
        const double bracketY = s_.textHeight("MMM") / 2;

        for (int r = 1; r <= kAncestryRows; ++r) {
            if (run_.cancel.cancelled()) return cancelled();
            s_.setCurrentY(page.firstRow + r * page.rowSpan);
            const int n = run_.tables.positionOnRow(r);
            const int id = run_.tables.at(n);
            if (id < 1) continue;
            if (n == 1) {
                s_.setCurrentX(page.columns[0]);
            } else {
                const int g = ancestryGeneration(n);
                if (g >= generations_) continue;
                s_.setCurrentX(page.columns[static_cast<std::size_t>(g)]);
                const double x = s_.currentX();
                const double y = s_.currentY();
                s_.setForeColour(titleColour());
                s_.line(x - 0.5, y + bracketY, x - page.brackets[static_cast<std::size_t>(g)], y + bracketY);
                const double drop = usableHeight / kBracketDivisors[static_cast<std::size_t>(g)];
                s_.lineBy(0, n % 2 == 0 ? drop : -drop);
                s_.setForeColour(textColour());
                s_.moveTo(x, y);
            }
            printEntry(id);
        }

        printFooter(page.columns[0]);
        s_.setFontSize(page.names);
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
    double left() const { return margins_.left; }
    bool colour() const { return p_.on(slot::kPrintInColour); }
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
        title_ = Box{s_.currentX(), s_.currentY(), s_.currentX() + s_.textWidth(title), 0};
        s_.printLine(title);
        title_.bottom = s_.currentY();
    }

    // ---- Fitting the chart to the page
    //
    // The chart is laid out as the page setup asks: names in the chosen size,
    // columns spread over the width, headings that would run into the one
    // before moved up or down by turns, the 127 rows spread over the height.
    // Where anything would then overlap (seven generations on a page, long
    // names), the columns are spread by the widths of the names instead, so
    // that a column whose entries lie less than a line from the previous
    // column's starts after them; where that does not do either, the names
    // and the headings are made smaller step by step, until every heading,
    // every entry and every bracket stands clear of the others.

    PageLayout fittedLayout() {
        const double chosen = p_.namefontsize < 8 ? 10 : p_.namefontsize;
        PageLayout page;
        for (double size = chosen;; size -= kSizeStep) {
            page = layoutFor(size, chosen, false);
            if (page.clear) break;
            // Columns spread by the widths of the names, where the even ones do not do.
            PageLayout spread = layoutFor(size, chosen, true);
            if (spread.clear) return spread;
            if (size - kSizeStep < kSmallestNames) break;
        }
        return page;
    }

    PageLayout layoutFor(double names, double chosen, bool spread) {
        PageLayout page;
        page.names = names;
        s_.setBold(false);
        s_.setItalic(false);
        s_.setFontSize(names);
        page.entryWidth = s_.textWidth(kEntrySample) +
                          (p_.on(slot::kAncestryShowIds) ? s_.textWidth("[999]") : 0) +
                          (p_.on(slot::kAncestryShowAlias) ? s_.textWidth("Mmmmmmmmmm") : 0);
        const double usableWidth = margins_.usableWidth(s_);
        page.columns.assign(static_cast<std::size_t>(generations_), left());
        for (int g = 1; g < generations_; ++g) {
            page.columns[static_cast<std::size_t>(g)] = left() + g * (usableWidth - page.entryWidth) / (generations_ - 1);
        }
        placeEverything(page, chosen);
        // Now that the rows' spacing is known: a column whose entries come
        // nearer the previous column's than a line starts clear of them.
        if (spread && spreadColumns(page)) placeEverything(page, chosen);
        return page;
    }

    // The headings, the rows and the brackets for the page's columns, and
    // whether everything stands clear.
    void placeEverything(PageLayout& page, double chosen) {
        std::vector<Box> headings;
        const double firstHeadingSize = chosen > 10 ? static_cast<int>(0.8 * chosen) : 8;
        for (double size = firstHeadingSize;; size -= kSizeStep) {
            headings = placeHeadings(page, size);
            if (!anyOverlap(headings) && !anyOverlap(headings, {title_})) break;
            if (size - kSizeStep < kSmallestHeadings) break;
        }
        const bool headingsClear = !anyOverlap(headings) && !anyOverlap(headings, {title_});

        s_.setFontSize(page.names);
        page.firstRow = page.headingsEnd + s_.textHeight("MMM");
        std::vector<Box> entries = entryBoxes(page);
        if (anyOverlap(entries, headings)) {
            // A heading moved down reaches below the first row: the rows start under it.
            for (const Box& heading : headings) page.firstRow = std::max(page.firstRow, heading.bottom);
            entries = entryBoxes(page);
        }
        const std::vector<Box> brackets = bracketBoxes(page, entries);
        page.clear = headingsClear && !anyOverlap(entries) && !anyOverlap(entries, headings) &&
                     !anyOverlap(brackets, entries) && lastColumnFits(page);
    }

    // Calls visit(row, id, generation) for each person the page prints.
    template <typename Visit>
    void forEachEntry(Visit visit) const {
        for (int r = 1; r <= kAncestryRows; ++r) {
            const int n = run_.tables.positionOnRow(r);
            const int id = run_.tables.at(n);
            if (id < 1) continue;
            const int g = n == 1 ? 0 : ancestryGeneration(n);
            if (g < generations_) visit(r, id, g);
        }
    }

    // The widest entry of each column at the names' size.
    std::vector<double> columnWidths(const PageLayout& page) {
        s_.setFontSize(page.names);
        std::vector<double> widths(static_cast<std::size_t>(generations_), 0);
        forEachEntry([&](int, int id, int g) {
            double& w = widths[static_cast<std::size_t>(g)];
            w = std::max(w, entryWidth(id));
        });
        return widths;
    }

    // Rows between an entry of column g and the nearest of its parents in column g + 1.
    static int rowsToParents(int g) { return 1 << std::max(0, 5 - g); }

    // Places the columns so that a column whose entries stand less than a
    // line from the previous column's starts after the widest of those,
    // the room left over shared out between the columns. False when the
    // even columns already stand clear.
    bool spreadColumns(PageLayout& page) {
        const std::vector<double> widths = columnWidths(page);
        const double height = s_.textHeight("MMM");
        const double gap = s_.textWidth("  ");
        std::vector<double> need(static_cast<std::size_t>(generations_), 0);
        bool any = false;
        for (int g = 1; g < generations_; ++g) {
            if (height <= rowsToParents(g - 1) * page.rowSpan) continue;
            need[static_cast<std::size_t>(g)] = widths[static_cast<std::size_t>(g - 1)] + gap;
            any = true;
        }
        if (!any) return false;
        double used = 0;
        for (double n : need) used += n;
        const double last = std::max(widths.back(), 0.0);
        const double spare = std::max(0.0, margins_.usableWidth(s_) - last - used) / (generations_ - 1);
        for (int g = 1; g < generations_; ++g) {
            page.columns[static_cast<std::size_t>(g)] =
                page.columns[static_cast<std::size_t>(g - 1)] + need[static_cast<std::size_t>(g)] + spare;
        }
        return true;
    }

    bool lastColumnFits(const PageLayout& page) {
        const std::vector<double> widths = columnWidths(page);
        return page.columns.back() + widths.back() <= left() + margins_.usableWidth(s_) + 1e-9;
    }

    // The brackets' strokes: from each parent's entry a line back towards
    // the child and a stroke down or up. The reach back is a share of the
    // room between the columns, cut short where it would run into the
    // child's column.
    std::vector<Box> bracketBoxes(PageLayout& page, const std::vector<Box>& entries) {
        const std::vector<double> widths = columnWidths(page);
        s_.setFontSize(page.names);
        const double usableHeight = margins_.usableHeight(s_);
        const double usableWidth = margins_.usableWidth(s_);
        const double bracketY = s_.textHeight("MMM") / 2;
        const double gap = s_.textWidth(" ");
        page.brackets.assign(static_cast<std::size_t>(generations_), 0);
        std::vector<Box> boxes;
        for (int g = 1; g < generations_; ++g) {
            const double x = page.columns[static_cast<std::size_t>(g)];
            const double even = (usableWidth - page.entryWidth) / (generations_ + 2);
            double reach = even;
            const auto strokes = [&](double length) {
                std::vector<Box> out;
                for (int r = 1; r <= kAncestryRows; ++r) {
                    const int n = run_.tables.positionOnRow(r);
                    if (n == 1 || run_.tables.at(n) < 1 || ancestryGeneration(n) != g) continue;
                    const double y = page.firstRow + r * page.rowSpan + bracketY;
                    const double drop = usableHeight / kBracketDivisors[static_cast<std::size_t>(g)];
                    out.push_back(Box{x - length, y, x - 0.5, y});
                    out.push_back(Box{x - length, n % 2 == 0 ? y : y - drop, x - length, n % 2 == 0 ? y + drop : y});
                }
                return out;
            };
            std::vector<Box> mine = strokes(reach);
            if (anyOverlap(mine, entries)) {
                const double room = x - (page.columns[static_cast<std::size_t>(g - 1)] + widths[static_cast<std::size_t>(g - 1)]);
                reach = std::max(0.5 + gap / 2, room - gap / 2);
                mine = strokes(reach);
            }
            page.brackets[static_cast<std::size_t>(g)] = reach;
            boxes.insert(boxes.end(), mine.begin(), mine.end());
        }
        return boxes;
    }

    // The headings' places at `size` as they are printed (see printHeadings).
    std::vector<Box> placeHeadings(PageLayout& page, double size) {
        page.headingSize = size;
        s_.setFontSize(size);
        s_.setItalic(true);
        const double height = s_.textHeight("MMM");
        const double shift = std::max(kHeadingShift, height);
        // A heading must end a space before the next one starts, or the two read as one word.
        const double space = s_.textWidth(" ");
        double y = title_.bottom + 1.6 * height;
        double end = 0;
        std::vector<Box> boxes;
        page.headingY.clear();
        for (int g = 0; g < generations_; ++g) {
            const double x = page.columns[static_cast<std::size_t>(g)];
            if (g > 0 && end > x) y += g % 2 == 1 ? -shift : shift;
            end = x + s_.textWidth(kHeadings[static_cast<std::size_t>(g)]) + space;
            page.headingY.push_back(y);
            boxes.push_back(Box{x, y, end, y + height});
        }
        page.headingsEnd = y;
        s_.setItalic(false);
        return boxes;
    }

    // Every entry printed, at the names' size.
    std::vector<Box> entryBoxes(PageLayout& page) {
        s_.setFontSize(page.names);
        const double height = s_.textHeight("MMM");
        page.rowSpan = 0.95 * (s_.pageHeight() - page.firstRow - (margins_.top + margins_.bottom)) / 128;
        std::vector<Box> boxes;
        forEachEntry([&](int r, int id, int g) {
            const double x = page.columns[static_cast<std::size_t>(g)];
            const double y = page.firstRow + r * page.rowSpan;
            boxes.push_back(Box{x, y, x + entryWidth(id), y + height});
        });
        return boxes;
    }

    // How wide printEntry prints person `id` in the current size.
    double entryWidth(int id) {
        const Individual& person = run_.db.person(id);
        double width = s_.textWidth(std::string(trimRight(person.forenames)) + " ");
        s_.setBold(true);
        width += s_.textWidth(trimRight(person.surname));
        s_.setBold(false);
        if (p_.on(slot::kAncestryShowIds)) width += s_.textWidth(" [" + std::to_string(id) + "]");
        const std::string foreign = trimmedForeignName(person);
        if (showOtherName_ && !foreign.empty() && p_.num(slot::kOtherNameOption) >= 1) {
            const std::string saved = s_.font().name;
            if (p_.num(slot::kOtherNameOption) > 1) s_.setFontName(p_.otherNameFont());
            width += s_.textWidth(" " + foreign);
            s_.setFontName(saved);
        }
        s_.setItalic(true);
        const std::string alias = trimmedAlias(person);
        if (p_.on(slot::kAncestryShowAlias) && !alias.empty()) width += s_.textWidth(" " + alias);
        width += s_.textWidth(" " + ancestryDateText(person));
        s_.setItalic(false);
        return width;
    }

    // The headings above the columns, where the layout put them: a heading
    // that would run into the previous one moves up or down by turns.
    void printHeadings(const PageLayout& page) {
        s_.setFontSize(page.headingSize);
        s_.setItalic(true);
        for (int g = 0; g < generations_; ++g) {
            s_.moveTo(page.columns[static_cast<std::size_t>(g)], page.headingY[static_cast<std::size_t>(g)]);
            s_.print(kHeadings[static_cast<std::size_t>(g)]);
        }
        s_.setCurrentY(page.headingsEnd);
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
        // One run, so that a right-to-left name keeps its order and spaces.
        std::vector<TextRun> name{{std::string(trimRight(person.forenames)) + " ", false},
                                  {std::string(trimRight(person.surname)), true}};
        if (p_.on(slot::kAncestryShowIds)) name.push_back({" [" + std::to_string(id) + "]", false});
        s_.printRuns(name);
        printForeignName(person);
        if (p_.on(slot::kAncestryShowAlias)) {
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
        if (!showOtherName_) return;
        const std::string name = trimmedForeignName(person);
        if (name.empty()) return;
        const double mode = p_.num(slot::kOtherNameOption);
        if (mode > 1) {
            const std::string saved = s_.font().name;
            if (!s_.setFontName(p_.otherNameFont())) {
                // Left out for the rest of this chart.
                showOtherName_ = false;
                run_.missingFont = p_.otherNameFont();
                return;
            }
            s_.print(" " + name);
            s_.setFontName(saved);
        } else if (mode == 1) {
            s_.print(" " + name);
        }
    }

    void printFooter(double x) {
        printPageFooter(s_,
                        {"File " + run_.db.currentfile + " updated " + run_.db.filedate, titleColour(), x,
                         margins_.bottomEdge(s_) - kChartFooterRows},
                        run_.today);
    }

    AncestryPrintRun& run_;
    DrawingSurface& s_;
    const Params& p_;
    const PageGeometry margins_;
    bool showOtherName_;
    int generations_ = 6;
    Box title_;
    bool begun_ = false;
};

}  // namespace

int printedAncestryGenerations(const Params& params) {
    const double g = params.num(slot::kAncestryGenerations);
    return g > 2 && g < 8 ? static_cast<int>(g) : 6;
}

PrintOutcome printAncestryChart(AncestryPrintRun& run, int subject) {
    run.prompter.busy(true);
    run.memory.remembered = subject;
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
