// ancestry FILE ID: collects the ancestors of ID as the ancestry chart does
// and prints the `ancestors` table, one line "POSITION ID" for every
// position 1..127 that holds someone, in position order. Exit status 1 when
// the file cannot be loaded or there is no such individual.
#include <iostream>

#include "charts/ancestry/ancestry_tables.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "files/options/params.h"

namespace gorvane::cli {

int ancestry(const Args& args) {
    if (args.size() != 2) {
        return usageError({"ancestry"});
    }
    CliSession session;
    const int id = loadSubject(session, args[0], args[1]);
    if (id == 0) return 1;
    AncestryTables tables;
    collectAncestors(session.database, id, tables);
    for (int n = 1; n <= kAncestryPositions; ++n) {
        if (tables.at(n) != 0) std::cout << n << ' ' << tables.at(n) << '\n';
    }
    return 0;
}

}  // namespace gorvane::cli
