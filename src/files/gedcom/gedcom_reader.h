// The GEDCOM reader: fills the family tables from a GEDCOM file's bytes.
//
// It is a line-by-line pattern reader keyed on the first four characters of
// each line, not a general GEDCOM parser: it reads the files the program
// writes and takes from other programs' files what those line rules find.
//
// Open: the caller passes tables made by Database::createEmpty(1, 0) and zero
// offsets. Append: the caller passes the database in memory and the offsets
// old maxindividual / old maxfamily, which are added to every non-zero ID and
// family number read. A record numbered 0 is read but not kept (slot 0 is
// never used, and in an append it would land on an existing record).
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
};

LoadOutcome readGedcom(std::string_view fileBytes, Database& db, const ReadOptions& options,
                       Prompter* prompter = nullptr);

}  // namespace gorvane
