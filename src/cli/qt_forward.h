// The commands that draw through Qt (printing to PDF, bitmaps) live in a
// second program, gorvane-cli-print, so that every other command starts
// without loading Qt. gorvane-cli hands such a command over whole.
#pragma once

namespace gorvane::cli {

// Replaces this process with gorvane-cli-print and the same arguments;
// returns an exit status only when that could not be done.
int forwardToPrintProgram(int argc, char** argv);

}  // namespace gorvane::cli
