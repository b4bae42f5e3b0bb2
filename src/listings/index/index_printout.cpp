/*
 * Asks whether to print the index of names and, on a yes, prints the given alphabetic lines as a
 * column listing: name, birth date and death date per person, under a file title.
 * indexListingLayout supplies the title, the columns and a row builder that reads each person from
 * the database. runIndexPrint does the asking, shows the busy state, runs printColumnListing with
 * that layout and maps its outcome to an IndexPrintResult.
 */
#include "listings/index/index_printout.h"

#include "database/text.h"
#include "files/dates/gedcom_date.h"
#include "listings/printout/printout_style.h"

namespace gorvane {

namespace {

// A date field that was never set prints blank.
std::string printedDate(const std::string& date) {
    // An empty field prints blank, and so does one whose first byte is NUL, whatever follows it.
    if (date.empty() || date.front() == '\0') return {};
    return shownDate(date);
}

IndexPrintResult resultOf(ListingOutcome outcome) {
    switch (outcome) {
        case ListingOutcome::Printed: return IndexPrintResult::Printed;
        case ListingOutcome::Cancelled: return IndexPrintResult::Cancelled;
        case ListingOutcome::Failed: return IndexPrintResult::Failed;
    }
    // Reached only for a value outside the three enumerators, which is treated as a failure.
    return IndexPrintResult::Failed;
}

}  // namespace

ColumnListingLayout indexListingLayout(const Database& db) {
    ColumnListingLayout layout;
    layout.title = "Index listing for file " + db.currentfile;
    layout.columns = {{"Name", 16}, {"Born", 16 + 36}, {"Died", 16 + 36 + 18}};
    // The row builder holds db by reference, so the layout must not outlive the database. A person
    // without a listable name gets no row at all.
    layout.row = [&db](int id) -> std::optional<std::vector<std::string>> {
        const Individual& person = db.person(id);
        if (!hasListableName(person)) return std::nullopt;
        return std::vector<std::string>{displayName(person), printedDate(person.birthdate),
                                        printedDate(person.deathdate)};
    };
    return layout;
}

IndexPrintResult runIndexPrint(ListingPrint& print, const std::vector<std::string>& alphabeticLines) {
    // This check comes before the question, so an empty file never asks.
    if (print.db.maxindividual < 1) return IndexPrintResult::NothingToPrint;
    Prompter& prompter = print.prompter;
    prompter.prompt(kPrintingPrompt);
    if (prompter.message("List index of names to the printer? ", "Index Printing", MessageIcon::Exclamation,
                         MessageButtons::YesNo) != MessageAnswer::Yes) {
        prompter.prompt("Print processing cancelled ....  Please select from menu or toolbar");
        return IndexPrintResult::Declined;
    }
    prompter.busy(true);
    prompter.prompt(kPrintingPrompt);
    // The busy state is switched off on every path after it is switched on.
    if (alphabeticLines.empty()) {
        prompter.busy(false);
        return IndexPrintResult::NothingToPrint;
    }
    const ListingOutcome outcome = printColumnListing(print, indexListingLayout(print.db), alphabeticLines);
    prompter.busy(false);
    if (outcome == ListingOutcome::Printed) prompter.prompt(kPrintCompletePrompt);
    return resultOf(outcome);
}

}  // namespace gorvane
