// The options reader on arbitrary bytes: it must never crash, and whatever it
// accepts must leave the tag flags within their two bits and write out again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "files/options/options_file.h"

namespace {

// A fixed font service: the printer font starts as Arial and can be switched only to Arial or
// DejaVu Sans, so options naming any other printer font see the change refused. The screen reports
// having only Arial and MS Sans Serif, and there is no Hebrew font.
class Fonts : public gorvane::FontService {
public:
    std::string current = "Arial";
    std::optional<std::string> printerFontName() override { return current; }
    bool setPrinterFont(std::string_view name) override {
        if (name != "Arial" && name != "DejaVu Sans") return false;
        current = std::string(name);
        return true;
    }
    bool printerAvailable() override { return true; }
    std::string mainWindowFontName() override { return "MS Sans Serif"; }
    bool screenHasFont(std::string_view name) override { return name == "Arial" || name == "MS Sans Serif"; }
    std::optional<std::string> hebrewFontName() override { return std::nullopt; }
};

// Answers every question without a user. Messages get Ok, inputs and file dialogs give no answer,
// dates are accepted as proposed and choices keep their initial entry. Prompts, the busy state and
// progress are ignored.
class Silent : public gorvane::Prompter {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One table for every run (building it dominates otherwise); only the tags change.
    static gorvane::Database database = [] {
        // Forty people, each given sex M, and no families. The lambda runs only on the first call,
        // so this table is kept for all later runs.
        gorvane::Database made;
        made.createEmpty(40, 0);
        for (int id = 1; id <= 40; ++id) made.person(id).sex = "M";
        return made;
    }();
    // The table outlives each run, so tags left by an earlier input are cleared first; otherwise a
    // bad flag from one input would be reported on another.
    for (gorvane::Individual& person : database.individuals) person.tagflags = 0;
    gorvane::Params params;
    Fonts fonts;
    Silent prompter;
    gorvane::EntryOptions entry;
    // Defaults are filled in before the read, so options the input leaves out keep their program
    // values.
    gorvane::setProgramDefaults(params, fonts, entry);

    // The bytes are copied with their length, so NUL bytes in the input reach the reader too.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const gorvane::OptionsResult result = gorvane::readOptionsFrom(in, {params, database, fonts, prompter, entry});

    for (const gorvane::Individual& person : database.individuals) {
        // Whatever the read did, each tag flag must stay within two bits, 0 to 3; anything else
        // aborts so that the fuzzer records the input.
        if (person.tagflags < 0 || person.tagflags > 3) std::abort();
    }
    // Only an accepted file is written back. Its text must begin with the header word and CR LF:
    // rfind starting at position 0 tests for a prefix.
    if (result.applied()) {
        const std::string text = gorvane::optionsText(database, params);
        if (text.rfind("Gorvaneparameterfile\r\n", 0) != 0) std::abort();
    }
    return 0;
}
