#include "editing/edit.h"

#include <utility>

namespace gorvane {

namespace {

// The file's own state travels with the tables it belongs to; the changed
// flag is the history's to set.
void swapTables(Database& db, Database& other) {
    const bool changed = db.datachanged;
    std::swap(db, other);
    db.datachanged = changed;
}

}  // namespace

bool Edit::empty() const {
    return !wholeFile() && before.people.empty() && before.families.empty() &&
           before.maxindividual == after.maxindividual && before.maxfamily == after.maxfamily;
}

void applyEdit(Database& db, Edit& edit) {
    if (edit.wholeFile()) {
        swapTables(db, *edit.other);
        return;
    }
    writeImage(db, edit.after);
}

void reverseEdit(Database& db, Edit& edit) {
    if (edit.wholeFile()) {
        swapTables(db, *edit.other);
        return;
    }
    writeImage(db, edit.before);
}

}  // namespace gorvane
