/*
 * Checks what reading an options file does to the params, the entry form and the fonts. Each test
 * builds the file from slot-number and text pairs with optionsFile and reads it through
 * OptionsState. It then inspects the slots, the form's foreign-name layout and repeat values, the
 * fake fonts, and the messages the scripted prompter collected. A faulty slot makes the read fail
 * and puts back the default settings, while a missing font disables or replaces the feature that
 * needs it.
 */
#include <gtest/gtest.h>

#include "options/options_fixture.h"

namespace gorvane::test {
namespace {

constexpr const char* kParameterError = "An error was detected in your parameter file - Gorvane will use default settings";
constexpr const char* kDataLoaded = "Data now loaded ... Click on an individual or ... select from the menu or toolbar";

// ASSERT on the count returns from the helper before messages[0] is read when there are no
// messages or several.
void expectOneMessage(const ScriptedPrompter& prompter, const std::string& text, const std::string& caption) {
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, text);
    EXPECT_EQ(prompter.messages[0].caption, caption);
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::Ok);
}

// Empty, "none", "0" and "x" in these slots all become the number 0.
TEST(ApplyOptions, ZeroColourAndAdjustmentSlotsBecomeNumbers) {
    OptionsState state;
    ASSERT_TRUE(state.read(optionsFile({{21, ""}, {23, "none"}, {70, "0"}, {75, ""}, {79, "x"}, {22, "2"}}))
                    .applied());
    for (int n : {21, 23, 70, 75, 79}) {
        EXPECT_TRUE(state.params[n].isNumber) << "slot " << n;
        EXPECT_EQ(state.params.num(n), 0) << "slot " << n;
    }
    EXPECT_FALSE(state.params[22].isNumber) << "a non-zero slot keeps its text";
    EXPECT_EQ(state.params.text(22), "2");
}

// With slots 22 to 24 all zero or empty, 22 becomes 1 and 24 becomes 4 while 23 stays 0. A single
// non-zero slot, as in the next test, prevents this.
TEST(ApplyOptions, AllBlackColoursComeBackBlueAndRed) {
    OptionsState state;
    ASSERT_TRUE(state.read(optionsFile({{22, "0"}, {23, ""}, {24, "0"}})).applied());
    EXPECT_EQ(state.params.num(22), 1);
    EXPECT_EQ(state.params.num(23), 0);
    EXPECT_EQ(state.params.num(24), 4);
}

TEST(ApplyOptions, OneColourSetKeepsTheOthersBlack) {
    OptionsState state;
    ASSERT_TRUE(state.read(optionsFile({{22, "0"}, {23, "5"}, {24, "0"}})).applied());
    EXPECT_EQ(state.params.num(22), 0);
    EXPECT_EQ(state.params.num(24), 0);
}

// Surrounding spaces are accepted, and a negative margin is kept as read, -1 for the top.
TEST(ApplyOptions, SetsMarginsAndFontSizes) {
    OptionsState state;
    ASSERT_TRUE(state.read(optionsFile({{1, " .75"}, {2, "-1"}, {3, "1.5 "}, {4, "2"}, {6, "24"}, {7, "8"}}))
                    .applied());
    EXPECT_FLOAT_EQ(state.params.leftmargin, 0.75f);
    EXPECT_FLOAT_EQ(state.params.topmargin, -1);
    EXPECT_FLOAT_EQ(state.params.rightmargin, 1.5f);
    EXPECT_FLOAT_EQ(state.params.bottommargin, 2);
    EXPECT_EQ(state.params.titlefontsize, 24);
    EXPECT_EQ(state.params.namefontsize, 8);
}

// 12.5 goes down to 12 and 13.5 goes up to 14, each to its even neighbour.
TEST(ApplyOptions, FontSizesRoundHalvesToEven) {
    OptionsState state;
    ASSERT_TRUE(state.read(optionsFile({{6, "12.5"}, {7, "13.5"}})).applied());
    EXPECT_EQ(state.params.titlefontsize, 12);
    EXPECT_EQ(state.params.namefontsize, 14);
}

// Slots that cannot be taken as the numbers they must be: the message, the
// defaults, the plain prompt line.
TEST(ApplyOptions, AFaultySlotGivesTheDefaults) {
    // Covers text that is not a number, an empty slot, trailing letters, an exponent out of range,
    // a names size of 40000, and a foreign-name layout given as a word or left empty.
    const std::pair<int, const char*> faults[] = {
        {1, "wide"}, {2, ""}, {3, "12abc"}, {4, "1e999"}, {6, "big"}, {7, ""}, {7, "40000"}, {41, "hebrew"}, {41, ""},
    };
    for (const auto& [slot, text] : faults) {
        OptionsState state;
        // Slots 27 and 11 hold valid but non-default values. After the fault they read "m" and
        // "10" again, showing that the whole set is reset. The faulty slot takes its line from
        // defaultSlotLines at index slot - 1.
        const OptionsResult result = state.read(optionsFile({{slot, text}, {27, "+"}, {11, "15"}}));
        EXPECT_EQ(result.outcome, OptionsOutcome::ApplyFailed) << "slot " << slot << " = \"" << text << "\"";
        EXPECT_EQ(result.prompt, kDataLoaded);
        expectOneMessage(state.prompter, kParameterError, "Parameter file error");
        EXPECT_EQ(state.params.text(27), "m") << "defaults set again";
        EXPECT_EQ(state.params.text(11), "10");
        EXPECT_EQ(state.params.text(slot), defaultSlotLines()[static_cast<std::size_t>(slot - 1)]);
        EXPECT_FLOAT_EQ(state.params.leftmargin, 0.5f);
    }
}

