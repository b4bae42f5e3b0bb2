/*
 * Prints one individual's information page as a single print job. printDetailsPage starts the
 * document; DetailsPage then lays out the heading, the person's own details, the parents and, for
 * each partner family, the partner and children, adds the listing footer and ends the document.
 * Layout works by moving the surface's current position: tab jumps to a column measured from the
 * left margin, starting a new line when already past it, and pageCheck begins a new page near the
 * bottom. The chart font's name is saved at the start and put back after each use of the
 * other-name font. An exception during layout ends the print as Failed with its message on the
 * prompt line.
 */
#include "listings/details/details_printout.h"

#include <exception>

#include "charts/output/printed_page.h"
#include "database/text.h"
#include "files/dates/gedcom_date.h"
#include "listings/printout/column_listing.h"
#include "listings/printout/printout_style.h"

namespace gorvane {

namespace {

// Columns from L.
constexpr double kLabels = 0;
// Column offsets are in x units of 1/12 inch, so values at 24 stand 2 inches right of the left
// margin.
constexpr double kRelationLabels = 12;
constexpr double kValues = 24;
constexpr double kParents = 36;

// Only trailing blanks go; leading ones are kept.
std::string trimmed(std::string_view text) { return std::string(trimRight(text)); }

// A link to a record of the tables (whatever its sex); 0 and links
// outside the tables are absent.
bool inTables(const Database& db, int id) { return id >= 1 && id <= db.individualBound(); }

// Birth and death dates joined by a hyphen, each as shownDate renders it.
std::string lifeDates(const Individual& person) {
    return shownDate(person.birthdate) + "-" + shownDate(person.deathdate);
}

class DetailsPage {
public:
    // Margin, colours and sizes are read from the parameters once, so they must not change during
    // the print.
    explicit DetailsPage(DetailsPrint& print)
        : p_(print), s_(print.surface), db_(print.db), params_(print.params), left_(pageGeometry(print.params).left),
          colours_(printoutColours(print.params)), sizes_(printoutSizes(print.params)) {}

    void print(int id) {
        const Individual& person = db_.person(id);
        useChartFont(s_, params_);
        // Saved after the chart font is chosen, so every later restore returns to the chart font
        // rather than the surface's earlier one.
        fontName_ = s_.font().name;
        s_.printLine();
        s_.moveTo(left_, pageGeometry(params_).top);
        heading(id, person);
        ownDetails(person);
        parents(person);
        if (person.spousecount > 0) marriages(person);
        printListingFooter(s_, params_, db_, p_.today);
        s_.setForeColour(colours_.text);
        s_.endDocument();
        s_.setFontName(fontName_);
    }

private:
    // ---- Layout steps

    void heading(int id, const Individual& person) {
        s_.setFontSize(sizes_.title);
        // One line height of "XX" at the title size is left free above the title.
        s_.setCurrentY(s_.currentY() + s_.textHeight("XX"));
        s_.setItalic(true);
        s_.setBold(true);
        s_.setForeColour(colours_.title);
        s_.printLine("Information Page for Individual Number [" + std::to_string(id) + "]");
        s_.printLine();
        // printLine puts current X at the page's left edge, so each following line is moved back
        // to the left margin explicitly.
        s_.setCurrentX(left_);
        s_.setFontSize(sizes_.name);
        s_.setForeColour(colours_.highlight);
        s_.printLine(trimmed(person.forenames) + " " + trimmed(person.surname));
        s_.setForeColour(colours_.title);
        s_.setFontSize(sizes_.body);
        s_.setBold(false);
        s_.printLine();
        s_.setCurrentX(left_);
        s_.printLine("included in file " + db_.currentfile);
        s_.printLine();
        s_.setForeColour(colours_.text);
    }

    void ownDetails(const Individual& person) {
        // Any option of 1 or more prints the foreign name here; above 1 it is printed in the
        // other-name font.
        const int option = params_.otherNameOption();
        if (option >= 1 && !person.foreignname.empty()) {
            s_.setCurrentX(left_);
            label("Religious/Foreign Name  ");
            s_.setItalic(false);
            if (option > 1) s_.setFontName(params_.otherNameFont());
            s_.printLine(person.foreignname);
            s_.setFontName(fontName_);
            s_.printLine();
        }
        if (!person.alias.empty()) {
            s_.setCurrentX(left_);
            s_.setItalic(true);
            s_.printLine("Also known as " + person.alias);
            s_.printLine();
        }
        s_.setCurrentX(left_);
        label("Sex  ");
        // If the sex text reaches past L + 24, the tab puts the occupation on the next line.
        value(person.sex);
        tab(kValues);
        label("Occupation  ");
        value(person.occupation);
        s_.printLine();
        s_.printLine();

        labelledLine("Address  ", person.address);
        labelledLine("Telephone ", person.phone);
        s_.printLine();

        labelledLine("Born", shownDate(person.birthdate));
        labelledLine("at ", person.birthplace);
        labelledLine("Data Source", person.birthsource);
        s_.printLine();
        labelledLine("Died", shownDate(person.deathdate));
        labelledLine("at ", person.deathplace);
        labelledLine("Data Source", person.deathsource);
        s_.printLine();
        labelledLine("Buried at", person.burialplace);
        s_.printLine();

        s_.setCurrentX(left_);
        label("Notes");
        tab(kValues);
        value(person.treenote);
        // With an empty tree note current X equals the column, so the hidden note starts on the
        // Notes line; otherwise tab moves it to the next line.
        if (!person.hiddennote.empty()) {
            tab(kValues);
            wrapped(person.hiddennote);
        }
        s_.printLine();
        s_.printLine();
    }

