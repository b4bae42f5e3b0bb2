// Shared pieces of the benchmarks: the generated family files on disc, a
// prompter that answers every question at once, and the database's memory.
#pragma once

#include <cstddef>
#include <string>

#include "database/tables.h"
#include "interfaces/prompter.h"

namespace gorvane::bench {

// The sizes every benchmark runs at.
constexpr int kSmall = 1000;
constexpr int kMedium = 10000;
constexpr int kLarge = 32000;

// A generated family file of `people` individuals, written once per run into
// a private temporary folder; returns its path.
const std::string& familyFile(int people);
// The bytes of that file.
const std::string& familyBytes(int people);
// A path in the temporary folder for the benchmarks' own output.
std::string scratchPath(const std::string& name);

// Loads the file as the open command's reader does; aborts on failure.
void loadFamily(int people, Database& db);

// The person without parents whose descendant tree is the largest (each
// family counted once).
int largestTreeSubject(const Database& db);

// Heap and table bytes held by the database: the tables' allocated slots
// plus every string's own heap buffer.
std::size_t databaseMemory(const Database& db);

// Answers every question with its first or preselected answer, names
// `savePath` in the save dialog, and records nothing.
class QuietPrompter : public Prompter {
public:
    std::string savePath;

    MessageAnswer message(std::string_view, std::string_view, MessageIcon, MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                          : MessageAnswer::Ok;
    }
    MessageAnswer messageWithDefault(std::string_view text, std::string_view caption, MessageIcon icon,
                                     MessageButtons buttons, MessageAnswer) override {
        return message(text, caption, icon, buttons);
    }
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return savePath; }
    DateCheckResult dateCheck(std::string_view, std::string_view proposed) override {
        return {DateCheckAnswer::Accept, std::string(proposed)};
    }
    bool headerForm(HeaderFields&) override { return true; }
    int choice(const ChoiceRequest& request) override { return request.initial; }
    void prompt(std::string_view) override {}
    void busy(bool) override {}
    void progress(long long, long long) override {}
};

}  // namespace gorvane::bench
