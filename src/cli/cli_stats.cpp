// stats FILE: loads the file as an open does and reports what it holds.
// Exit status 1, with the reason on standard error, when the load was cancelled.
#include <iostream>

#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"

namespace gorvane::cli {

int stats(const Args& args) {
    if (args.size() != 1) {
        return usageError({"stats"});
    }
    CliSession session;
    const OpenOutcome outcome = openForCli(session, args[0]);
    if (!outcome.loaded) {
        std::cerr << loadFailure(outcome) << '\n';
        return 1;
    }
    const Database& db = session.database;
    int individuals = 0;
    for (int id = 1; id <= db.maxindividual; ++id) individuals += db.isValidPerson(id) ? 1 : 0;
    int families = 0;
    for (int f = 1; f <= db.maxfamily; ++f) families += db.isPresentFamily(f) ? 1 : 0;
    std::cout << "individuals: " << individuals << '\n'
              << "families: " << families << '\n'
              << "maxindividual: " << db.maxindividual << '\n'
              << "maxfamily: " << db.maxfamily << '\n'
              << "prompt: " << outcome.promptLine << '\n';
    return 0;
}

}  // namespace gorvane::cli
