// A small family read from a file (so that its records have kept lines),
// the kinds of edit the program makes, and the state a test compares: the
// tables' dump and the file a save would write.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "database/tables.h"
#include "editing/edit_history.h"

namespace gorvane::test {

Database loadedFamily();
std::string appendedFamilyText();

// The dump of the tables and the text of a save: equal states read and
// save alike, kept lines and all.
std::string stateOf(Database& db);

struct EditKind {
    const char* name;
    // Makes one edit of this kind, chosen by `pick`, inside an edit scope
    // (Append records itself). False when the tables offer no place for it.
    std::function<bool(Database& db, EditHistory& history, std::mt19937& pick)> make;
};

const std::vector<EditKind>& editKinds();

}  // namespace gorvane::test
