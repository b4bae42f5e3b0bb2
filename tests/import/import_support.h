// Helpers shared by the import tests: GEDCOM text from lines, and an import
// into fresh tables as the import command does.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "database/tables.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/write_selection.h"
#include "support/scripted_prompter.h"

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

// What an ordinary save of the imported tables writes (LF line ends).
inline std::string savedText(Database& db) {
    ScriptedPrompter prompter;
    DateChecker dates(prompter, DateOrder::DayFirst);
    const GedcomHeader header{"13-Dec-26", "IMPORTED.GED", {}};
    std::string text = writeGedcomText(db, ordinarySelection(db), header, dates).bytes;
    std::string out;
    for (char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}

// How many times `line` is a whole line of `text`.
inline int lineCount(const std::string& text, const std::string& line) {
    int count = 0;
    for (std::size_t at = text.find("\n" + line + "\n"); at != std::string::npos;
         at = text.find("\n" + line + "\n", at + 1)) {
        ++count;
    }
    return count;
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
