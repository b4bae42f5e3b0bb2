// print tree FILE ID --pdf OUT [--title TEXT] [--letter]: prints the
// traditional family tree of ID through the program's printing routine to a
// PDF file (A4, or US Letter with --letter), with the options of the file's
// options companion. Questions are answered Yes; the title is TEXT or the
// proposed "Family Tree for ..." title. Exit status 1 when nothing was printed.
// "print compact ...", "print ancestry ..." and the listings go to their own files.
#include <iostream>

#include "charts/traditional/traditional_tree.h"
#include "cli/command_table.h"
#include "cli/qt/cli_print_support.h"
#include "cli/cli_load.h"
#include "cli/commands.h"
#include "database/id_number.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/options/params.h"
#include "platform/printing/print_job.h"

namespace gorvane::cli {

int print(const Args& args) {
    if (!args.empty() && args[0] == "compact") return printCompact(args);
    if (!args.empty() && args[0] == "ancestry") return printAncestry(args);
    if (!args.empty() && (args[0] == "details" || args[0] == "index" || args[0] == "addresses")) {
        return printListing(args);
    }
    const std::optional<PrintArgs> a = args.empty() || args[0] != "tree" ? std::nullopt : parsePrintArgs(args);
    if (!a) {
        return usageError({"print tree"});
    }
    const std::optional<int> parsed = parseIdNumber(a->id);
    if (!parsed) {
        std::cerr << "gorvane-cli: " << a->id << " is not an ID number (1 to 32767)\n";
        return 2;
    }
    const std::unique_ptr<QApplication> app = ensureApplication();

    CliSession session;
    const OpenOutcome opened = openForCli(session, a->file);
    if (!opened.loaded) {
        std::cerr << opened.promptLine << '\n';
        return 1;
    }
    const int id = *parsed;
    if (id > session.database.maxindividual) {
        std::cerr << "gorvane-cli: no individual " << a->id << '\n';
        return 1;
    }

    PrintPrompter prompter;
    prompter.title = a->title;
    const PrinterChoice choice = pdfPrinterChoice(a->letter);
    PrintJob job(choice, prompter);
    job.writePdfTo(QString::fromStdString(a->pdf));

    WalkState walk;
    TreeRun run{session.database, session.params, prompter, walk, ChartOutput::Printer, TreeHooks{}, &job, nullptr, todayMediumDate(), std::nullopt, {}};
    const TreeOutcome outcome = runTraditionalTree(run, id);
    if (outcome.result != TreeResult::Printed) {
        std::cerr << prompter.lastPrompt << '\n';
        return 1;
    }
    std::cout << "wrote " << job.pdfPath().toStdString() << " (" << job.pageNumber() << " pages)\n";
    return 0;
}

}  // namespace gorvane::cli
