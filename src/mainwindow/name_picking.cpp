/*
 * Turns a name click into a person ID, or 0 when the click names nobody. The line's text is parsed
 * according to the list or chart it came from, and the result is checked against the database's
 * bounds.
 */
#include "mainwindow/name_picking.h"

#include "listings/list_lines.h"

namespace gorvane {

namespace {

bool inTable(int id, const Database& database) { return id >= 1 && id <= database.individualBound(); }

// Stricter than inTable: the ID must also not exceed maxindividual.
bool inRange(int id, const Database& database) { return id >= 1 && id <= database.maxindividual && inTable(id, database); }

}  // namespace

int pickedId(const NameClick& click, const Database& database, bool dataCommandsEnabled) {
    switch (click.source) {
        case NameSource::IdList: {
            const int id = idFromIdOrderLine(click.text);
            return inTable(id, database) ? id : 0;
        }
        case NameSource::AlphaList:
        case NameSource::FindList: {
            const int id = idFromAlphabeticLine(click.text);
            return inTable(id, database) ? id : 0;
        }
        case NameSource::RootList:
        case NameSource::CompactList:
        case NameSource::TreeGrid: {
            // Root, compact and grid lines yield an ID only while data commands are on and the
            // text holds a '['. Otherwise 0 is returned before any parsing.
            if (!dataCommandsEnabled || click.text.find('[') == std::string::npos) return 0;
            const int id = idAfterBracket(click.text);
            return inRange(id, database) ? id : 0;
        }
        // Ancestry labels carry the ID in the click itself, so no text is parsed.
        case NameSource::AncestryLabel: return inRange(click.id, database) ? click.id : 0;
    }
    return 0;
}

}  // namespace gorvane
