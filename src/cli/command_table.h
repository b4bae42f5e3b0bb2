// Every command of gorvane-cli in one table: its name, the arguments after
// the name, the options it takes and the routine that runs it. --help, the
// usage messages and the test that holds the manual page and the README to
// the same list all read it.
//
// Adding a command: write its routine (commands.h), add its row here, and
// describe it in docs/gorvane-cli.1 and the README's table.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"

namespace gorvane::cli {

using CommandRoutine = int (*)(const Args&);

struct CliCommand {
    std::string_view name;      // "stats", "print tree": what follows gorvane-cli
    std::string_view synopsis;  // the arguments after the name, as --help shows them
    std::string_view options;   // every option the synopsis names, a space between two
    // The routine, or none for a command that draws through Qt: gorvane-cli
    // hands those to gorvane-cli-print, which runs them.
    CommandRoutine routine = nullptr;
    std::string_view note;  // said after the synopsis in --help; may be empty
};

// The commands in the order --help lists them.
std::span<const CliCommand> cliCommands();

// The row of `name`, or null.
const CliCommand* findCliCommand(std::string_view name);

// The options of a command, one each.
std::vector<std::string> commandOptions(const CliCommand& command);

// "gorvane-cli NAME SYNOPSIS".
std::string commandLine(const CliCommand& command);

// The usage message of the named commands on standard error: "usage: " and
// the first, the others below it. Returns 2, the usage error's exit status.
int usageError(std::initializer_list<std::string_view> names);

// The command list of --help and of the usage message: one line each.
std::string commandList();

}  // namespace gorvane::cli
