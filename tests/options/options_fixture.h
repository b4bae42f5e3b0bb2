// What the options tests share: a program state to read into (slots, a small
// table of individuals, fonts, prompter, individual form) and a way to write
// an options file's text line by line.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "files/options/options_file.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"

namespace gorvane::test {

struct OptionsState {
    Params params;
    Database database;
    FakeFonts fonts;
    ScriptedPrompter prompter;
    EntryOptions entry;

    explicit OptionsState(int16_t maxIndividual = 10) {
        database.createEmpty(maxIndividual, 0);
        for (int id = 1; id <= maxIndividual; ++id) database.person(id).sex = "M";
        setProgramDefaults(params, fonts, entry);
    }

    OptionsContext context() { return {params, database, fonts, prompter, entry}; }

    OptionsResult read(const std::string& text) {
        std::istringstream in(text);
        return readOptionsFrom(in, context());
    }
};

// The 100 slot lines of the program defaults (with the fake fonts), with
// some slots replaced.
inline std::vector<std::string> defaultSlotLines(const std::map<int, std::string>& replaced = {}) {
    Params params;
    FakeFonts fonts;
    EntryOptions entry;
    setProgramDefaults(params, fonts, entry);
    std::vector<std::string> lines;
    for (int n = 1; n <= 100; ++n) {
        const auto found = replaced.find(n);
        lines.push_back(found != replaced.end() ? found->second : params.text(n));
    }
    return lines;
}

// A whole options file: the marker, the slot lines, then `tail` lines.
inline std::string optionsFile(const std::map<int, std::string>& replaced = {},
                               const std::vector<std::string>& tail = {},
                               const std::string& lineEnd = "\r\n") {
    std::string text = "Gorvaneparameterfile" + lineEnd;
    for (const std::string& line : defaultSlotLines(replaced)) text += line + lineEnd;
    for (const std::string& line : tail) text += line + lineEnd;
    return text;
}

inline std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace gorvane::test
