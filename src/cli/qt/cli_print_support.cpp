/*
 * Turns a print command's arguments into PrintArgs and gives the PDF page layout, A4 or US Letter.
 */
#include "cli/qt/cli_print_support.h"

#include <QPageSize>

namespace gorvane::cli {

std::optional<PrintArgs> parsePrintArgs(const Args& args, bool withGenerations) {
    PrintArgs out;
    // Starts after the chart's name. A flag with a value takes the next argument; if nothing
    // follows it, the flag drops to the bare-word branches. The first bare word is FILE, the
    // second is ID, and a third fails: "f.ged 12 --pdf out.pdf" gives file f.ged, id 12, pdf
    // out.pdf.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--pdf" && i + 1 < args.size()) {
            out.pdf = args[++i];
        } else if (a == "--title" && i + 1 < args.size()) {
            out.title = args[++i];
        } else if (withGenerations && a == "--generations" && i + 1 < args.size()) {
            out.generations = args[++i];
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

PrinterChoice pdfPrinterChoice(bool letter) {
    PrinterChoice choice;
    choice.layout.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    choice.layoutChosen = true;
    return choice;
}

}  // namespace gorvane::cli
