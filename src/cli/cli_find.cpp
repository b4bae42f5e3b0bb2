// find FILE TEXT [--soundex|--dm]: the people the window's find box shows
// for TEXT, one alphabetic-list line each, in the list's order. Exit status
// 1 when no one matches.
#include <iostream>

#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "listings/list_lines.h"
#include "search/find/person_find.h"

namespace gorvane::cli {

int find(const Args& args) {
    FindMethod method = FindMethod::AnyPart;
    Args positional;
    for (const std::string& arg : args) {
        if (arg == "--soundex" || arg == "--dm") {
            if (method != FindMethod::AnyPart) return usageError({"find"});
            method = arg == "--dm" ? FindMethod::DaitchMokotoff : FindMethod::Soundex;
        } else if (arg.size() > 1 && arg.rfind("--", 0) == 0) {
            return usageError({"find"});
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return usageError({"find"});
    CliSession session;
    const OpenOutcome outcome = openForCli(session, positional[0]);
    if (!outcome.loaded) {
        std::cerr << outcome.promptLine << '\n';
        return 1;
    }
    const Database& db = session.database;
    const FindIndex index(findPeople(db));
    const std::vector<int> found = index.find(parseFindQuery(positional[1], method));
    for (int id : found) std::cout << alphabeticLine(db, id) << '\n';
    return found.empty() ? 1 : 0;
}

}  // namespace gorvane::cli
