// The program as main() builds and shows it.
#include <gtest/gtest.h>

#include "files/options/options_file.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/program_window.h"
#include "platform/qt_font_service.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

// The loop runs once with the printer check answering true and once answering false. Each pass
// passes the same answer to ProgramWindow and to a separate QtFontService. The window's state must
// then equal a fresh Params and EntryOptions filled by setProgramDefaults with that service.
TEST(ProgramWindow, StartsWithTheDefaultsThePrintersMake) {
    for (const bool printer : {true, false}) {
        ProgramWindow program([printer] { return printer; });
        program.show();
        EXPECT_TRUE(program.window().isVisible());

        Params expected;
        EntryOptions entry;
        QtFontService fonts([printer] { return printer; });
        setProgramDefaults(expected, fonts, entry);
        // Compares every text slot from 1 through 100; the streamed slot number names any slot
        // that differs.
        for (int n = 1; n <= 100; ++n) EXPECT_EQ(program.state().params.text(n), expected.text(n)) << "slot " << n;
        EXPECT_EQ(program.state().entryoptions.layout, entry.layout);
        EXPECT_EQ(program.state().entryoptions.fontName, entry.fontName);
    }
}

TEST(ProgramWindow, OpensAFileNamedOnTheCommandLine) {
    ProgramWindow program([] { return false; });
    // showOpening takes the path as a command-line file; once it returns, the data commands must
    // be on and the file line must name the file.
    program.showOpening(dataPath("gui_mainwindow/small-family.ged"));
    EXPECT_TRUE(program.window().dataCommandsEnabled());
    EXPECT_EQ(program.window().fileLineText().toStdString(), "Gedcom format file small-family.ged now in memory");
}

}  // namespace
}  // namespace gorvane::test
