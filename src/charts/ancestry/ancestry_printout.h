// The ancestry chart on paper: three to seven generations (option 31, else
// six) on one page, with the title, column headings, a bracket joining
// every ancestor to the child, and the footer. It is fitted to the page by
// spacing: the columns spread over the width between the margins and the
// 127 rows over the height below the headings. Names keep the size chosen
// in page setup unless something would then overlap (seven generations,
// long names): the names, and the headings, are then made smaller until
// every heading and every entry stands clear of the others.
//
// Contract: draws only on the given printer surface; asks only through the
// Prompter. The document is begun here once the title is known and ended
// here. Before every row the chart asks the cancel token; once it answers
// that the print was cancelled, the chart stops at once and prints nothing
// more (whoever cancelled has discarded the job). Calls `finished` at its end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "charts/ancestry/ancestry_tables.h"
#include "charts/output/chart_memory.h"
#include "charts/traditional/tree_printout.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/cancel_token.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct AncestryPrintRun {
    const Database& db;
    const Params& params;
    Prompter& prompter;
    DrawingSurface& printer;
    CancelToken& cancel;
    AncestryTables& tables;
    std::function<void()> finished;  // the command is over, whatever its end; may be empty
    std::string today;                          // today's date in the medium date form
    std::function<void(bool)> showCancelPrint;  // the "Cancel Print" button; may be empty
    ChartMemory memory;                         // filled by the run
    // Set by the print: the religious/foreign name font the printer lacked.
    // The names were left out from then on; the options are not changed.
    std::optional<std::string> missingFont;
};

// Generations printed: option 31 when it is 3 to 7, else 6.
int printedAncestryGenerations(const Params& params);

// Collects the ancestors of `subject` and prints the chart.
PrintOutcome printAncestryChart(AncestryPrintRun& run, int subject);

}  // namespace gorvane
