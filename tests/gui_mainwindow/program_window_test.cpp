// The program as main() builds and shows it. The printers are first asked
// for once the window is on the screen; the start-up's defaults are then
// what they would have been had the printers been asked at once.
#include <gtest/gtest.h>

#include "files/options/options_file.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/program_window.h"
#include "platform/qt_font_service.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

TEST(ProgramWindow, DefaultsFollowThePrintersAnsweringOnceShown) {
    for (const bool printer : {true, false}) {
        int asks = 0;
        ProgramWindow program([&] {
            ++asks;
            return printer;
        });
        EXPECT_EQ(asks, 0);
        program.show();
        const int asksWhenShown = asks;
        EXPECT_GE(asksWhenShown, 1);
        EXPECT_TRUE(program.window().isVisible());

        Params expected;
        EntryOptions entry;
        QtFontService fonts([printer] { return printer; });
        setProgramDefaults(expected, fonts, entry);
        for (int n = 1; n <= 100; ++n) EXPECT_EQ(program.state().params.text(n), expected.text(n)) << "slot " << n;
        EXPECT_EQ(program.state().entryoptions.layout, entry.layout);
        EXPECT_EQ(program.state().entryoptions.fontName, entry.fontName);

        // From now on each question asks.
        EXPECT_EQ(program.window().fonts().printerAvailable(), printer);
        EXPECT_EQ(asks, asksWhenShown + 1);
    }
}

// A file named on the command line is read after the printers have
// answered, so that its options meet the real printer.
TEST(ProgramWindow, ANamedFileIsReadAfterThePrintersAnswer) {
    int asks = 0;
    bool loadedWhenAsked = true;
    ProgramWindow* shown = nullptr;
    ProgramWindow program([&] {
        if (asks++ == 0) loadedWhenAsked = shown->window().dataCommandsEnabled();
        return false;
    });
    shown = &program;
    program.showOpening(dataPath("gui_mainwindow/small-family.ged"));
    EXPECT_GE(asks, 1);
    EXPECT_FALSE(loadedWhenAsked);
    EXPECT_TRUE(program.window().dataCommandsEnabled());
    EXPECT_EQ(program.window().fileLineText().toStdString(), "Gedcom format file small-family.ged now in memory");
}

}  // namespace
}  // namespace gorvane::test
