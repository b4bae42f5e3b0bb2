// print details FILE ID --pdf OUT, print index FILE --pdf OUT and
// print addresses FILE --pdf OUT [--letter]: the printed listings through
// the program's printing routines to a PDF file (A4, or US Letter with
// --letter), with the options of the file's options companion. Questions
// are answered Yes / OK. Exit status 1 when nothing was printed.
#include <iostream>
#include <memory>

#include "database/id_number.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/qt/cli_print_support.h"
#include "files/options/params.h"
#include "listings/addresses/address_list.h"
#include "listings/details/details_printout.h"
#include "listings/index/index_printout.h"
#include "listings/person_lists.h"
#include "platform/printing/print_job.h"

namespace gorvane::cli {

namespace {

// Yes/No and Yes/No/Cancel questions are answered Yes, and OK/Cancel questions are answered OK, so
// the printing routines run without stopping. Any other button set falls back to the console
// prompter's own handling.
class YesPrompter : public ConsolePrompter {
public:
    MessageAnswer message(std::string_view text, std::string_view caption, MessageIcon icon,
                          MessageButtons buttons) override {
        if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel) return MessageAnswer::Yes;
        if (buttons == MessageButtons::OkCancel) return MessageAnswer::Ok;
        return ConsolePrompter::message(text, caption, icon, buttons);
    }
};

struct ListingArgs {
    std::string kind;
    std::string file;
    std::string id;
    std::string pdf;
    bool letter = false;
};

// args[0] is the kind word that print passes on ("details", "index" or "addresses"). --pdf takes
// the argument after it. The first other argument is the file, and only details takes a second
// one, its ID.
std::optional<ListingArgs> parse(const Args& args) {
    if (args.empty()) return std::nullopt;
    ListingArgs out;
    out.kind = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--pdf" && i + 1 < args.size()) {
            out.pdf = args[++i];
        } else if (a == "--letter") {
            out.letter = true;
        } else if (out.file.empty()) {
            out.file = a;
        } else if (out.kind == "details" && out.id.empty()) {
            out.id = a;
        } else {
            return std::nullopt;
        }
    }
    // The equality test demands an ID exactly when the kind is details, so "details FILE --pdf
    // OUT" with no ID fails here.
    if (out.file.empty() || out.pdf.empty() || (out.kind == "details") == out.id.empty()) return std::nullopt;
    return out;
}

// Returns whether the listing was printed. On failure the reason is left in prompter.lastPrompt,
// which printListing reports.
bool printed(const ListingArgs& a, CliSession& session, YesPrompter& prompter, PrintJob& job) {
    if (a.kind == "details") {
        // value_or(0) turns an unparseable ID into 0, which the range check then reports as "no
        // individual".
        const int id = parseIdNumber(a.id).value_or(0);
        if (id < 1 || id > session.database.maxindividual) {
            prompter.lastPrompt = "gorvane-cli: no individual " + a.id;
            return false;
        }
        DetailsPrint print{session.database, session.params, prompter, job, todayMediumDate()};
        return runDetailsPrint(print, id) == DetailsPrintResult::Printed;
    }
    ListState state;
    // The index and the address listing both print from this alphabetic list. If building it
    // returns no value, the function stops with nothing printed.
    const std::optional<std::vector<std::string>> alphabetic = buildAlphabeticList(session.database, state, prompter);
    if (!alphabetic) return false;
    CancelToken never;
    ListingPrint print{session.database, session.params, prompter, job, never, todayMediumDate()};
    if (a.kind == "index") return runIndexPrint(print, *alphabetic) == IndexPrintResult::Printed;
    // Any kind other than details or index prints the address listing.
    return runAddressPrint(print, *alphabetic) == AddressPrintResult::Printed;
}

}  // namespace

int printListing(const Args& args) {
    const std::optional<ListingArgs> a = parse(args);
    if (!a) {
        return usageError({"print details", "print index", "print addresses"});
    }
    const std::unique_ptr<QApplication> app = ensureApplication();
    CliSession session;
    const OpenOutcome opened = openForCli(session, a->file);
    if (!opened.loaded) {
        std::cerr << opened.promptLine << '\n';
        return 1;
    }
    YesPrompter prompter;
    // The job is set to write its PDF before printing starts, so every page the routine prints
    // goes into that file.
    const PrinterChoice choice = pdfPrinterChoice(a->letter);
    PrintJob job(choice, prompter);
    job.writePdfTo(QString::fromStdString(a->pdf));
    if (!printed(*a, session, prompter, job)) {
        // When the routine failed without leaving a prompt, a generic message is printed so that
        // the exit status 1 always comes with a reason.
        std::cerr << (prompter.lastPrompt.empty() ? std::string("gorvane-cli: nothing was printed") : prompter.lastPrompt)
                  << '\n';
        return 1;
    }
    std::cout << "wrote " << job.pdfPath().toStdString() << " (" << job.pageNumber() << " pages)\n";
    return 0;
}

}  // namespace gorvane::cli
