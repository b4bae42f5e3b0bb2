// The lines the data-entry forms show: the individual form's marriages
// list, the family form's partner and children lines, and the selection
// form's list of people who can become a partner or a child. Each form reads
// a number back from the start of its lines (the selection list from its
// 35th character).
#pragma once

#include <string>
#include <vector>

#include "database/tables.h"

namespace gorvane {

// "12    Mary Jones": family number, four spaces, the partner's name (the
// wife for a man, the husband otherwise; empty for an assumed partner).
std::string marriageLine(const Database& db, int person, int f);
std::vector<std::string> marriageLines(const Database& db, int person);

// "7    John    Smith": the partner's ID, four spaces, forenames, four
// spaces, surname; "0" and the spaces for a missing partner.
std::string partnerLine(const Database& db, int id);

// "9    Ann Smith": ID, four spaces, forenames, one space, surname.
std::string childLine(const Database& db, int id);
std::vector<std::string> childLines(const Database& db, int f);

// The number at the start of a line (0 when none).
int leadingNumber(const std::string& line);

// Who the selection form lists.
enum class SelectionKind { Wife, Husband, Child };

// The selection list, sorted as the list control sorts: wives or husbands
// with no marriage yet, or people with no parent family. Same layout as the
// alphabetic list; unknown names are replaced by who the person is a child
// of (partners) or a spouse of (children). A child list for `childFamily`
// leaves out the family's partners and their ancestors: any of them would
// become his or her own ancestor.
std::vector<std::string> selectionLines(const Database& db, SelectionKind kind, int childFamily = 0);

// Marks, by ID, the partners of `family` and all their ancestors.
std::vector<bool> partnersAndTheirAncestors(const Database& db, int family);
// The ID of a selection line (the number from its 35th character).
int idFromSelectionLine(const std::string& line);

}  // namespace gorvane
