// Helpers shared by the reader tests: GEDCOM text from lines, and a load
// into fresh tables as an open does.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "database/tables.h"
#include "files/gedcom/gedcom_reader.h"

namespace gorvane::test {

// Lines joined with CR LF, each line ended.
inline std::string gedcom(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

struct Loaded {
    Database db;
    LoadOutcome outcome;
};

inline Loaded loadFresh(std::string_view bytes, Prompter* prompter = nullptr) {
    Loaded result;
    result.db.createEmpty(1, 0);
    result.outcome = readGedcom(bytes, result.db, ReadOptions{}, prompter);
    return result;
}

}  // namespace gorvane::test
