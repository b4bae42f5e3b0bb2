// The table edits behind the data-entry forms: families made, partners
// exchanged, children added, removed and re-ordered, marriages removed and
// re-ordered, placeholder people created and people deleted. Every edit
// writes both directions of a link (the family's slot and the person's
// `spousefamilies` / `parentfamily`) or refuses and changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"

namespace gorvane {

// Why a link was refused; the tables are then unchanged.
enum class LinkRefusal {
    None,
    TooManyMarriages,  // the person already has 9 spouse families
    TooManyChildren,   // the family already has 20 children
    AlreadyAChild,     // the person is already a child of a family
    NoRoom,            // no ID or family number is left
};

// The message and title for a refusal (empty text for None).
struct RefusalMessage {
    std::string text;
    std::string caption;
};
RefusalMessage refusalMessage(LinkRefusal refusal);

// Whether person `id` can take one more spouse family (always true for 0).
bool hasRoomForMarriage(const Database& db, int id);

// A new family for `owner` and `partner` (0: assumed to exist), the owner in
// the husband slot when `ownerIsHusband`. Writes F into both people's
// `spousefamilies`. Returns F, or 0 with `refusal` set.
int createFamily(Database& db, int owner, int partner, bool ownerIsHusband, LinkRefusal* refusal = nullptr);

// Appends `child` to family f's children. Returns the refusal (None when done).
LinkRefusal addChild(Database& db, int f, int child);

// A placeholder person: forenames "?", surname as given, blank dates (one
// space each), `sex` "M" or "F". Returns the new ID, or 0 when no ID is left.
int createPlaceholder(Database& db, std::string_view sex, std::string_view surname);

// Puts `newPartner` (0: assumed) into f's wife slot (`wifeSlot`) or husband
// slot, links f to the new partner and removes f from the replaced one.
LinkRefusal exchangePartner(Database& db, int f, bool wifeSlot, int newPartner);

// Removes f from person x's `spousefamilies`, later entries moving up.
// Nothing changes when x is 0 or does not list f.
void removeSpouseFamily(Database& db, int x, int f);

// Empties both partner slots of f and removes f from both partners and from
// `owner` (the family record and its number stay, and the lines it was read
// with from a file go). Refused (false) while f has children.
bool deleteMarriage(Database& db, int f, int owner);

// Removes the child at `position` (1-based) from f, later children moving
// up, and clears that child's `parentfamily`. Returns the child's ID (0 when
// the position is empty).
int deleteChild(Database& db, int f, int position);

// Moves the item at position `from` to position `to` (1-based), the items
// between moving one place.
void moveChild(Database& db, int f, int from, int to);
void moveSpouseFamily(Database& db, int person, int from, int to);

// Whether deleting `id` must be refused: the person is still a child of a
// family, or still a partner in one.
bool attachedToParents(const Database& db, int id);
bool attachedToPartner(const Database& db, int id);

// Removes every slot of every family that names `id` (partner slots become
// 0, child slots close up) and clears the person's own links, so that
// nothing points at a deleted person; the lines the person was read with
// from a file go too.
void unlinkEverywhere(Database& db, int id);

// Every link that is written in one direction only, as readable text
// ("family 3 lists child 7, whose parentfamily is 0"). Empty when the
// tables agree both ways.
std::vector<std::string> oneSidedLinks(const Database& db);

}  // namespace gorvane