    void parents(const Individual& person) {
        // No family when the parent link is not present, so both parent lines get only their
        // labels.
        const Family* family = db_.isPresentFamily(person.parentfamily) ? &db_.family(person.parentfamily) : nullptr;
        s_.setCurrentX(left_);
        s_.setItalic(true);
        s_.setForeColour(colours_.title);
        s_.print("Parents:");
        tab(kValues);
        s_.print("Father");
        s_.setForeColour(colours_.text);
        if (family && exists(family->husband())) {
            relative(family->husband(), kParents, true);
        } else {
            // relative ends its own line, so without a father the line is ended here; the mother's
            // line below always gets a further printLine, which leaves a blank line when she is
            // printed.
            s_.printLine();
        }
        s_.setCurrentX(left_);
        s_.setItalic(true);
        s_.setForeColour(colours_.title);
        tab(kValues);
        s_.print("Mother");
        s_.setForeColour(colours_.text);
        if (family && exists(family->wife())) relative(family->wife(), kParents, true);
        s_.printLine();
    }

    void marriages(const Individual& person) {
        s_.setCurrentX(left_);
        s_.setItalic(true);
        s_.setForeColour(colours_.title);
        s_.printLine("Partners & Children");
        s_.setForeColour(colours_.text);
        // Sex is trimmed and upper-cased; anything other than "M", empty included, takes the
        // partner from the husband's place.
        const bool man = upper(trimmed(person.sex)) == "M";
        // Spouse families are indexed from 1 and bounded both by the count and by
        // kMaxSpouseFamilies.
        for (int k = 1; k <= person.spousecount && k <= kMaxSpouseFamilies; ++k) {
            const int f = person.spousefamilies[static_cast<std::size_t>(k)];
            static const Family kNoFamily{};
            // A link that is not present uses an empty family, so the block still prints its
            // labels with that family's default values.
            const Family& family = db_.isPresentFamily(f) ? db_.family(f) : kNoFamily;
            partnerBlock(k, family, man);
        }
    }

    void partnerBlock(int k, const Family& family, bool man) {
        const int partner = man ? family.wife() : family.husband();
        s_.setCurrentX(left_);
        pageCheck();
        s_.setItalic(true);
        s_.setForeColour(colours_.title);
        tab(kRelationLabels);
        s_.print("partner " + std::to_string(k) + "  ");
        s_.setItalic(false);
        s_.setForeColour(colours_.text);
        // An assumed partner (slot 0) has no name to print.
        if (exists(partner)) {
            relative(partner, kValues, man);
        } else {
            s_.printLine();
        }

        tab(kValues);
        label("married on ");
        value(shownDate(family.marriagedate));
        tab(kValues);
        label("at ");
        value(family.marriageplace);
        s_.printLine();
        tab(kValues);
        value(family.familynote);
        s_.printLine();
        tab(kValues);
        label("data source ");
        value(family.marriagesource);
        s_.printLine();
        s_.printLine();
        tab(kValues);
        label("notes ");
        s_.printLine();
        s_.setItalic(false);
        // These notes are the partner's own, not the family's.
        if (exists(partner)) {
            const Individual& who = db_.person(partner);
            if (!who.treenote.empty()) {
                s_.printLine();
                pageCheck();
                tab(kValues);
                s_.printLine(who.treenote);
            }
            if (!who.hiddennote.empty()) {
                tab(kValues);
                wrapped(who.hiddennote, true);
                s_.printLine();
            }
        }
        s_.printLine();

        if (family.childcount > 0) {
            // Missing children are skipped but keep their slot number, so the list can read "child
            // 1", then "child 3".
            for (int c = 1; c <= family.childcount && c <= kMaxChildren; ++c) {
                const int child = family.child(c);
                if (!exists(child)) continue;
                s_.setCurrentX(left_);
                pageCheck();
                s_.setItalic(true);
                s_.setForeColour(colours_.title);
                tab(kRelationLabels);
                s_.print("child " + std::to_string(c) + "    ");
                s_.setItalic(false);
                s_.setForeColour(colours_.text);
                relative(child, kValues, true);
            }
            s_.printLine();
        }
        s_.printLine();
    }

    // Name with ID, extras, and the life dates under the name; ends the line.
    void relative(int id, double column, bool spaceBeforeId) {
        const Individual& who = db_.person(id);
        s_.setItalic(false);
        // After the name and extras current X is past the column, so the second tab starts a new
        // line and the dates stand under the name.
        tab(column);
        s_.print(trimmed(who.forenames) + " " + trimmed(who.surname) + (spaceBeforeId ? " [" : "[") +
                 std::to_string(id) + "]    ");
        extras(who);
        tab(column);
        s_.printLine(lifeDates(who));
    }

