// INDI, FAM and HEAD records into the fields of the tables. Links are only
// collected here, as numbers; import_links.h puts them into the tables.
#pragma once

#include <vector>

#include "database/tables.h"
#include "files/gedcom/import/import_context.h"

namespace gorvane::import {

// A pointer line and the number it leads to.
struct LinkLine {
    int line = -1;
    int number = 0;
};

struct PersonLinks {
    std::vector<int> spouseFamilies;  // FAMS, in the order of the file
    std::vector<int> parentFamilies;  // FAMC, birth families before the others
    std::vector<LinkLine> spouseLines;  // every FAMS line, in the order of the file
    std::vector<LinkLine> parentLines;  // every FAMC line
};

struct FamilyLinks {
    int husband = 0;
    int wife = 0;
    std::vector<int> children;  // CHIL, in the order of the file, without repeats
    int husbandLine = -1;
    int wifeLine = -1;
    std::vector<LinkLine> childLines;  // every CHIL line
};

// Names, sex, events, occupation, address, phone, notes and link pointers.
void readPerson(ImportContext& context, int record, Individual& person, PersonLinks& links);
// Partners, children, marriage, divorce and notes.
void readFamily(ImportContext& context, int record, Family& family, FamilyLinks& links);
// The header date and the submitter's name, address and phone.
void readHeader(ImportContext& context, int header, Database& db);

}  // namespace gorvane::import
