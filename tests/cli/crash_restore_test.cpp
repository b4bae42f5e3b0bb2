// The desktop program itself, run as a user runs it on a virtual display:
// an edit made through the window reaches the journal before the program
// is killed with SIGKILL; at the next start the program asks, Yes brings
// the edit back, and the undo icon takes it back again (which leaves
// nothing unsaved, so the journal goes). The same for a session begun by
// the import.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/run_program.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

#if GORVANE_WITH_QT
bool haveTool(const char* name) { return runProgram(std::string("command -v ") + name + " >/dev/null 2>&1; echo $?").out == "0\n"; }

// The start of a session's script: the program's state under `state`, the
// journal folder as $J, `waitfor` to wait for a condition and `start` to
// start the program (with `arguments`) and wait for its window.
std::string sessionScript(const std::string& state, const std::string& arguments) {
    return R"(
set -u
export XDG_STATE_HOME=")" + state + R"("
export QT_QPA_PLATFORM=xcb
J=")" + state + R"(/gorvane"
waitfor() { for i in $(seq 1 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }
start() { ")" + std::string(GORVANE_APP_PATH) + "\" " + arguments + R"( 2>/dev/null & pid=$!; xdotool search --sync --onlyvisible --name "^Gorvane" >/dev/null; sleep 2; }
)";
}

// Opens the first person of the alphabetic list (under the find box), types
// "Zedekiah" as the forenames, presses O.K., waits for the journal and
// kills the program.
constexpr const char* kEditFirstPersonAndKill = R"(
xdotool mousemove 58 247 click --repeat 2 --delay 80 1
xdotool search --sync --onlyvisible --name "Individual Form" >/dev/null; sleep 0.5
xdotool mousemove 1339 122 click 1; sleep 0.3
xdotool key Home shift+End; xdotool type --delay 30 Zedekiah; sleep 0.3
xdotool mousemove 1141 568 click 1
waitfor 'ls "$J"/*.journal >/dev/null 2>&1'
kill -9 $pid; wait $pid 2>/dev/null
)";

void runScript(const TempFolder& folder, const std::string& script, int seconds) {
    folder.write("run.sh", script);
    runProgram("timeout " + std::to_string(seconds) + " xvfb-run -a -s '-screen 0 1600x1000x24' bash " +
               quoted(folder.file("run.sh")) + " 2>&1");
}

TEST(CrashRestore, AKilledProgramOffersItsEditsBackAtTheNextStart) {
    if (!haveTool("xvfb-run") || !haveTool("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
    TempFolder folder;
    const std::string family = folder.file("family.ged");
    std::filesystem::copy_file(std::string(GORVANE_SAMPLES) + "/sample-family.ged", family);
    const std::string state = folder.file("state");
    // The window is maximised on a 1600x1000 screen: the first line of the
    // alphabetic list, under the find box, is ASHDOWN Albert; the individual form sits at the
    // right; the undo icon is the fifth of the toolbar. Each step waits for
    // the window it acts on or for the journal. (Without a window manager
    // the keyboard goes where the mouse last clicked, so the mouse does it.)
    // The folder also keeps the list of recent files, which is no journal.
    const std::string script = sessionScript(state, quoted(family)) + "start\n" + kEditFirstPersonAndKill + R"(
cp "$J"/*.journal ")" + folder.file("before-restart.journal") + R"("
")" + std::string(GORVANE_APP_PATH) + R"(" ")" + family + R"(" 2>/dev/null & pid=$!
xdotool search --sync --onlyvisible --name "Restore unsaved changes" >/dev/null; sleep 0.5
xdotool key Return; sleep 2
ls "$J" | grep -v "^recent-files$" > ")" + folder.file("after-restore.txt") + R"("
xdotool mousemove 170 40 click 1
waitfor '! ls "$J"/*.journal >/dev/null 2>&1'
ls "$J" | grep -v "^recent-files$" > ")" + folder.file("after-undo.txt") + R"("
kill -9 $pid; wait $pid 2>/dev/null
exit 0
)";
    runScript(folder, script, 120);

    const auto read = [&](const char* name) { return readAll(folder.file(name)); };
    // The edit was on disk when the program died.
    const std::string before = read("before-restart.journal");
    ASSERT_NE(before.find("E "), std::string::npos) << before;
    EXPECT_NE(before.find("=Zedekiah"), std::string::npos);
    // Restored (not set aside): the journal goes on, and undoing the edit
    // brings the tables back to the file on disk, so it is emptied.
    EXPECT_NE(read("after-restore.txt").find(".journal\n"), std::string::npos) << read("after-restore.txt");
    EXPECT_EQ(read("after-restore.txt").find(".aside"), std::string::npos);
    EXPECT_EQ(read("after-undo.txt"), "") << read("after-undo.txt");
}
// A session begun by the import (the File menu's "&Import GEDCOM from
// another program ...") is journaled too, with the imported file itself:
// killed, the program offers the edit back at its next start without a
// file, and the edit comes back undoable.
TEST(CrashRestore, AKilledImportedSessionIsOfferedBackAtTheNextStart) {
    if (!haveTool("xvfb-run") || !haveTool("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
    TempFolder folder;
    const std::string family = folder.file("from-another-program.ged");
    std::filesystem::copy_file(std::string(GORVANE_SAMPLES) + "/sample-family.ged", family);
    const std::string state = folder.file("state");
    // The pointer stays over the middle of the screen while the keyboard
    // works the menu, the file dialog and the report (without a window
    // manager the keyboard goes to the window under the pointer).
    const std::string script = sessionScript(state, "") + R"(
start
xdotool mousemove 800 500 click 1; sleep 0.3
xdotool key alt+f; sleep 0.5; xdotool key i; sleep 2
xdotool type --delay 20 ")" + family + R"("; sleep 0.3; xdotool key Return
xdotool search --sync --onlyvisible --name "Import GEDCOM" >/dev/null; sleep 0.5
xdotool key Return; sleep 1
)" + kEditFirstPersonAndKill + R"(
cp "$J"/*.journal ")" + folder.file("before-restart.journal") + R"("
rm ")" + family + R"("
start
xdotool search --sync --onlyvisible --name "Restore unsaved changes" >/dev/null; sleep 0.5
xdotool key Return; sleep 2
ls "$J" > ")" + folder.file("after-restore.txt") + R"("
xdotool mousemove 170 40 click 1
waitfor 'grep -q "^U " "$J"/untitled.journal'
cp "$J"/untitled.journal ")" + folder.file("after-undo.journal") + R"("
kill -9 $pid; wait $pid 2>/dev/null
exit 0
)";
    runScript(folder, script, 150);

    const auto read = [&](const char* name) { return readAll(folder.file(name)); };
    // The journal holds the imported file and the edit.
    const std::string before = read("before-restart.journal");
    ASSERT_NE(before.find("\nimport ="), std::string::npos) << before.substr(0, 300);
    EXPECT_NE(before.find("from-another-program.ged"), std::string::npos);
    EXPECT_NE(before.find("=Zedekiah"), std::string::npos);
    // Restored from the journal alone (the imported file was gone), not set
    // aside: the journal goes on, and the restored edit could be undone.
    EXPECT_EQ(read("after-restore.txt"), "untitled.journal\n");
    const std::string afterUndo = read("after-undo.journal");
    EXPECT_EQ(afterUndo.rfind(before, 0), 0u) << "the journal went on from where it was";
    EXPECT_NE(afterUndo.find("\nU ", before.size() - 1), std::string::npos);
}
#endif

}  // namespace
}  // namespace gorvane::test
