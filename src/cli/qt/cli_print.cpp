// print tree FILE ID --pdf OUT [--title TEXT] [--letter]: prints the
// traditional family tree of ID through the program's printing routine to a
// PDF file (A4, or US Letter with --letter), with the options of the file's
// options companion. Questions are answered Yes; the title is TEXT or the
// proposed "Family Tree for ..." title. Exit status 1 when nothing was printed.
#include <QApplication>
#include <QDate>
#include <QPageSize>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "charts/traditional/traditional_tree.h"
#include "cli/cli_load.h"
#include "cli/commands.h"
#include "database/id_number.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/options/params.h"
#include "platform/printing/print_job.h"

namespace gorvane::cli {

namespace {

class PrintPrompter : public ConsolePrompter {
public:
    std::optional<std::string> title;
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view defaultText) override {
        return title ? title : std::optional<std::string>(std::string(defaultText));
    }
};

struct PrintArgs {
    std::string file;
    std::string id;
    std::string pdf;
    std::optional<std::string> title;
    bool letter = false;
};

std::optional<PrintArgs> parse(const Args& args) {
    if (args.empty() || args[0] != "tree") return std::nullopt;
    PrintArgs out;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--pdf" && i + 1 < args.size()) {
            out.pdf = args[++i];
        } else if (a == "--title" && i + 1 < args.size()) {
            out.title = args[++i];
        } else if (a == "--letter") {
            out.letter = true;
        } else if (out.file.empty()) {
            out.file = a;
        } else if (out.id.empty()) {
            out.id = a;
        } else {
            return std::nullopt;
        }
    }
    if (out.file.empty() || out.id.empty() || out.pdf.empty()) return std::nullopt;
    return out;
}

// Fonts and the printer need an application object; without a display the
// offscreen platform serves.
std::unique_ptr<QApplication> ensureApplication() {
    if (QCoreApplication::instance()) return nullptr;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    static int argc = 1;
    static char name[] = "gorvane-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

std::string today() {
    const QDate d = QDate::currentDate();
    return mediumDate(d.year(), d.month(), d.day());
}

}  // namespace

int print(const Args& args) {
    const std::optional<PrintArgs> a = parse(args);
    if (!a) {
        std::cerr << "usage: gorvane-cli print tree FILE ID --pdf OUT [--title TEXT] [--letter]\n";
        return 2;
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
    PrinterChoice choice;
    choice.layout.setPageSize(QPageSize(a->letter ? QPageSize::Letter : QPageSize::A4));
    choice.layoutChosen = true;
    PrintJob job(choice, prompter);
    job.writePdfTo(QString::fromStdString(a->pdf));

    WalkState walk;
    int16_t pickmode = kTreePrintPickmode;
    int screensubject = 0;
    int lastScreen = 0;
    int lastPrint = 0;
    TreeRun run{session.database, session.params, prompter, walk, pickmode, screensubject, lastScreen, lastPrint,
                TreeHooks{}, &job, today(), std::nullopt};
    const TreeOutcome outcome = runTraditionalTree(run, id);
    if (outcome.result != TreeResult::Printed) {
        std::cerr << prompter.lastPrompt << '\n';
        return 1;
    }
    std::cout << "wrote " << job.pdfPath().toStdString() << " (" << job.pageNumber() << " pages)\n";
    return 0;
}

}  // namespace gorvane::cli
