// The commands of gorvane-cli. Each takes the arguments after its name and
// returns the process exit status. What each takes is in the command table
// (command_table.h); print, bitmap and picture run in gorvane-cli-print.
#pragma once

#include <string>
#include <vector>

namespace gorvane::cli {

using Args = std::vector<std::string>;

int stats(const Args& args);
int dump(const Args& args);
int list(const Args& args);
int save(const Args& args);
int normalise(const Args& args);
int tree(const Args& args);
int addresses(const Args& args);
int printListing(const Args& args);  // print details, print index, print addresses
int ancestry(const Args& args);
int bitmap(const Args& args);
int picture(const Args& args);  // any chart as a PNG or SVG picture
int printAncestry(const Args& args);  // print ancestry
int print(const Args& args);          // print tree, and every other print command through it
int compact(const Args& args);
int relate(const Args& args);
int branch(const Args& args);
int importFile(const Args& args);  // import
int find(const Args& args);

}  // namespace gorvane::cli
