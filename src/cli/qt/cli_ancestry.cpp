// The ancestry chart's Qt commands of the command line:
//   print ancestry FILE ID --pdf OUT [--generations N] [--title TEXT] [--letter]
//     prints the chart through the program's printing routine to a PDF (A4,
//     or US Letter), with the options of the file's options companion; N
//     (3 to 7, anything else being a usage error) stands for option 31. The
//     title is TEXT or the proposed one.
//   bitmap FILE ID OUT.bmp [--page]
//     saves the chart as "Save as Bitmap File" does, spread as in a window
//     of the usual size (an existing OUT is overwritten): a bitmap as large
//     as the whole chart, or with --page an A4 page with the chart scaled
//     to fit.
// Exit status 1 when nothing was written.
#include <iostream>
#include <optional>

#include "charts/ancestry/ancestry_bitmap.h"
#include "charts/ancestry/ancestry_printout.h"
#include "charts/ancestry/ancestry_screen.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/qt/cli_print_support.h"
#include "files/options/params.h"
#include "platform/printing/picture_surface.h"
#include "platform/printing/print_job.h"

namespace gorvane::cli {

namespace {

// The picture of a maximised window on a 1280 x 1024 screen, less the
// toolbar, prompt and file lines.
constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 800;
// A4, in inches.
constexpr double kPageWidth = 8.27;
constexpr double kPageHeight = 11.69;

class BitmapPrompter : public ConsolePrompter {
public:
    std::string path;
    int fit = 0;
    int choice(const ChoiceRequest&) override { return fit; }
    // The name once; a name the save refuses ends it rather than asking again.
    std::optional<std::string> saveFileName(const FileDialogRequest&) override {
        if (asked_) return std::nullopt;
        asked_ = true;
        return path;
    }
    MessageAnswer messageWithDefault(std::string_view text, std::string_view caption, MessageIcon icon,
                                     MessageButtons buttons, MessageAnswer) override {
        return message(text, caption, icon, buttons);  // Yes: overwrite
    }

private:
    bool asked_ = false;
};

// --generations N: the chart prints 3 to 7 generations.
bool printableGenerations(const std::string& text) {
    return text.size() == 1 && text[0] >= '3' && text[0] <= '7';
}

}  // namespace

int printAncestry(const Args& args) {
    const std::optional<PrintArgs> a = parsePrintArgs(args, true);
    const bool generationsWrong = a && a->generations && !printableGenerations(*a->generations);
    if (!a || generationsWrong) {
        if (generationsWrong) std::cerr << "gorvane-cli: --generations takes a number from 3 to 7\n";
        return usageError({"print ancestry"});
    }
    const std::unique_ptr<QApplication> app = ensureApplication();
    CliSession session;
    const int id = loadSubject(session, a->file, a->id);
    if (id == 0) return 1;
    if (a->generations) session.params[slot::kAncestryGenerations].set(*a->generations);

    PrintPrompter prompter;
    prompter.title = a->title;
    const PrinterChoice choice = pdfPrinterChoice(a->letter);
    PrintJob job(choice, prompter);
    job.writePdfTo(QString::fromStdString(a->pdf));

    AncestryTables tables;
    CancelToken never;
    AncestryPrintRun run{session.database, session.params, prompter, job, never, tables, {}, todayMediumDate(), {}, {}};
    if (printAncestryChart(run, id) != PrintOutcome::Printed) {
        std::cerr << prompter.lastPrompt << '\n';
        return 1;
    }
    std::cout << "wrote " << job.pdfPath().toStdString() << '\n';
    return 0;
}

int bitmap(const Args& args) {
    Args plain;
    bool page = false;
    for (const std::string& arg : args) {
        if (arg == "--page") {
            page = true;
        } else {
            plain.push_back(arg);
        }
    }
    if (plain.size() != 3) {
        return usageError({"bitmap"});
    }
    const std::unique_ptr<QApplication> app = ensureApplication();
    CliSession session;
    const int id = loadSubject(session, plain[0], plain[1]);
    if (id == 0) return 1;

    PictureSurface picture(QSize(kPictureWidth, kPictureHeight));
    picture.beginDrawing();
    BitmapPrompter prompter;
    prompter.path = plain[2];
    prompter.fit = page ? 1 : 0;
    const QSizeF a4(kPageWidth, kPageHeight);
    AncestryBitmapRun save{session.database, session.params, prompter, picture, id,
                           picture.pageWidth(), picture.pageHeight(),
                           [&](double width, double height, BitmapFit fit) {
                               fitPictureToDrawing(picture, QSizeF(width, height),
                                                   fit == BitmapFit::ScaleToPage ? &a4 : nullptr);
                           },
                           {}, {}};
    const BitmapOutcome outcome = saveAncestryBitmap(save);
    picture.endDrawing();
    if (outcome != BitmapOutcome::Saved) {
        std::cerr << prompter.lastPrompt << '\n';
        return 1;
    }
    std::cout << "wrote " << prompter.path << " (" << picture.size().width() << " x " << picture.size().height()
              << ")\n";
    return 0;
}

}  // namespace gorvane::cli
