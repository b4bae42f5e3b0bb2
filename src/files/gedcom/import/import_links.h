// Puts the links read from INDI and FAM records into the tables, both
// directions agreeing, within the tables' limits.
//
// A family's HUSB, WIFE and CHIL lines and its members' FAMS and FAMC lines
// are joined: a FAMC names its person a child of the family, a FAMS puts its
// person in the family's free partner slot. What the tables cannot hold
// stays in the file's lines, which a save writes back, and is named in the
// report:
//  - a 21st child stays out of the family's child slots;
//  - a person's 10th partner family loses that partner the same way;
//  - of several parent families the first (a birth family if any) is held.
#pragma once

#include <vector>

#include "database/tables.h"
#include "files/gedcom/import/import_context.h"
#include "files/gedcom/import/import_fields.h"
#include "files/gedcom/import/import_report.h"

namespace gorvane::import {

// people[id] and families[number] are indexed like the tables; entries of
// numbers with no record are empty. Only people from `firstId` and families
// from `firstFamily` on are written (an append leaves the others alone).
void storeLinks(std::vector<PersonLinks>& people, std::vector<FamilyLinks>& families, int firstId, int firstFamily,
                Database& db, ImportReport& report);

// Marks the FAMS, FAMC, HUSB, WIFE and CHIL lines whose links the tables
// now hold (after storeLinks), each with the number it holds.
void ownLinkLines(ImportContext& context, const std::vector<PersonLinks>& people,
                  const std::vector<FamilyLinks>& families, int firstId, int firstFamily, const Database& db);

}  // namespace gorvane::import
