/*
 * Answers the Prompter questions of an unattended save. Every message is flattened onto one line
 * of the error stream and answered with a fixed choice for its button set. The save dialog hands
 * out the output path once, and an unreadable date is counted, reported and kept as proposed.
 */
#include "cli/batch_prompter.h"

namespace gorvane::cli {

namespace {

// A dialog text on one line: line breaks and runs of spaces become one space.
std::string flattened(std::string_view text) {
    // Leading whitespace and whitespace after a space are skipped, and a trailing space is popped
    // below; "\r\n  Line one\r\n  two " becomes "Line one two".
    std::string out;
    for (char c : text) {
        const bool space = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

MessageAnswer BatchPrompter::message(std::string_view text, std::string_view caption, MessageIcon,
                                     MessageButtons buttons) {
    errors_ << caption << ": " << flattened(text) << '\n';
    // Yes/no questions get Yes; RetryCancel gets Cancel, so a failing step is not retried;
    // AbortRetryIgnore gets Abort; Ok and OkCancel fall through to Ok.
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
        case MessageButtons::RetryCancel: return MessageAnswer::Cancel;
        case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
        case MessageButtons::Ok:
        case MessageButtons::OkCancel: break;
    }
    return MessageAnswer::Ok;
}

MessageAnswer BatchPrompter::messageWithDefault(std::string_view, std::string_view, MessageIcon,
                                                MessageButtons buttons, MessageAnswer) {
    // The only such question of a save is the overwrite question: the command line asked for this file.
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                       : MessageAnswer::Ok;
}

std::optional<std::string> BatchPrompter::saveFileName(const FileDialogRequest&) {
    // A second request returns no name, so a name the save refused ends the save instead of asking
    // again.
    if (nameGiven_) return std::nullopt;
    nameGiven_ = true;
    return outputPath_;
}

DateCheckResult BatchPrompter::dateCheck(std::string_view message, std::string_view proposed) {
    // datesKept counts every date that went through this check.
    ++datesKept;
    errors_ << "kept as typed: " << flattened(message) << '\n';
    return {DateCheckAnswer::Accept, std::string(proposed)};
}

}  // namespace gorvane::cli