TEST(ApplyOptions, TagsStayAfterAFaultySlot) {
    OptionsState state;
    // The second list names person 4, whose highlight flag is kept even though the slots fail.
    ASSERT_EQ(state.read(optionsFile({{1, "wide"}, {71, "1"}}, {"4"})).outcome, OptionsOutcome::ApplyFailed);
    EXPECT_EQ(state.database.person(4).tagflags, kTagHighlight);
}

TEST(ApplyOptions, MissingPrinterFontFallsBackToThePrintersOwn) {
    OptionsState state;
    // Garamond is not among the fake printer fonts, so slot 5 is rewritten to the printer's
    // current font and one message is shown.
    state.fonts.printerFont = "Courier New";
    ASSERT_TRUE(state.read(optionsFile({{5, "Garamond"}})).applied());
    expectOneMessage(state.prompter,
                     "Garamond font, specified in your parameter file, is not available - your printer default font "
                     "will be used instead",
                     "Missing printer font");
    EXPECT_EQ(state.params.text(5), "Courier New");
    EXPECT_EQ(state.fonts.printerFont, "Courier New");
}

TEST(ApplyOptions, PrinterFontNamesMatchInAnyCase) {
    OptionsState state;
    // The lower-case name matches without a message, and the printer gets the name in its listed
    // case.
    ASSERT_TRUE(state.read(optionsFile({{5, "times new roman"}})).applied());
    EXPECT_TRUE(state.prompter.messages.empty());
    EXPECT_EQ(state.fonts.printerFont, "Times New Roman");
}

TEST(ApplyOptions, NoPrinterIsIgnored) {
    OptionsState state;
    state.fonts.hasPrinter = false;
    // With no printer, slot 5 keeps the unknown name without a message, and layout 3 is still set.
    ASSERT_TRUE(state.read(optionsFile({{5, "Garamond"}, {41, "3"}, {91, "Courier New"}})).applied());
    EXPECT_TRUE(state.prompter.messages.empty());
    EXPECT_EQ(state.params.text(5), "Garamond");
    EXPECT_EQ(state.entry.layout, kForeignNameOther);
}

TEST(ApplyOptions, ForeignNameLayouts) {
    struct Layout {
        const char* slot41;
        const char* slot91;
        int layout;
        const char* caption;
        const char* font;
        double size;
    };
    // Slot 41, trimmed, picks the layout: 0 none, 1 base, 2 Hebrew, 3 the slot 91 font. Only
    // layout 3 puts the slot 91 font on the form, trimmed but in its typed case. Layout 0 also
    // turns slot 34 to 0 and gives its own surname width.
    const Layout layouts[] = {
        {"0", "alefbet", kForeignNameNone, "", "", 0},
        {"1", "alefbet", kForeignNameBase, "Religious/ Foreign Nm", "MS Sans Serif", 8.25},
        {"2", "alefbet", kForeignNameHebrew, "Hebrew Name", "DejaVu Sans", 12},
        {"3", "Courier New", kForeignNameOther, "Religious/ Foreign Nm", "Courier New", 8.25},
        {" 3 ", "courier new ", kForeignNameOther, "Religious/ Foreign Nm", "courier new", 8.25},
    };
    for (const Layout& l : layouts) {
        OptionsState state;
        ASSERT_TRUE(state.read(optionsFile({{41, l.slot41}, {91, l.slot91}, {34, "1"}})).applied()) << l.slot41;
        EXPECT_TRUE(state.prompter.messages.empty()) << l.slot41;
        EXPECT_EQ(state.entry.layout, l.layout) << l.slot41;
        EXPECT_EQ(state.entry.caption, l.caption) << l.slot41;
        EXPECT_EQ(state.entry.fontName, l.font) << l.slot41;
        EXPECT_DOUBLE_EQ(state.entry.fontSize, l.size) << l.slot41;
        EXPECT_EQ(state.entry.surnameWidth,
                  l.layout == kForeignNameNone ? kSurnameWidthNoForeignName : kSurnameWidthFromOptionsFile);
        EXPECT_EQ(state.params.num(34), l.layout == kForeignNameNone ? 0 : 1) << l.slot41;
        // Setting up the foreign name leaves the printer font as it was.
        EXPECT_EQ(state.fonts.printerFont, "Arial") << "printer font as it was";
        // Charts draw the foreign name in the slot 91 font: in the Hebrew
        // layout that is the font with the Hebrew letters.
        if (l.layout == kForeignNameHebrew) EXPECT_EQ(state.params.otherNameFont(), "DejaVu Sans");
    }
}

