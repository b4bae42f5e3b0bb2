// Loading a GEDCOM file from the command line as the open command does:
// program defaults first, then the file, then its options file. Messages
// go to standard error; questions get their default answers.
#pragma once

#include <string>

#include "cli/cli_fonts.h"
#include "database/tables.h"
#include "files/options/entry_options.h"
#include "files/commands/open_command.h"
#include "files/dates/today.h"
#include "files/options/params.h"
#include "interfaces/prompter.h"

namespace gorvane::cli {

class ConsolePrompter : public Prompter {
public:
    std::string lastPrompt;

    MessageAnswer message(std::string_view text, std::string_view caption, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    DateCheckResult dateCheck(std::string_view, std::string_view proposed) override {
        return {DateCheckAnswer::Accept, std::string(proposed)};
    }
    bool headerForm(HeaderFields&) override { return true; }
    int choice(const ChoiceRequest& request) override { return request.initial; }
    void prompt(std::string_view text) override { lastPrompt = std::string(text); }
    void busy(bool) override {}
    void progress(long long, long long) override {}
};

struct CliSession {
    Database database;
    Params params;
    EntryOptions entry;
    NoPrinterFonts fonts;
    ConsolePrompter prompter;

    OpenContext context() { return OpenContext{database, params, entry, fonts, prompter}; }
};

// "gorvane-cli: FILE: why" for a file that was not loaded: the command
// line's own words, not the window's prompt line.
std::string loadFailure(const OpenOutcome& outcome);

// Sets the program defaults, then opens the file.
OpenOutcome openForCli(CliSession& session, const std::string& path);

// Opens the file; the ID of the individual `idText` names, or 0 after
// saying on standard error why there is none (a failed load, no such ID).
int loadSubject(CliSession& session, const std::string& file, const std::string& idText);

}  // namespace gorvane::cli
