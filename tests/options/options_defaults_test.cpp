/*
 * Checks what setProgramDefaults stores in the slots, which slots it leaves alone, the margin,
 * font size and form fields it resets, the font it falls back to, and what clearRepeatValues
 * empties. The OptionsState constructor already runs setProgramDefaults. The first test therefore
 * reads the defaults straight from a fresh state, while the others change values first and then
 * call it again.
 */
#include <gtest/gtest.h>

#include "options/options_fixture.h"

namespace gorvane::test {
namespace {

// One expected default: a slot number and the exact text its line should hold. Slots absent from
// the table are checked separately in SetEverySlot.
struct SlotDefault {
    int slot;
    const char* text;  // as written in the options file
};

// Slot 5 depends on the fonts object passed in. Here it is the fixture's FakeFonts;
// FontIsTheWindowsWhenNoPrinterAnswers shows another source.
const SlotDefault kDefaults[] = {
    {1, "0.5"},  {2, "0"},   {3, "0.5"},  {4, "0"},    {5, "Arial"}, {6, "18"},  {7, "10"},  {11, "10"},
    {12, "0.6"}, {13, "0"},  {14, "0"},   {15, "0"},   {16, "0"},    {17, "1"},  {18, "1"},  {19, "0"},
    {20, "1"},   {21, "0"},  {22, "1"},   {23, "0"},   {24, "4"},    {26, "1"},  {27, "m"},  {31, "6"},
    {32, "0"},   {33, "0"},  {34, "0"},   {35, "0"},    {36, "0"},    {37, "0"},  {38, "0"},  {41, "0"},   {42, "0"},   {70, "0"},    {71, "0"},  {72, "0"},  {79, "0"},
    {81, "0"},   {82, "1"},  {85, "1"},   {86, "2"},   {90, "2"},    {91, "alefbet"},
};

TEST(ProgramDefaults, SetEverySlot) {
    OptionsState state;
    // text(n) compares the stored text, so a number default such as 0.6 must come out as exactly
    // "0.6". The streamed slot number names the failing entry.
    for (const SlotDefault& d : kDefaults) EXPECT_EQ(state.params.text(d.slot), d.text) << "slot " << d.slot;
    for (int n : {8, 9, 10, 25, 28, 29, 30, 39, 40, 43, 50, 61, 69, 80}) {
        // Slots setProgramDefaults never sets are checked with empty(), on the slot's own state,
        // rather than through text().
        EXPECT_TRUE(state.params[n].empty()) << "never-set slot " << n;
    }
    // Slots 51 to 60 hold the repeat values and 92 to 100 lie past the last default at 91; both
    // ranges must read as empty text.
    for (int n = 51; n <= 60; ++n) EXPECT_EQ(state.params.text(n), "") << "slot " << n;
    for (int n = 92; n <= 100; ++n) EXPECT_EQ(state.params.text(n), "") << "slot " << n;
    // numbers, not texts: readers take them by value
    EXPECT_TRUE(state.params[12].isNumber);
    EXPECT_DOUBLE_EQ(state.params.num(12), 0.6);
}

// The form is first put into a foreign-name layout with a repeat button on, and two derived fields
// are changed, so each reset below is visible.
TEST(ProgramDefaults, SetDerivedValuesAndTheIndividualForm) {
    OptionsState state;
    state.entry.setForeignName(kForeignNameHebrew, "Hebrew Name", "DejaVu Sans", 12, kSurnameWidthFromOptionsFile);
    state.entry.repeatValues[kRepeatPhone] = "555";
    state.entry.repeatEnabled[kRepeatPhone] = true;
    state.params.leftmargin = 3;
    state.params.titlefontsize = 30;

    // Running setProgramDefaults again must rewrite the margin and font size fields, which mirror
    // slots 1 to 4, 6 and 7, not only the slots themselves.
    setProgramDefaults(state.params, state.fonts, state.entry);

    EXPECT_FLOAT_EQ(state.params.leftmargin, 0.5f);
    EXPECT_FLOAT_EQ(state.params.topmargin, 0);
    EXPECT_FLOAT_EQ(state.params.rightmargin, 0.5f);
    EXPECT_FLOAT_EQ(state.params.bottommargin, 0);
    EXPECT_EQ(state.params.titlefontsize, 18);
    EXPECT_EQ(state.params.namefontsize, 10);
    EXPECT_EQ(state.entry.layout, kForeignNameNone);
    // With the layout back to none, the surname width moves from the options-file value to the
    // no-foreign-name one.
    EXPECT_EQ(state.entry.surnameWidth, kSurnameWidthNoForeignName);
    // Every repeat button is off, including the phone one enabled above.
    for (bool enabled : state.entry.repeatEnabled) EXPECT_FALSE(enabled);
}

// With no printer answering, slot 5 takes the window font from the fonts object.
TEST(ProgramDefaults, FontIsTheWindowsWhenNoPrinterAnswers) {
    Params params;
    FakeFonts fonts;
    fonts.hasPrinter = false;
    fonts.windowFont = "Segoe UI";
    EntryOptions entry;
    setProgramDefaults(params, fonts, entry);
    EXPECT_EQ(params.text(5), "Segoe UI");
}

TEST(ProgramDefaults, LeaveTheNeverSetSlotsAndTheTagsAlone) {
    OptionsState state;
    state.params[9].set("kept");
    // Tags live on the database, which setProgramDefaults is not given, and slot 9 is one of the
    // never-set slots, so both must survive.
    state.database.person(4).tagflags = kTagHighlight;
    setProgramDefaults(state.params, state.fonts, state.entry);
    EXPECT_EQ(state.params.text(9), "kept");
    EXPECT_EQ(state.database.person(4).tagflags, kTagHighlight);
}

TEST(ClearRepeatValues, EmptiesSlots51To60AndDisablesTheButtons) {
    OptionsState state;
    for (int n = 51; n <= 60; ++n) state.params[n].set("x");
    state.entry.repeatValues[kRepeatSurname] = "SMITH";
    state.entry.repeatEnabled[kRepeatSurname] = true;
    // Slot 61 sits just past the repeat range and must keep its text, showing that the clear stops
    // at 60.
    state.params[61].set("other");

    clearRepeatValues(state.params, state.entry);

    for (int n = 51; n <= 60; ++n) EXPECT_EQ(state.params.text(n), "") << "slot " << n;
    EXPECT_EQ(state.params.text(61), "other");
    EXPECT_FALSE(state.entry.repeatEnabled[kRepeatSurname]);
}

}  // namespace
}  // namespace gorvane::test
