// Helpers shared by the import tests: GEDCOM text from lines, and an import
// into fresh tables as the import command does.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "database/tables.h"
#include "files/gedcom/import/gedcom_import.h"

namespace gorvane::test {

// Lines joined with `end`, each line ended.
inline std::string lines(std::initializer_list<std::string_view> text, std::string_view end = "\r\n") {
    std::string out;
    for (std::string_view line : text) {
        out += line;
        out += end;
    }
    return out;
}

struct Imported {
    Database db;
    import::ImportReport report;
};

inline Imported importFresh(std::string_view bytes) {
    Imported result;
    result.db.createEmpty(0, 0);
    result.report = import::importGedcom(bytes, result.db);
    return result;
}

// The report's text has a line beginning with `start`.
inline bool reportHasLine(const import::ImportReport& report, std::string_view start) {
    const std::string text = import::reportText(report);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.substr(0, start.size()) == start) return true;
        pos = end + 1;
    }
    return false;
}

}  // namespace gorvane::test
