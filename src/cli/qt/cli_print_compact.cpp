// print compact FILE ID --pdf OUT [--title TEXT] [--letter]: prints the
// compact descendants chart of ID through the program's printing routine to
// a PDF file, with the options of the file's options companion. Questions
// are answered Yes; the title is TEXT or the proposed "Descendants chart
// for ..." title. Exit status 1 when nothing was printed.
#include <iostream>

#include "charts/compact/compact_chart.h"
#include "cli/command_table.h"
#include "cli/qt/cli_print_support.h"
#include "files/options/params.h"
#include "platform/printing/print_job.h"

namespace gorvane::cli {

int printCompact(const Args& args) {
    const std::optional<PrintArgs> a = parsePrintArgs(args);
    if (!a) {
        return usageError({"print compact"});
    }
    const std::unique_ptr<QApplication> app = ensureApplication();

    CliSession session;
    const int id = loadSubject(session, a->file, a->id);
    if (id == 0) return 1;

    PrintPrompter prompter;
    prompter.title = a->title;
    const PrinterChoice choice = pdfPrinterChoice(a->letter);
    PrintJob job(choice, prompter);
    job.writePdfTo(QString::fromStdString(a->pdf));

    WalkState walk;
    CompactRun run{session.database, session.params, prompter, walk, ChartOutput::Printer,
                   CompactHooks{}, nullptr, nullptr, std::string(), std::nullopt, {}};
    run.printer = &job;
    run.today = todayMediumDate();
    const CompactOutcome outcome = runCompactChart(run, id);
    if (outcome.result != CompactResult::Printed) {
        std::cerr << prompter.lastPrompt << '\n';
        return 1;
    }
    std::cout << "wrote " << job.pdfPath().toStdString() << " (" << job.pageNumber() << " pages)\n";
    return 0;
}

}  // namespace gorvane::cli
