// "Ex&port ...": a copy of the file in memory written somewhere else,
// optionally made safe to share (see gedcom/sharing/share_copy.h), as
// GEDCOM 5.5.1, GEDCOM 7.0 or a GEDZIP archive of GEDCOM 7.0. The
// file in memory stays as it is: its name, its unsaved changes and its
// options file are untouched, and the dates are checked on a copy of the
// tables, so nothing the export does shows in the program afterwards.
#pragma once

#include <string>

#include "files/commands/save_command.h"
#include "files/dates/today.h"
#include "files/gedcom/sharing/share_copy.h"

namespace gorvane {

struct ExportRequest {
    ShareOptions share;  // LivingPeople::Full with nothing left out: a plain copy
    bool gedcom7 = false;  // written as GEDCOM 7.0 (see gedcom7/to_gedcom7.h)
    // Written as GEDCOM 5.5.1 with GEDCOM 7 structures converted back (see
    // gedcom7/to_gedcom5.h); a GEDCOM 5 export does so anyway whenever the
    // written file holds structures only GEDCOM 7 has.
    bool gedcom5 = false;
    // Where relative media paths are found, for a GEDZIP archive (a chosen
    // name ending ".gdz"), which is always GEDCOM 7 and holds the media
    // files the records point to.
    std::string mediaFolder;
    CalendarDate today;  // the GEDCOM 7 header date
};

struct ExportResult {
    bool saved = false;
    std::string path;
    std::string error;
    ShareCounts counts;
    std::string summary;  // shareSummary of the counts
};

ExportResult runExport(SaveContext context, const ExportRequest& request);

inline constexpr const char* kExportPreparingPrompt = "Data is being processed for export";
inline constexpr const char* kExportCaption = "Export";
// "Export complete ... please select from the menu or toolbar"
inline constexpr const char* kExportCompletePrompt = "Export complete ... please select from the menu or toolbar";

}  // namespace gorvane