    void extras(const Individual& who) {
        const int option = params_.otherNameOption();
        // Only option 2 switches to the other-name font and only option 1 prints the name plainly;
        // other option values show no foreign name here.
        if (option == 2 && !who.foreignname.empty()) {
            s_.print("  ");
            s_.setFontName(params_.otherNameFont());  // the Hebrew names' font
            s_.print(who.foreignname);
            s_.setFontName(fontName_);
        }
        if (option == 1 && !who.foreignname.empty()) s_.print("  " + who.foreignname);
        if (!who.alias.empty()) s_.print("  " + who.alias);
    }

    // ---- Pieces

    bool exists(int id) const { return inTables(db_, id); }

    void tab(double column) {
        const double x = left_ + column;
        // A position exactly at the column stays on the same line.
        if (s_.currentX() > x) s_.printLine();
        s_.setCurrentX(x);
    }

    void label(std::string_view text) {
        s_.setItalic(true);
        s_.print(text);
    }

    void value(std::string_view text) {
        s_.setItalic(false);
        s_.print(text);
    }

    // Label at L, value at L + 24, end of line.
    void labelledLine(std::string_view caption, std::string_view text) {
        s_.setCurrentX(left_);
        label(caption);
        tab(kValues);
        value(text);
        s_.printLine();
    }

    // A note wrapped at a space once past the right margin less 10; the
    // text goes on at L + 24 of the next line (after a page check). A word
    // is never broken. Each printed line is drawn as one run, so that a
    // right-to-left note keeps its word order.
    void wrapped(std::string_view note, bool checkPages = true) {
        s_.setItalic(false);
        // In x units: the page width less the right margin less 10 units, i.e. 10/12 inch.
        const double limit = s_.pageWidth() - pageGeometry(params_).right - 10;
        std::string line;
        std::string run;
        double x = s_.currentX();
        // Carriage returns and newlines become spaces, so they end a word. Each word with its
        // space is measured and added before the limit test, so the word that crosses the limit
        // stays on its line: limit 80, x at 70, "family " 12 wide gives 82, and the line is
        // printed with that word.
        for (char c : note) {
            run += (c == '\n' || c == '\r') ? ' ' : c;
            if (run.back() != ' ') continue;
            x += s_.textWidth(run);
            line += run;
            run.clear();
            if (x > limit) {
                s_.print(line);
                line.clear();
                tab(kValues);
                if (checkPages) pageCheck();
                // Continues from where tab and the page check left current X.
                x = s_.currentX();
            }
        }
        // The last word has no trailing space, so it is printed without being measured and may
        // pass the limit.
        s_.print(line + run);
    }

    void pageCheck() {
        const PageGeometry page = pageGeometry(params_);
        // A new page starts only once current Y is within 2 y units (1/3 inch) of the bottom edge.
        if (s_.currentY() <= page.bottomEdge(s_) - 2) return;
        const double x = s_.currentX();
        s_.newPage();
        // The new page resumes 2 units below the top margin at the same X, so a tabbed column is
        // kept.
        s_.setCurrentY(page.top + 2);
        s_.setCurrentX(x);
    }

    DetailsPrint& p_;
    DrawingSurface& s_;
    const Database& db_;
    const Params& params_;
    double left_;
    PrintoutColours colours_;
    PrintoutSizes sizes_;
    std::string fontName_;
};

}  // namespace

DetailsPrintResult printDetailsPage(DetailsPrint& print, int id) {
    // An ID outside the tables is declined before any print job is started.
    if (!inTables(print.db, id)) return DetailsPrintResult::Declined;
    const Individual& person = print.db.person(id);
    if (!print.surface.beginDocument("Information Page for " + displayName(person))) {
        // The surface's error text is empty when the user cancelled the start.
        print.prompter.prompt(printingCancelledPrompt(print.surface.documentError()));
        return DetailsPrintResult::Failed;
    }
    // Exceptions of the layout are caught here, after the job has been started.
    try {
        DetailsPage(print).print(id);
    } catch (const std::exception& error) {
        print.prompter.prompt(printingCancelledPrompt(error.what()));
        return DetailsPrintResult::Failed;
    }
    return DetailsPrintResult::Printed;
}

DetailsPrintResult runDetailsPrint(DetailsPrint& print, int id) {
    // Any answer but O.K. declines before the busy pointer is shown.
    if (print.prompter.message("Print details of individual (and family) ?", "Confirm Print", MessageIcon::Question,
                               MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return DetailsPrintResult::Declined;
    }
    print.prompter.busy(true);
    const DetailsPrintResult result = printDetailsPage(print, id);
    // printDetailsPage catches std::exception itself, so with those the busy pointer is always
    // turned off again.
    print.prompter.busy(false);
    return result;
}

}  // namespace gorvane