TEST(ApplyOptions, HebrewWithoutItsFontIsDisabled) {
    OptionsState state;
    // With no Hebrew font, layout 2 is turned off. Slots 41, 15 and 34 become 0, and the form, set
    // to the base layout beforehand, drops to none.
    state.fonts.hebrewFont = std::nullopt;  // no installed font has the Hebrew letters
    state.entry.setForeignName(kForeignNameBase, "x", "y", 8, 1);
    ASSERT_TRUE(state.read(optionsFile({{41, "2"}, {15, "1"}, {34, "1"}})).applied());
    expectOneMessage(state.prompter, "The hebrew name facility has been disabled, as the hebrew font is not installed",
                     "Hebrew font missing");
    EXPECT_EQ(state.params.num(41), 0);
    EXPECT_EQ(state.params.num(15), 0);
    EXPECT_EQ(state.params.num(34), 0);
    EXPECT_EQ(state.entry.layout, kForeignNameNone);
}

TEST(ApplyOptions, OtherFontMissingOnScreenOrPrinterIsDisabled) {
    struct Missing {
        const char* where;
        bool onScreen;
        bool onPrinter;
    };
    // The font must be on both the screen and the printer lists. Missing from either gives the
    // same single message and zeroes slots 41, 15 and 34, but slot 91 keeps the name.
    for (const Missing m : {Missing{"screen", false, true}, Missing{"printer", true, false},
                            Missing{"both", false, false}}) {
        OptionsState state;
        if (m.onScreen) state.fonts.screenFonts.insert("David");
        if (m.onPrinter) state.fonts.printerFonts.insert("David");
        ASSERT_TRUE(state.read(optionsFile({{41, "3"}, {91, "David"}, {15, "1"}, {34, "1"}})).applied()) << m.where;
        expectOneMessage(state.prompter,
                         "David screen/printer font, specified in your parameter file, is not available - so the "
                         "religious/foreign name option has been disabled",
                         "Missing font");
        EXPECT_EQ(state.params.num(41), 0) << m.where;
        EXPECT_EQ(state.params.num(15), 0) << m.where;
        EXPECT_EQ(state.params.num(34), 0) << m.where;
        EXPECT_EQ(state.params.text(91), "David") << m.where;
        EXPECT_EQ(state.entry.layout, kForeignNameNone) << m.where;
        EXPECT_EQ(state.fonts.printerFont, "Arial") << m.where;
    }
}

TEST(ApplyOptions, OtherFontTriesThePrinterAndPutsItBack) {
    OptionsState state;
    state.fonts.printerFonts.insert("David");
    state.fonts.screenFonts.insert("David");
    ASSERT_TRUE(state.read(optionsFile({{5, "Courier New"}, {41, "3"}, {91, "David"}})).applied());
    // The printer is set to David to check it and then back to the slot 5 font, so the recorded
    // selections run Courier New, David, Courier New.
    EXPECT_EQ(state.fonts.printerFontsSet, (std::vector<std::string>{"Courier New", "David", "Courier New"}));
    EXPECT_EQ(state.params.text(5), "Courier New");
}

TEST(ApplyOptions, AnUnknownLayoutLeavesTheForm) {
    OptionsState state;
    state.entry.setForeignName(kForeignNameBase, "Religious/ Foreign Nm", "MS Sans Serif", 8.25, 1845);
    // Layout 7 is none of the known layouts: the form keeps its earlier layout and surname width,
    // and the slot keeps "7".
    ASSERT_TRUE(state.read(optionsFile({{41, "7"}})).applied());
    EXPECT_EQ(state.entry.layout, kForeignNameBase);
    EXPECT_EQ(state.entry.surnameWidth, 1845);
    EXPECT_EQ(state.params.text(41), "7");
}

TEST(ApplyOptions, RepeatValuesComeBackTrimmed) {
    OptionsState state;
    // Values are trimmed, and an empty or all-space slot disables its repeat box, while the slot
    // text itself stays untrimmed.
    ASSERT_TRUE(state.read(optionsFile({{51, "  SMITH "}, {52, ""}, {53, "   "}, {56, "St Mary's"}, {57, "x"}}))
                    .applied());
    EXPECT_EQ(state.entry.repeatValues[kRepeatSurname], "SMITH");
    EXPECT_TRUE(state.entry.repeatEnabled[kRepeatSurname]);
    EXPECT_FALSE(state.entry.repeatEnabled[kRepeatAddress]);
    EXPECT_FALSE(state.entry.repeatEnabled[kRepeatPhone]);
    EXPECT_FALSE(state.entry.repeatEnabled[kRepeatBirthPlace]);
    EXPECT_FALSE(state.entry.repeatEnabled[kRepeatDeathPlace]);
    EXPECT_EQ(state.entry.repeatValues[kRepeatBurialPlace], "St Mary's");
    EXPECT_TRUE(state.entry.repeatEnabled[kRepeatBurialPlace]);
    EXPECT_EQ(state.params.text(51), "  SMITH ") << "the slot keeps its text";
}

}  // namespace
}  // namespace gorvane::test
