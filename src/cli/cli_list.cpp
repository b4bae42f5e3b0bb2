// list --id|--alpha|--roots FILE: the lines of a background list as the
// window shows them (sorted where the window sorts). A very large file's
// range question takes its first enabled choice, named on standard error.
#include <iostream>

#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "listings/person_lists.h"

namespace gorvane::cli {

namespace {

class FirstChoicePrompter : public ConsolePrompter {
public:
    int choice(const ChoiceRequest& request) override {
        int chosen = 0;
        for (int i = 0; i < static_cast<int>(request.choices.size()); ++i) {
            if (request.enabled.empty() || request.enabled[static_cast<std::size_t>(i)]) {
                chosen = i;
                break;
            }
        }
        std::cerr << request.caption << ": " << request.choices[static_cast<std::size_t>(chosen)] << '\n';
        return chosen;
    }
};

}  // namespace

int list(const Args& args) {
    if (args.size() != 2 || (args[0] != "--id" && args[0] != "--alpha" && args[0] != "--roots")) {
        return usageError({"list"});
    }
    CliSession session;
    const OpenOutcome outcome = openForCli(session, args[1]);
    if (!outcome.loaded) {
        std::cerr << loadFailure(outcome) << '\n';
        return 1;
    }
    ListState state;
    FirstChoicePrompter prompter;
    std::optional<std::vector<std::string>> lines;
    if (args[0] == "--id") {
        lines = buildIdOrderList(session.database, state, prompter);
    } else if (args[0] == "--alpha") {
        lines = buildAlphabeticList(session.database, state, prompter);
    } else {
        lines = buildRootList(session.database);
    }
    if (!lines) {
        std::cerr << prompter.lastPrompt << '\n';
        return 1;
    }
    for (const std::string& line : *lines) std::cout << line << '\n';
    return 0;
}

}  // namespace gorvane::cli
