// One edit of the tables, as a command that can be applied and reversed:
// the records it touched and the counters, before and after. A change of
// the whole file (Append) keeps the other tables whole instead and swaps
// them in and out.
#pragma once

#include <memory>
#include <string>

#include "database/record_capture.h"
#include "database/tables.h"

namespace gorvane {

struct Edit {
    std::string name;  // what the Edit menu says: "Undo " + name
    TablesImage before;
    TablesImage after;
    // For a change of the whole file: the tables on the other side of it.
    std::shared_ptr<Database> other;
    // False when the edit changed only what the family file does not hold
    // (highlight and hide tags): it leaves the changed flag alone.
    bool changesFile = true;

    bool wholeFile() const { return other != nullptr; }
    bool empty() const;
};

void applyEdit(Database& db, Edit& edit);
void reverseEdit(Database& db, Edit& edit);

}  // namespace gorvane
