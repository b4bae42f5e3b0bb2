// Read, write, read again: whatever the reader accepts must be written as a
// file the reader accepts again, with the same people and families, and a
// second save of that must be the first byte for byte (nothing drifts from
// save to save). Unreadable dates are accepted as typed, as a user might.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "database/tables.h"
#include "database/text.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/gedcom/write_selection.h"

namespace {

class AcceptEveryDate : public gorvane::Prompter {
public:
    gorvane::MessageAnswer message(std::string_view, std::string_view, gorvane::MessageIcon,
                                   gorvane::MessageButtons) override {
        return gorvane::MessageAnswer::Ok;
    }
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::optional<std::string> openFileName(const gorvane::FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFileName(const gorvane::FileDialogRequest&) override { return {}; }
    gorvane::DateCheckResult dateCheck(std::string_view, std::string_view proposed) override {
        return {gorvane::DateCheckAnswer::Accept, std::string(proposed)};
    }
    bool headerForm(gorvane::HeaderFields&) override { return true; }
    int choice(const gorvane::ChoiceRequest& request) override { return request.initial; }
    void prompt(std::string_view) override {}
    void busy(bool) override {}
    void progress(long long, long long) override {}
};

std::string save(gorvane::Database& db) {
    AcceptEveryDate prompter;
    gorvane::DateChecker dates(prompter, gorvane::DateOrder::DayFirst);
    gorvane::GedcomHeader header;
    header.date = "01-Jan-24";
    header.fileName = "fuzz.GED";
    return gorvane::writeGedcomText(db, gorvane::ordinarySelection(db), header, dates).bytes;
}

int peopleWritten(const gorvane::Database& db) { return static_cast<int>(gorvane::ordinarySelection(db).people.size()); }
int familiesWritten(const gorvane::Database& db) {
    return static_cast<int>(gorvane::ordinarySelection(db).families.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    gorvane::Database first;
    first.createEmpty(1, 0);
    if (!gorvane::readGedcom(bytes, first, gorvane::ReadOptions{}).loaded) return 0;

    const std::string written = save(first);
    gorvane::Database second;
    second.createEmpty(1, 0);
    if (!gorvane::readGedcom(written, second, gorvane::ReadOptions{}).loaded) __builtin_trap();  // a save that does not open
    if (peopleWritten(second) != peopleWritten(first)) __builtin_trap();                         // people lost or made up
    if (familiesWritten(second) != familiesWritten(first)) __builtin_trap();
    for (int id : gorvane::ordinarySelection(first).people) {
        if (gorvane::charCount(gorvane::displayName(second.person(id))) !=
            gorvane::charCount(gorvane::displayName(first.person(id)))) {
            __builtin_trap();  // a name changed length (only its case may change)
        }
    }
    if (save(second) != written) __builtin_trap();  // the second save differs from the first
    return 0;
}
