// The commands of gorvane-cli. Each takes the arguments after its name and
// returns the process exit status.
#pragma once

#include <string>
#include <vector>

namespace gorvane::cli {

using Args = std::vector<std::string>;

int stats(const Args& args);      // stats FILE
int dump(const Args& args);       // dump FILE
int list(const Args& args);       // list --id|--alpha|--roots FILE
int save(const Args& args);       // save IN OUT [--compact]
int normalise(const Args& args);  // normalise [--day-first|--month-first]
int tree(const Args& args);       // tree FILE ID [--text]
int print(const Args& args);      // print tree FILE ID --pdf OUT [--title TEXT] [--letter]
int importFile(const Args& args); // import IN OUT.ged [--report]

}  // namespace gorvane::cli
