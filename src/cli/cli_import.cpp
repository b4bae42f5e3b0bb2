// import IN OUT.ged [--report] [--day-first|--month-first]: imports IN, a
// GEDCOM file from another genealogy program, and saves it as OUT through
// the program's own writer, as the import command followed by an ordinary
// save would. --report prints the import's report on standard output,
// beginning "people N" and "families N".
#include <iostream>

#include "cli/batch_prompter.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "files/commands/import_command.h"
#include "files/commands/save_command.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/options/options_file.h"

namespace gorvane::cli {

int importFile(const Args& args) {
    std::vector<std::string> files;
    bool report = false;
    DateOrder order = DateOrder::DayFirst;
    for (const std::string& arg : args) {
        if (arg == "--report") {
            report = true;
        } else if (arg == "--day-first") {
            order = DateOrder::DayFirst;
        } else if (arg == "--month-first") {
            order = DateOrder::MonthFirst;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) {
        return usageError({"import"});
    }

    CliSession session;
    setProgramDefaults(session.params, session.fonts, session.entry);
    const ImportOutcome imported = importGedcomFile(files[0], session.context(), LoadMode::Open);
    if (!imported.imported) {
        std::cerr << "gorvane-cli: " << files[0] << ": " << imported.error << '\n';
        return 1;
    }
    if (report) std::cout << import::reportText(imported.report) << std::flush;

    BatchPrompter prompter(files[1], std::cerr);
    SaveContext context{session.database, session.params, prompter, order, todayMediumDate(), false};
    const SaveResult saved = runSave(context, SaveRequest{});
    return saved.saved ? 0 : 1;
}

}  // namespace gorvane::cli
