// What the print commands of gorvane-cli share: the application object the
// printer needs, the answers to the printout's questions, the PDF job and
// the arguments "FILE ID --pdf OUT [--title TEXT] [--letter]".
#pragma once

#include <QApplication>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_load.h"
#include "cli/commands.h"
#include "cli/qt/cli_qt_app.h"
#include "platform/printing/printer_choice.h"

namespace gorvane::cli {

struct PrintArgs {
    std::string file;
    std::string id;
    std::string pdf;
    std::optional<std::string> title;
    std::optional<std::string> generations;  // --generations N, where the chart takes it
    bool letter = false;
};

// The arguments after the chart's name (args[0]); nothing when they do not
// fit. `--generations N` is taken only when `withGenerations` is set.
std::optional<PrintArgs> parsePrintArgs(const Args& args, bool withGenerations = false);

// A4, or US Letter.
PrinterChoice pdfPrinterChoice(bool letter);

// Today in the medium date form.

// print compact FILE ID --pdf OUT [--title TEXT] [--letter]
int printCompact(const Args& args);

}  // namespace gorvane::cli
