// The ancestry chart's Qt commands of the command line:
//   print ancestry FILE ID --pdf OUT [--generations N] [--title TEXT] [--letter]
//     prints the chart through the program's printing routine to a PDF (A4,
//     or US Letter), with the options of the file's options companion; N
//     (3 to 7, anything else being a usage error) stands for option 31. The
//     title is TEXT or the proposed one.
//   bitmap FILE ID OUT.bmp
//     draws the chart on a picture of the window's usual size and saves it
//     as "Save as Bitmap File" does (an existing OUT is overwritten).
// Exit status 1 when nothing was written.
#include <iostream>
#include <optional>

#include "charts/ancestry/ancestry_bitmap.h"
#include "charts/ancestry/ancestry_printout.h"
#include "charts/ancestry/ancestry_screen.h"
#include "cli/cli_load.h"
#include "cli/commands.h"
#include "cli/qt/cli_print_support.h"
#include "codes/pick_codes.h"
#include "files/options/params.h"
#include "platform/printing/picture_surface.h"
#include "platform/printing/print_job.h"

namespace gorvane::cli {

namespace {

// The picture of a maximised window on a 1280 x 1024 screen, less the
// toolbar, prompt and file lines.
constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 800;

class BitmapPrompter : public ConsolePrompter {
public:
    std::string path;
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
        std::cerr << "usage: gorvane-cli print ancestry FILE ID --pdf OUT [--generations N] [--title TEXT] "
                     "[--letter]\n";
        return 2;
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
    int lastPrint = 0;
    AncestryPrintRun run{session.database, session.params, prompter, job, never, tables, {}, lastPrint,
                         today(), {}};
    if (printAncestryChart(run, id) != PrintOutcome::Printed) {
        std::cerr << prompter.lastPrompt << '\n';
        return 1;
    }
    std::cout << "wrote " << job.pdfPath().toStdString() << '\n';
    return 0;
}

int bitmap(const Args& args) {
    if (args.size() != 3) {
        std::cerr << "usage: gorvane-cli bitmap FILE ID OUT.bmp\n";
        return 2;
    }
    const std::unique_ptr<QApplication> app = ensureApplication();
    CliSession session;
    const int id = loadSubject(session, args[0], args[1]);
    if (id == 0) return 1;

    PictureSurface picture(QSize(kPictureWidth, kPictureHeight));
    picture.setBackColour(kAncestryPictureBackground);
    picture.beginDrawing();
    BitmapPrompter prompter;
    prompter.path = args[2];
    AncestryTables tables;
    int screensubject = 0;
    int lastScreen = 0;
    const auto draw = [&] {
        AncestryScreenRun run{session.database, session.params, prompter, picture, tables, {},
                              screensubject, lastScreen, {}};
        showAncestryChart(run, id);
    };
    draw();
    AncestryBitmapRun save{session.database, prompter, picture, lastScreen, draw, {}};
    const BitmapOutcome outcome = saveAncestryBitmap(save);
    picture.endDrawing();
    if (outcome != BitmapOutcome::Saved) {
        std::cerr << prompter.lastPrompt << '\n';
        return 1;
    }
    std::cout << "wrote " << prompter.path << " (" << kPictureWidth << " x " << kPictureHeight << ")\n";
    return 0;
}

}  // namespace gorvane::cli
