// save IN OUT [--compact] [--day-first|--month-first]: loads IN as an open
// does and saves it as OUT with its options file, as the ordinary or the
// compacted save would, answering every question itself (see BatchPrompter).
#include <iostream>

#include "cli/batch_prompter.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/commands/save_command.h"

namespace gorvane::cli {

int save(const Args& args) {
    std::vector<std::string> files;
    bool compact = false;
    DateOrder order = DateOrder::DayFirst;
    for (const std::string& arg : args) {
        if (arg == "--compact") {
            compact = true;
        } else if (arg == "--day-first") {
            order = DateOrder::DayFirst;
        } else if (arg == "--month-first") {
            order = DateOrder::MonthFirst;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) {
        return usageError({"save"});
    }

    CliSession session;
    const OpenOutcome opened = openForCli(session, files[0]);
    if (!opened.loaded) {
        std::cerr << loadFailure(opened) << '\n';
        return 1;
    }

    BatchPrompter prompter(files[1], std::cerr);
    SaveContext context{session.database, session.params, prompter, order, todayMediumDate(), false};
    SaveRequest request;
    request.kind = compact ? SaveKind::Compacted : SaveKind::Ordinary;
    const SaveResult saved = runSave(context, request);
    if (!saved.saved) return 1;
    return 0;
}

}  // namespace gorvane::cli
