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
int addresses(const Args& args);  // addresses FILE
// print details FILE ID --pdf OUT | print index FILE --pdf OUT | print addresses FILE --pdf OUT
int printListing(const Args& args);
int ancestry(const Args& args);   // ancestry FILE ID
int bitmap(const Args& args);     // bitmap FILE ID OUT.bmp [--page]
// print ancestry FILE ID --pdf OUT [--generations N] [--title TEXT] [--letter] (reached through print)
int printAncestry(const Args& args);
int print(const Args& args);      // print tree|compact FILE ID --pdf OUT [--title TEXT] [--letter]
int compact(const Args& args);    // compact FILE ID
int relate(const Args& args);     // relate [--all] FILE A B
int branch(const Args& args);     // branch FILE OUT ROOT... [--keep-ids]
int importFile(const Args& args); // import IN OUT.ged [--report]

}  // namespace gorvane::cli
