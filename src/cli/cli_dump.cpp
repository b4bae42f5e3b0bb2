// dump FILE: loads the file as an open does (options file included) and
// writes the canonical dump of the tables and the option slots.
#include <iostream>

#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "files/gedcom/database_dump.h"

namespace gorvane::cli {

int dump(const Args& args) {
    if (args.size() != 1) {
        return usageError({"dump"});
    }
    CliSession session;
    const OpenOutcome outcome = openForCli(session, args[0]);
    if (!outcome.loaded) {
        std::cerr << loadFailure(outcome) << '\n';
        return 1;
    }
    std::cout << dumpAll(session.database, session.params);
    return 0;
}

}  // namespace gorvane::cli
