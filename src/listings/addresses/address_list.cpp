/*
 * Builds the address list from the lines of the alphabetic list: each line is turned into an
 * individual's ID with listedId, people without an address entry are skipped, and the rest become
 * two screen lines or one printed row of three columns. The print command asks the user first,
 * then hands the layout to printColumnListing. The layout's row function answers nullopt for a
 * person to leave out and reads the database by reference.
 */
#include "listings/addresses/address_list.h"

#include "database/text.h"
#include "listings/printout/printout_style.h"

namespace gorvane {

bool hasAddressEntry(const Individual& person) {
    // Address and phone are joined before trimming and must come to at least 4 characters
    // together: an empty address with phone "123" is left out, "1234" is kept.
    return hasListableName(person) && charCount(trim(person.address + person.phone)) > 3;
}

std::vector<std::string> addressScreenLines(const Database& db, const std::vector<std::string>& alphabeticLines) {
    std::vector<std::string> lines;
    for (const std::string& line : alphabeticLines) {
        const int id = listedId(db, line);
        // A line that gives ID 0 names no individual and produces no output.
        if (id == 0) continue;
        const Individual& person = db.person(id);
        if (!hasAddressEntry(person)) continue;
        std::string first = displayName(person) + " [" + std::to_string(id) + "]";
        // The phone needs 3 characters here but the entry test needs 4 in all, so a person with
        // only an address still gets a first line, without "Phone".
        if (charCount(trim(person.phone)) >= 3) first += "   Phone " + person.phone;
        lines.push_back(std::move(first));
        lines.push_back("     " + person.address);
    }
    return lines;
}

ColumnListingLayout addressListingLayout(const Database& db) {
    ColumnListingLayout layout;
    layout.title = "Address listing for file " + db.currentfile;
    layout.columns = {{"Name", 13}, {"Address", 37}, {"Phone", 70}};
    // The lambda holds `db` by reference, so the layout must not be used after that database is
    // gone.
    layout.row = [&db](int id) -> std::optional<std::vector<std::string>> {
        const Individual& person = db.person(id);
        if (!hasAddressEntry(person)) return std::nullopt;
        return std::vector<std::string>{displayName(person), std::string(trim(person.address)),
                                        std::string(trim(person.phone))};
    };
    return layout;
}

AddressPrintResult runAddressPrint(ListingPrint& print, const std::vector<std::string>& alphabeticLines) {
    // Without any individual the command returns before any prompt or question.
    if (print.db.maxindividual < 1) return AddressPrintResult::NothingToPrint;
    Prompter& prompter = print.prompter;
    prompter.prompt(kPrintingPrompt);
    if (prompter.message("List addresses to the printer? ", "Address Printing", MessageIcon::Exclamation,
                         MessageButtons::YesNo) != MessageAnswer::Yes) {
        prompter.prompt("Print processing cancelled ... Please select from menu or toolbar");
        return AddressPrintResult::Declined;
    }
    prompter.busy(true);
    const ListingOutcome outcome = printColumnListing(print, addressListingLayout(print.db), alphabeticLines);
    prompter.busy(false);
    switch (outcome) {
        // Only a finished print writes the completion prompt; a cancelled or failed one leaves the
        // prompt line as it is here.
        case ListingOutcome::Printed: prompter.prompt(kPrintCompletePrompt); return AddressPrintResult::Printed;
        case ListingOutcome::Cancelled: return AddressPrintResult::Cancelled;
        case ListingOutcome::Failed: return AddressPrintResult::Failed;
    }
    // Reached only for an outcome value outside the enumeration, which is reported as a failure.
    return AddressPrintResult::Failed;
}

}  // namespace gorvane
