// addresses FILE: the address list as the window shows it, one line per
// line (a name line with the ID and phone, then the address indented), in
// the order of the alphabetic list.
#include <iostream>

#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "listings/addresses/address_list.h"
#include "listings/person_lists.h"

namespace gorvane::cli {

int addresses(const Args& args) {
    if (args.size() != 1) {
        return usageError({"addresses"});
    }
    CliSession session;
    const OpenOutcome outcome = openForCli(session, args[0]);
    if (!outcome.loaded) {
        std::cerr << loadFailure(outcome) << '\n';
        return 1;
    }
    ListState state;
    const std::optional<std::vector<std::string>> alphabetic =
        buildAlphabeticList(session.database, state, session.prompter);
    if (!alphabetic) {
        std::cerr << session.prompter.lastPrompt << '\n';
        return 1;
    }
    for (const std::string& line : addressScreenLines(session.database, *alphabetic)) std::cout << line << '\n';
    return 0;
}

}  // namespace gorvane::cli
