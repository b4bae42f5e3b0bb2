// The prompter of a save run from the command line, where nobody answers:
// the save dialog gives the file named on the command line (once, so that a
// refused name ends the save instead of asking again), the header form
// keeps its fields, an existing file is overwritten (its backup made as
// usual), and a date the normaliser cannot read is kept as typed and named
// on standard error. Messages go to standard error.
#pragma once

#include <ostream>
#include <string>

#include "interfaces/prompter.h"

namespace gorvane::cli {

class BatchPrompter : public Prompter {
public:
    BatchPrompter(std::string outputPath, std::ostream& errors)
        : outputPath_(std::move(outputPath)), errors_(errors) {}

    MessageAnswer message(std::string_view text, std::string_view caption, MessageIcon icon,
                          MessageButtons buttons) override;
    MessageAnswer messageWithDefault(std::string_view text, std::string_view caption, MessageIcon icon,
                                     MessageButtons buttons, MessageAnswer defaultAnswer) override;
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    DateCheckResult dateCheck(std::string_view message, std::string_view proposed) override;
    bool headerForm(HeaderFields&) override { return true; }
    int choice(const ChoiceRequest& request) override { return request.initial; }
    void prompt(std::string_view text) override { lastPrompt = std::string(text); }
    void busy(bool) override {}
    void progress(long long, long long) override {}

    std::string lastPrompt;
    int datesKept = 0;

private:
    std::string outputPath_;
    std::ostream& errors_;
    bool nameGiven_ = false;
};

}  // namespace gorvane::cli
