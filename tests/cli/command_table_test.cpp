// The command table is the one list of gorvane-cli's commands: --help prints
// it, and the manual page and the README describe every command and option
// in it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/run_program.h"

namespace gorvane::test {
namespace {

using cli::CliCommand;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The lines of `text` that start with `lead`, one of them each.
std::vector<std::string> linesStartingWith(const std::string& text, const std::string& lead) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(lead, 0) == 0) found.push_back(line);
    }
    return found;
}

// Every option of the command appears on one of its lines.
void expectOptionsOn(const std::vector<std::string>& lines, const CliCommand& command, std::string_view where) {
    ASSERT_FALSE(lines.empty()) << where << " does not describe \"" << command.name << "\"";
    for (const std::string& option : cli::commandOptions(command)) {
        bool named = false;
        for (const std::string& line : lines) named = named || line.find(option) != std::string::npos;
        EXPECT_TRUE(named) << where << " does not give \"" << command.name << "\" its option " << option;
    }
}

// The manual page's text as it reads: escaped hyphens plain, font changes gone.
std::string manualPage() {
    std::string text = fileText(std::string(GORVANE_DOCS) + "/docs/gorvane-cli.1");
    replaceAll(text, "\\-", "-");
    for (const char* font : {"\\fB", "\\fI", "\\fR"}) replaceAll(text, font, "");
    return text;
}

TEST(CommandTable, EveryOptionOfACommandIsInItsSynopsis) {
    for (const CliCommand& command : cli::cliCommands()) {
        for (const std::string& option : cli::commandOptions(command)) {
            EXPECT_NE(command.synopsis.find(option), std::string_view::npos) << command.name << " " << option;
        }
        // And the synopsis names no option the row leaves out.
        std::string rest(command.synopsis);
        for (const std::string& option : cli::commandOptions(command)) replaceAll(rest, option, "");
        EXPECT_EQ(rest.find("--"), std::string::npos) << command.name << ": " << rest;
    }
}

TEST(CommandTable, HelpListsEveryCommandWithItsSynopsis) {
    const ProgramRun run = runProgram(quoted(GORVANE_CLI_PATH) + " --help");
    ASSERT_EQ(run.status, 0);
    for (const CliCommand& command : cli::cliCommands()) {
        const std::string line = "  " + std::string(command.name) + " " + std::string(command.synopsis);
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
    EXPECT_NE(run.out.find("save IN OUT [--compact] [--day-first|--month-first]"), std::string::npos);
}

TEST(CommandTable, TheManualPageDescribesEveryCommandAndOption) {
    const std::string page = manualPage();
    for (const CliCommand& command : cli::cliCommands()) {
        expectOptionsOn(linesStartingWith(page, ".B " + std::string(command.name) + " "), command, "the manual page");
    }
}

TEST(CommandTable, TheReadmeTableNamesEveryCommandAndOption) {
    std::string readme = fileText(std::string(GORVANE_DOCS) + "/README.md");
    replaceAll(readme, "\\|", "|");
    for (const CliCommand& command : cli::cliCommands()) {
        expectOptionsOn(linesStartingWith(readme, "| `" + std::string(command.name) + " "), command, "the README");
    }
}

TEST(CommandTable, AWrongCommandLineShowsItsOwnRow) {
    const ProgramRun run = runProgram(quoted(GORVANE_CLI_PATH) + " save only-one.ged 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out,
              "usage: gorvane-cli save IN OUT [--compact] [--day-first|--month-first] [--living exclude|names|full] "
              "[--no-notes] [--no-media] [--keep-private] [--gedcom7|--gedcom5]\n");
}

}  // namespace
}  // namespace gorvane::test
