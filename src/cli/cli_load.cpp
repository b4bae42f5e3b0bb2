#include "cli/cli_load.h"

#include <iostream>

#include "files/options/options_file.h"

namespace gorvane::cli {

MessageAnswer ConsolePrompter::message(std::string_view text, std::string_view caption, MessageIcon,
                                       MessageButtons buttons) {
    std::cerr << caption << ": " << text << '\n';
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
        case MessageButtons::RetryCancel: return MessageAnswer::Retry;
        case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
        default: return MessageAnswer::Ok;
    }
}

OpenOutcome openForCli(CliSession& session, const std::string& path) {
    setProgramDefaults(session.params, session.fonts, session.entry);
    return loadGedcomFile(path, session.context(), LoadMode::Open);
}

}  // namespace gorvane::cli
