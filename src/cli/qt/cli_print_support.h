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
#include "platform/printing/printer_choice.h"

namespace gorvane::cli {

// Answers every question Yes and the title box with the title
// given (or the proposed one).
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

// The arguments after the chart's name (args[0]); nothing when they do not fit.
std::optional<PrintArgs> parsePrintArgs(const Args& args);

// Fonts and the printer need an application object; without a display the
// offscreen platform serves. Null when one exists already.
std::unique_ptr<QApplication> ensureApplication();

// A4, or US Letter.
PrinterChoice pdfPrinterChoice(bool letter);

// Today in the medium date form.
std::string todayText();

// print compact FILE ID --pdf OUT [--title TEXT] [--letter]
int printCompact(const Args& args);

}  // namespace gorvane::cli
