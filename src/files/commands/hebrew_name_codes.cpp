#include "files/commands/hebrew_name_codes.h"

#include "codes/hebrew_keys.h"
#include "database/text.h"

namespace gorvane {

HebrewNameCodes convertHebrewNameCodes(Database& database) {
    HebrewNameCodes result;
    for (Individual& person : database.individuals) {
        const std::string_view name = trim(person.foreignname);
        if (name.empty() || holdsHebrewLetters(name)) continue;
        if (heldInHebrewCodes(name)) {
            person.foreignname = hebrewLettersFromCodes(name);
            ++result.converted;
        } else {
            ++result.kept;
        }
    }
    return result;
}

std::string keptHebrewNamesText(int kept) {
    return std::to_string(kept) + " Hebrew names could not be read and are kept as typed";
}

void readHebrewNamesOnOpen(Database& database, Prompter& prompter) {
    const HebrewNameCodes result = convertHebrewNameCodes(database);
    if (result.kept > 0) prompter.message(keptHebrewNamesText(result.kept), "Hebrew names", MessageIcon::Information);
}

}  // namespace gorvane
