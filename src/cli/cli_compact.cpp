// compact FILE ID: the compact descendants chart of ID as the window's
// compact-chart list shows it, one line per line (the chart's first, empty
// line included), with the options of the file's options companion.
// Exit status 1 when there is no chart (a failed load, no such individual).
#include <iostream>

#include "charts/compact/compact_chart.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "files/options/params.h"

namespace gorvane::cli {

int compact(const Args& args) {
    if (args.size() != 2) {
        return usageError({"compact"});
    }
    CliSession session;
    const int id = loadSubject(session, args[0], args[1]);
    if (id == 0) return 1;
    WalkState walk;
    CompactRun run{session.database, session.params, session.prompter, walk, ChartOutput::Screen, CompactHooks{}, nullptr, nullptr, std::string(), std::nullopt, {}};
    const CompactOutcome outcome = runCompactChart(run, id);
    if (outcome.result != CompactResult::Shown) {
        std::cerr << session.prompter.lastPrompt << '\n';
        return 1;
    }
    for (const std::string& line : outcome.lines) std::cout << line << '\n';
    return 0;
}

}  // namespace gorvane::cli
