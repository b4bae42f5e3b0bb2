// Everything the program asks or tells the user goes through a Prompter:
// message boxes, input boxes, file dialogs, the date-check dialog, the
// header form, and the prompt line with progress. The application
// implements it with Qt; tests use a scripted fake that records every text
// and returns queued answers. The core never talks to a window directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// The three answers of the "Date Format Checking Routine" dialog.
enum class DateCheckAnswer { Retry, Accept, Transfer };

struct DateCheckResult {
    DateCheckAnswer answer = DateCheckAnswer::Accept;
    std::string text;  // the dialog's text box when it closed
};

// The originator fields edited on the "Gedcom File Header Information" form.
struct HeaderFields {
    std::string name;
    std::string address;
    std::string phone;
};

struct FileDialogRequest {
    std::string caption;
    std::string filter;       // Qt style, e.g. "Gedcom files (*.ged *.paf);;All files (*)"
    std::string initialName;  // proposed file name or folder
};

// A modal dialog of option buttons with explanatory texts and an O.K.
// button (the list-partition dialogs). No control box: it always answers.
struct ChoiceRequest {
    std::string caption;
    std::vector<std::string> texts;    // explanatory labels, in order
    std::vector<std::string> choices;  // option button captions
    std::vector<bool> enabled;         // empty = all enabled
    int initial = 0;                   // preselected choice
};

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual MessageAnswer message(std::string_view text, std::string_view caption, MessageIcon icon,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;

    // As message(), with Enter answering `defaultAnswer` instead of the first
    // button (the "No as default" questions). Doubles may keep this fallback.
    virtual MessageAnswer messageWithDefault(std::string_view text, std::string_view caption, MessageIcon icon,
                                             MessageButtons buttons, MessageAnswer defaultAnswer) {
        return message(text, caption, icon, buttons);
    }

    // An input box; nullopt when cancelled.
    virtual std::optional<std::string> input(std::string_view prompt, std::string_view caption,
                                             std::string_view defaultText) = 0;

    // File dialogs; nullopt when cancelled. Return a full path.
    virtual std::optional<std::string> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogRequest& request) = 0;

    // The modal date-check dialog: `message` in its label, `proposed` in its text box.
    virtual DateCheckResult dateCheck(std::string_view message, std::string_view proposed) = 0;

    // The modal header form; edits `fields` in place. False when the user
    // cancelled it (the fields are then as they were): the save stops.
    virtual bool headerForm(HeaderFields& fields) = 0;

    // The option-button dialog; returns the index of the chosen option.
    virtual int choice(const ChoiceRequest& request) = 0;

    // The prompt line under the toolbar.
    virtual void prompt(std::string_view text) = 0;

    // Busy pointer on/off for long operations.
    virtual void busy(bool on) = 0;

    // Progress of a long operation (done of total); total 0 ends it.
    virtual void progress(long long done, long long total) = 0;
};

}  // namespace gorvane
