/*
 * Tests the slot layer beneath the options file. leadingNumber reads the number at the start of a
 * text and gives 0 where none can be read. wholeNumber accepts a text only if it is a number apart
 * from the spaces around it. formatNumber writes a double as plain decimals. ParamSlot holds
 * either a number or a text. Params reads flags, and kOptionSlots records each slot's kind and
 * default.
 */
#include "files/options/params.h"

#include <gtest/gtest.h>

namespace gorvane {
namespace {

TEST(LeadingNumber, ReadsAsBasicValDoes) {
    const std::pair<const char*, double> cases[] = {
        {"  .5", 0.5}, {"12abc", 12}, {"", 0}, {"abc", 0}, {"-1.25", -1.25}, {"1 2", 12},
        {"1e3", 1000}, {"3 EAST", 3}, {"2.5e-1x", 0.25}, {"+7", 7}, {"1e999", 0},
    };
    for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(leadingNumber(text), expected) << text;
}

TEST(WholeNumber, AcceptsOnlyAWholeNumber) {
    // Unlike leadingNumber, trailing letters, an inner space, a lone point, a bare exponent or
    // overflow give nullopt; spaces around the number and a trailing point are accepted.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" .5", 0.5}, {"-1", -1}, {"1.5 ", 1.5}, {"2e3", 2000}, {"+4.", 4},
        {"", std::nullopt}, {"  ", std::nullopt}, {"12abc", std::nullopt}, {".", std::nullopt},
        {"1e", std::nullopt}, {"1 2", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(wholeNumber(text), expected) << text;
}

TEST(FormatNumber, WritesPlainDecimals) {
    // -1e-20 is written as 0 and 1e20 in full digits; no case uses an exponent.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {18, "18"}, {-1, "-1"}, {0.5, "0.5"}, {0.6, "0.6"}, {1.4, "1.4"},
        {8.25, "8.25"}, {1e-9, "0.000000001"}, {-1e-20, "0"}, {1e20, "100000000000000000000"},
    };
    for (const auto& [number, expected] : cases) EXPECT_EQ(formatNumber(number), expected) << number;
    // what is written reads back
    for (const auto& [number, text] : cases) EXPECT_DOUBLE_EQ(leadingNumber(formatNumber(number)), std::stod(text));
}

TEST(ParamSlot, HoldsANumberOrAText) {
    ParamSlot slot;
    EXPECT_TRUE(slot.empty());
    // A text slot keeps its text as given while value() and strictValue() read the number in it.
    // set(3) makes the slot a number whose text is "3". For "m", value() gives 0 and strictValue()
    // gives nothing.
    slot.set(" 2.5 ");
    EXPECT_DOUBLE_EQ(slot.value(), 2.5);
    EXPECT_EQ(slot.str(), " 2.5 ");
    EXPECT_EQ(slot.strictValue(), 2.5);
    slot.set(3);
    EXPECT_TRUE(slot.isNumber);
    EXPECT_EQ(slot.str(), "3");
    slot.set("m");
    EXPECT_EQ(slot.strictValue(), std::nullopt);
    EXPECT_EQ(slot.value(), 0);
}

TEST(Params, AFlagIsOnOnlyWhenItHoldsOne) {
    // Ticked (1) is on; cleared (0), greyed (2) and any other value are off,
    // whether the slot holds a number or the text of an options file line.
    const std::pair<const char*, bool> texts[] = {{"1", true}, {" 1", true}, {"1.0", true}, {"0", false},
                                                  {"2", false}, {"-1", false}, {"", false}, {"yes", false}};
    Params params;
    for (const auto& [text, on] : texts) {
        params[slot::kShowAlias].set(text);
        EXPECT_EQ(params.on(slot::kShowAlias), on) << '"' << text << '"';
        EXPECT_EQ(params.showAlias(), on) << '"' << text << '"';
    }
    // Number slots follow the same rule: only exactly 1 is on, so 0.5 and 2 stay off.
    for (const double number : {0.0, 2.0, -1.0, 0.5}) {
        params[slot::kPrintInColour].set(number);
        EXPECT_FALSE(params.printInColour()) << number;
    }
    params[slot::kPrintInColour].set(1);
    EXPECT_TRUE(params.printInColour());
}

TEST(OptionTable, GivesEachSlotItsKindAndDefault) {
    // There are 100 entries, one per slot, and a slot's kind decides whether setDefault stores a
    // number, a text or nothing.
    ASSERT_EQ(kOptionSlots.size(), 100u);
    const OptionSlot& alias = optionSlot(slot::kShowAlias);
    EXPECT_EQ(alias.kind, OptionKind::Flag);
    EXPECT_EQ(alias.number, 0);
    EXPECT_EQ(optionSlot(slot::kShowNotes).number, 1);
    EXPECT_EQ(optionSlot(slot::kMarriageSymbol).text, "m");
    EXPECT_EQ(optionSlot(slot::kOtherNameFont).text, "alefbet");
    EXPECT_EQ(optionSlot(slot::kRepeatBurialPlace).kind, OptionKind::Repeat);
    EXPECT_EQ(optionSlot(25).kind, OptionKind::Unused);

    // A slot's default is what setDefault stores; a never-set slot keeps its value.
    Params params;
    for (const OptionSlot& option : kOptionSlots) {
        params[option.slot].set("kept");
        params.setDefault(option.slot);
        switch (option.kind) {
            case OptionKind::Flag:
            // Flag and Number defaults are checked through strictValue, so the stored value must
            // read back exactly, not merely a text that starts with the number.
            case OptionKind::Number: EXPECT_EQ(params[option.slot].strictValue(), option.number) << option.slot; break;
            case OptionKind::Text:
            case OptionKind::Repeat: EXPECT_EQ(params.text(option.slot), option.text) << option.slot; break;
            case OptionKind::Unused: EXPECT_EQ(params.text(option.slot), "kept") << option.slot; break;
        }
    }
}

}  // namespace
}  // namespace gorvane
