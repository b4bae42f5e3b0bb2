// The options companion file (".gvp" beside each GEDCOM file) and the
// program defaults.
//
// The file is plain text, lines ended by CR LF: the marker line, the 100
// option slots one a line, then the IDs tagged "highlight" (slot 71 of them)
// and the IDs tagged "hide descendants" (slot 72 of them).
//
// Contract: every routine works on the caller's Params, Database (only the
// tag flags) and EntryOptions; font and printer questions go through the
// FontService, message boxes through the Prompter. None of them writes the
// prompt line: the read and apply routines return the prompt line the caller
// shows, because the GEDCOM reader ends its own command with it.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"
#include "files/options/entry_options.h"
#include "interfaces/font_service.h"
#include "files/options/params.h"
#include "interfaces/prompter.h"

namespace gorvane {

inline constexpr std::string_view kOptionsMarker = "Gorvaneparameterfile";

inline constexpr std::string_view kOptionsLoadedPrompt =
    "Data and option parameters now loaded ... Click on an individual or ... select from the menu or toolbar";
inline constexpr std::string_view kDataLoadedPrompt =
    "Data now loaded ... Click on an individual or ... select from the menu or toolbar";

// The options file of a GEDCOM file: its path less the last three
// characters, plus "gvp" ("family.ged" -> "family.gvp").
std::string optionsPathFor(std::string_view gedcomPath);

// Everything the options routines touch besides the slots themselves.
struct OptionsContext {
    Params& params;
    Database& database;
    FontService& fonts;
    Prompter& prompter;
    EntryOptions& entry;
};

// The program defaults: every slot, the margins and font sizes, the
// individual form without the foreign-name box and with its repeat buttons
// disabled. A step that fails (a printer that does not answer) is skipped.
void setProgramDefaults(Params& params, FontService& fonts, EntryOptions& entry);

// Empties the repeat values (slots 51..60) and disables the six repeat
// buttons: done by a new file and before an open reads its options.
void clearRepeatValues(Params& params, EntryOptions& entry);

enum class OptionsOutcome {
    Applied,      // read and applied
    NotFound,     // no file, an empty file, or no marker on line 1: options in force stay
    ReadFailed,   // an error part way (or an unreadable file): nothing changed, nothing applied
    ApplyFailed,  // an error while applying: the defaults were set instead
};

struct OptionsResult {
    OptionsOutcome outcome = OptionsOutcome::NotFound;
    std::string_view prompt = kDataLoadedPrompt;  // the prompt line the caller shows
    // The file's slot 41 was 2, the Hebrew mode, whatever applying it made
    // of it: the file's foreign names were typed as Hebrew.
    bool hebrewNames = false;
    bool applied() const { return outcome == OptionsOutcome::Applied; }
};

// Reads the options file at `path` after an open: slots, tag flags of IDs
// 1..maxindividual, then the apply routine. A file that breaks off part way
// (too few lines, an unreadable ID, an ID outside the table) changes neither
// the slots nor the tags. The file is UTF-8; one that is not valid UTF-8 is
// read as Windows code page 1252. Never throws.
OptionsResult readOptions(const std::string& path, OptionsContext context);
// The same from a stream (tests, fuzzing).
OptionsResult readOptionsFrom(std::istream& in, OptionsContext context);

// Applies freshly read slots: margins, printer font, font sizes, the
// foreign-name layout (with the missing-font messages) and the repeat
// values. On any other fault it shows the parameter-file error message and
// sets the defaults.
OptionsResult applyOptions(OptionsContext context);

// The renumbering of a compacted save: renumber[oldId] = new ID, 0 = none.
using Renumbering = std::vector<int16_t>;

// Counts the tags into slots 71 and 72 and gives the file's whole text
// (CR LF line ends). IDs go through `renumber` when given (an ID the map
// does not reach is written as 0).
std::string optionsText(const Database& database, Params& params, const Renumbering* renumber = nullptr);
void writeOptionsTo(std::ostream& out, const Database& database, Params& params,
                    const Renumbering* renumber = nullptr);

struct OptionsWriteResult {
    bool ok = true;
    std::string error;  // a description for "Saving cancelled ... " when !ok
};

// Writes the options file at `path`, replacing any old one.
OptionsWriteResult writeOptions(const std::string& path, const Database& database, Params& params,
                                const Renumbering* renumber = nullptr);

}  // namespace gorvane
