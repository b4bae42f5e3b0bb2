#include "cli/qt/cli_print_support.h"

#include <QDate>
#include <QPageSize>
#include <cstdlib>

#include "files/gedcom/gedcom_writer.h"

namespace gorvane::cli {

std::optional<PrintArgs> parsePrintArgs(const Args& args) {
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

PrinterChoice pdfPrinterChoice(bool letter) {
    PrinterChoice choice;
    choice.layout.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    choice.layoutChosen = true;
    return choice;
}

std::string todayText() {
    const QDate d = QDate::currentDate();
    return mediumDate(d.year(), d.month(), d.day());
}

}  // namespace gorvane::cli
