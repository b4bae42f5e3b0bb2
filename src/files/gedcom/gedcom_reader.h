// The GEDCOM reader of Open and Append: fills the family tables from a
// GEDCOM file's bytes, one line at a time, keeping every line for the save.
//
// Lines are lexed as the import lexes them (import/gedcom_lexer.h: blanks
// around level, ID and tag are accepted). Records are numbered by
// record_plan.h: the file's own @I<n>@ / @F<n>@ numbers where it uses them,
// else anew in the order of the file. A line's structure decides what it
// fills: the first NAME is the name, the first BIRT, DEAT, BURI and MARR
// give their events, a DATE, PLAC or SOUR belongs to the event it is under
// (a CHAN's date never lands in an event), a CONT or CONC continues only
// the note or address it is under. What the tables have no room for (a
// 21st child, a 10th marriage, a second parent family, a second record
// with an ID used before) is kept in the lines and listed in the report.
//
// Open: the caller passes tables made by Database::createEmpty(1, 0) and zero
// offsets. Append: the caller passes the database in memory and the offsets
// old maxindividual / old maxfamily, which are added to every number given.
//
// On failure the tables hold whatever was read before the error: callers that
// must not keep a half-read file load into a copy (see open_command.h).
// Progress and the final prompt line go to the prompter when one is given.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "database/tables.h"
#include "interfaces/prompter.h"
#include "files/gedcom/import/import_report.h"
#include "files/gedcom/text_encoding.h"

namespace gorvane {

inline constexpr std::string_view kLoadCancelledOpening = "Load cancelled ... ";
inline constexpr std::string_view kMenuClosing = " ... please select from the menu or toolbar";
inline constexpr std::string_view kDataLoadedSourceErrorsPrompt =
    "Data now loaded (source translation errors)... Click on an individual or ... select from the menu or toolbar";

// "Load cancelled ... " + description + " ... please select from the menu or toolbar"
std::string loadCancelledPrompt(std::string_view description);

struct ReadOptions {
    int idOffset = 0;      // old maxindividual when appending
    int familyOffset = 0;  // old maxfamily when appending
    // Told of each part of the text the reader has finished with, so that
    // the caller can give back the memory behind it.
    std::function<void(std::string_view)> doneWith;
    // An append keeps the header of the tables it joins, not the file's.
    bool appending = false;
};

struct LoadOutcome {
    bool loaded = false;      // false: the load was cancelled
    std::string error;        // what went wrong, when cancelled
    std::string promptLine;   // the prompt line the reader ends with
    TextEncoding encoding = TextEncoding::Utf8;
    std::string charset;      // the header's "1 CHAR" value
    long long linesRead = 0;
    int sourceRecords = 0;
    int linesWithoutLevel = 0;  // kept with their records as they were
    // What was read and what of it the tables cannot show, in the import's
    // terms (import_report.h).
    import::ImportReport report;
};

LoadOutcome readGedcom(std::string_view fileBytes, Database& db, const ReadOptions& options,
                       Prompter* prompter = nullptr);

}  // namespace gorvane
