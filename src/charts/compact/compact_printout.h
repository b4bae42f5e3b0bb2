// The compact descendants chart on paper: the title, a legend of the
// indentation, then one entry per descendant, marriage and (for a partner
// who married again) the partner's next spouse, each indented by generation
// and joined by connector lines. A connector is drawn when the line it leads
// to is printed: each level keeps three pending links (sibling, marriage,
// later marriage), which a page break draws down to the page bottom and
// restarts at the top of the next page. Every page break prints a footer;
// the end of the chart prints the file and date lines.
//
// Contract: draws only through the DrawingSurface, asks only through the
// Prompter, and asks the CancelToken once per descendant (Cancel Print has
// then already discarded the job). The document is begun here after the
// length question and the title, and ended here.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "charts/walk/walk_state.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/cancel_token.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct CompactPrintContext {
    const Database& db;
    const Params& params;
    Prompter& prompter;
    DrawingSurface& surface;
    CancelToken& cancel;
    WalkState& walk;
    std::string today;                          // today's date in the medium date form
    std::function<void(bool)> showCancelPrint;  // the "Cancel Print" button; may be empty
    std::optional<int> shownLines;              // lines of the compact-chart list, while it is visible
    // Set by the print: the religious/foreign name font the printer lacked.
    // The names were left out from then on; the options are not changed.
    std::optional<std::string> missingFont;
};

enum class CompactPrintOutcome {
    Printed,    // the document was ended
    Stopped,    // No to the length question, or no title: nothing printed
    Cancelled,  // Cancel Print discarded the job part way
    Failed,     // the printer could not start
};

// Names the length question is asked above.
constexpr int kCompactLengthLimit = 50;

// Descendants and partners the printout will list (tags not looked at).
int compactPrintCount(const Database& db, const Params& params, int subject, WalkState& walk);

CompactPrintOutcome printCompactChart(CompactPrintContext& context, int subject);

}  // namespace gorvane
