/*
 * Loads a file for the command-line commands in the order the open command uses. openForCli resets
 * the program defaults before each load. ConsolePrompter gives each question its default answer,
 * and loadSubject joins the load to an ID check.
 */
#include "cli/cli_load.h"

#include <iostream>

#include "database/id_number.h"
#include "files/options/options_file.h"

namespace gorvane::cli {

MessageAnswer ConsolePrompter::message(std::string_view text, std::string_view caption, MessageIcon,
                                       MessageButtons buttons) {
    // A refused file is said once, by loadFailure().
    if (caption != kLoadCancelledCaption) std::cerr << caption << ": " << text << '\n';
    // Yes/no questions get Yes, RetryCancel gets Retry, AbortRetryIgnore gets Abort, and anything
    // else gets Ok.
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
        case MessageButtons::RetryCancel: return MessageAnswer::Retry;
        case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
        default: return MessageAnswer::Ok;
    }
}

std::string loadFailure(const OpenOutcome& outcome) {
    // The load's error text is used when present; otherwise the prompt line.
    return "gorvane-cli: " + outcome.path + ": " + (outcome.error.empty() ? outcome.promptLine : outcome.error);
}

OpenOutcome openForCli(CliSession& session, const std::string& path) {
    // Defaults are set before the file and its options file are read, so slots the options file
    // leaves alone keep their default values.
    setProgramDefaults(session.params, session.fonts, session.entry);
    return loadGedcomFile(path, session.context(), LoadMode::Open);
}

int loadSubject(CliSession& session, const std::string& file, const std::string& idText) {
    const OpenOutcome opened = openForCli(session, file);
    if (!opened.loaded) {
        std::cerr << loadFailure(opened) << '\n';
        return 0;
    }
    // An ID that does not parse becomes 0 and so fails the 1..maxindividual range check.
    const int id = parseIdNumber(idText).value_or(0);
    if (id < 1 || id > session.database.maxindividual) {
        std::cerr << "gorvane-cli: no individual " << idText << '\n';
        return 0;
    }
    return id;
}

}  // namespace gorvane::cli
