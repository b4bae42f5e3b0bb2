// A Prompter for tests: records every message, question, dialog and prompt
// line, and answers from queues the test fills beforehand. An empty queue
// gives the dialog's default (Ok / the first button, or the default answer a
// question names; a cancelled input box, a cancelled file dialog, "Accept
// anyway" for the date check).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/prompter.h"

namespace gorvane::test {

struct RecordedMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;
    MessageButtons buttons;
    // The answer Enter gives, for the questions asked with another default
    // than the first button.
    std::optional<MessageAnswer> defaultAnswer;
};

struct RecordedInput {
    std::string prompt;
    std::string caption;
    std::string defaultText;
};

class ScriptedPrompter : public Prompter {
public:
    // Answers, consumed front first.
    std::deque<MessageAnswer> messageAnswers;
    std::deque<std::optional<std::string>> inputAnswers;
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<DateCheckResult> dateCheckAnswers;
    std::deque<HeaderFields> headerAnswers;  // empty: the form is closed unchanged
    bool cancelHeaderForm = false;           // its Cancel is pressed (the fields stay)
    std::deque<int> choiceAnswers;  // empty: the preselected choice
    // Runs while an option-button dialog shows (to look at the window then).
    std::function<void(const ChoiceRequest&)> whileChoosing;

    // What was shown.
    std::vector<RecordedMessage> messages;
    std::vector<RecordedInput> inputs;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<std::pair<std::string, std::string>> dateChecks;  // message, proposed text
    std::vector<HeaderFields> headersShown;
    std::vector<ChoiceRequest> choices;
    std::vector<std::string> prompts;
    int busyDepth = 0;
    long long lastProgressTotal = 0;
    std::vector<std::pair<long long, long long>> progressCalls;  // done, total

    MessageAnswer message(std::string_view text, std::string_view caption, MessageIcon icon,
                          MessageButtons buttons) override;
    MessageAnswer messageWithDefault(std::string_view text, std::string_view caption, MessageIcon icon,
                                     MessageButtons buttons, MessageAnswer defaultAnswer) override;
    std::optional<std::string> input(std::string_view prompt, std::string_view caption,
                                     std::string_view defaultText) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    DateCheckResult dateCheck(std::string_view message, std::string_view proposed) override;
    bool headerForm(HeaderFields& fields) override;
    int choice(const ChoiceRequest& request) override;
    void prompt(std::string_view text) override;
    void busy(bool on) override;
    void progress(long long done, long long total) override;

    std::string lastPrompt() const { return prompts.empty() ? std::string() : prompts.back(); }
};

}  // namespace gorvane::test
