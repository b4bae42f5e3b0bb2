// The prompter the main window hands to every command: it forwards to the
// program's prompter (Qt dialogs in the application, a scripted double in
// tests) and also writes each prompt line onto the window. Every file
// dialog starts in the folder of the file in memory (see DialogFolders),
// whichever command asks, and each answer becomes the folder last used.
#pragma once

#include <functional>
#include <string>

#include "files/commands/dialog_folders.h"
#include "interfaces/prompter.h"

namespace gorvane {

class LinePrompter : public Prompter {
public:
    LinePrompter(Prompter& inner, DialogFolders& folders, std::function<void(const std::string&)> showPrompt)
        : inner_(inner), folders_(folders), showPrompt_(std::move(showPrompt)) {}

    MessageAnswer message(std::string_view text, std::string_view caption, MessageIcon icon,
                          MessageButtons buttons) override {
        return inner_.message(text, caption, icon, buttons);
    }
    MessageAnswer messageWithDefault(std::string_view text, std::string_view caption, MessageIcon icon,
                                     MessageButtons buttons, MessageAnswer defaultAnswer) override {
        return inner_.messageWithDefault(text, caption, icon, buttons, defaultAnswer);
    }
    std::optional<std::string> input(std::string_view prompt, std::string_view caption,
                                     std::string_view defaultText) override {
        return inner_.input(prompt, caption, defaultText);
    }
    std::optional<std::string> openFileName(const FileDialogRequest& request) override {
        return remember(inner_.openFileName(startingInFolder(request)));
    }
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override {
        return remember(inner_.saveFileName(startingInFolder(request)));
    }
    DateCheckResult dateCheck(std::string_view message, std::string_view proposed) override {
        return inner_.dateCheck(message, proposed);
    }
    bool headerForm(HeaderFields& fields) override { return inner_.headerForm(fields); }
    int choice(const ChoiceRequest& request) override { return inner_.choice(request); }
    void prompt(std::string_view text) override {
        showPrompt_(std::string(text));
        inner_.prompt(text);
    }
    void busy(bool on) override { inner_.busy(on); }
    void progress(long long done, long long total) override { inner_.progress(done, total); }

private:
    FileDialogRequest startingInFolder(FileDialogRequest request) const {
        request.initialName = folders_.startPath(request.initialName);
        return request;
    }
    std::optional<std::string> remember(std::optional<std::string> answer) {
        if (answer && !answer->empty()) folders_.chosen(*answer);
        return answer;
    }

    Prompter& inner_;
    DialogFolders& folders_;
    std::function<void(const std::string&)> showPrompt_;
};

}  // namespace gorvane
