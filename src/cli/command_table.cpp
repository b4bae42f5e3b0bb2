/*
 * Keeps every command in one static array, in the order --help lists them, and answers questions
 * about it. cliCommands hands out the array whole, and findCliCommand finds a row by its exact
 * name. commandOptions splits a row's options string at spaces. commandLine, usageError and
 * commandList turn rows into the text of usage messages and help. Rows without a routine are still
 * listed and found; main decides to forward them.
 */
#include "cli/command_table.h"

#include <iostream>

namespace gorvane::cli {

namespace {

// Sized by its rows.
const CliCommand kCommands[] = {
    {"stats", "FILE", "", stats},
    {"dump", "FILE", "", dump},
    {"list", "--id|--alpha|--roots FILE", "--id --alpha --roots", list},
    {"save",
     "IN OUT [--compact] [--day-first|--month-first] [--living exclude|names|full] [--no-notes] [--no-media] "
     "[--keep-private] [--gedcom7|--gedcom5]",
     "--compact --day-first --month-first --living --no-notes --no-media --keep-private --gedcom7 --gedcom5", save},
    {"import", "IN OUT.ged [--report] [--day-first|--month-first]", "--report --day-first --month-first",
     importFile},
    {"normalise", "[--day-first|--month-first]", "--day-first --month-first", normalise,
     "(dates on standard input)"},
    {"tree", "FILE ID [--text]", "--text", tree},
    {"print tree", "FILE ID --pdf OUT [--title TEXT] [--letter]", "--pdf --title --letter"},
    {"compact", "FILE ID", "", compact},
    {"print compact", "FILE ID --pdf OUT [--title TEXT] [--letter]", "--pdf --title --letter"},
    {"print details", "FILE ID --pdf OUT [--letter]", "--pdf --letter"},
    {"print index", "FILE --pdf OUT [--letter]", "--pdf --letter"},
    {"print addresses", "FILE --pdf OUT [--letter]", "--pdf --letter"},
    {"addresses", "FILE", "", addresses},
    {"find", "FILE TEXT [--soundex|--dm]", "--soundex --dm", find},
    {"relate", "[--all] FILE A B", "--all", relate},
    {"branch", "FILE OUT ROOT... [--keep-ids]", "--keep-ids", branch},
    {"ancestry", "FILE ID", "", ancestry},
    {"print ancestry", "FILE ID --pdf OUT [--generations N] [--title TEXT] [--letter]",
     "--pdf --generations --title --letter"},
    {"bitmap", "FILE ID OUT.bmp|OUT.png [--page]", "--page"},
    {"picture",
     "FILE ID --chart tree|compact|ancestry|fan OUT.png|OUT.svg [--width PX | --dpi N] [--generations N] "
     "[--look modern|classic] [--full-circle]",
     "--chart --width --dpi --generations --look --full-circle"},
};

}  // namespace

std::span<const CliCommand> cliCommands() { return kCommands; }

// The scan is linear and returns the first exact match. A two-word name such as "print tree"
// matches only the whole string, never its first word.
const CliCommand* findCliCommand(std::string_view name) {
    for (const CliCommand& command : kCommands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

// The options string is split at each space: "--pdf --letter" gives {"--pdf", "--letter"}, and an
// empty string gives an empty vector.
std::vector<std::string> commandOptions(const CliCommand& command) {
    std::vector<std::string> options;
    std::string_view rest = command.options;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        options.emplace_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return options;
}

std::string commandLine(const CliCommand& command) {
    return "gorvane-cli " + std::string(command.name) + " " + std::string(command.synopsis);
}

// Each name found in the table is printed as its commandLine. After the first name the lead
// becomes seven spaces, which aligns later lines under the text that follows "usage: ".
int usageError(std::initializer_list<std::string_view> names) {
    std::string_view lead = "usage: ";
    for (const std::string_view name : names) {
        if (const CliCommand* command = findCliCommand(name)) std::cerr << lead << commandLine(*command) << '\n';
        lead = "       ";
    }
    return 2;
}

// The note follows the synopsis after three spaces, as in "  normalise [--day-first|--month-first]
// (dates on standard input)".
std::string commandList() {
    std::string text;
    for (const CliCommand& command : kCommands) {
        text += "  " + std::string(command.name) + " " + std::string(command.synopsis);
        if (!command.note.empty()) text += "   " + std::string(command.note);
        text += '\n';
    }
    return text;
}

}  // namespace gorvane::cli
