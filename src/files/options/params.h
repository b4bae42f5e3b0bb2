// The 100 option slots and the values derived from them.
// A slot holds either a number or a text: a slot read from the options file
// holds its line's text until something stores a number in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/options/option_slots.h"

namespace gorvane {

struct ParamSlot {
    bool isNumber = false;
    double number = 0;
    std::string text;

    // Numeric value: the number, or the leading number of the text (0 when none),
    // read as BASIC's Val would ("  .5" -> 0.5, "12abc" -> 12, "" -> 0).
    double value() const;
    // Text value: the text, or the number written as decimal text.
    std::string str() const;
    bool empty() const { return !isNumber && text.empty(); }
    // The strict numeric value: the number, or the whole text read as one.
    std::optional<double> strictValue() const;

    void set(double n) { isNumber = true; number = n; text.clear(); }
    void set(std::string_view t) { isNumber = false; number = 0; text = std::string(t); }
    void clear() { isNumber = false; number = 0; text.clear(); }
};

// Val-style reading of the leading number of a text.
double leadingNumber(std::string_view text);
// The whole text as a number (spaces around it allowed, "-1.5", " .5", "2e3"),
// as a strict conversion reads it; nullopt for "", "12abc" or any other text.
std::optional<double> wholeNumber(std::string_view text);
// A number as the options file writes it: shortest decimal form, no exponent.
std::string formatNumber(double n);

struct Params {
    std::array<ParamSlot, slot::kCount + 1> slots{};  // 1..100; slot 0 unused

    float leftmargin = 0.5f;
    float topmargin = 0;
    float rightmargin = 0.5f;
    float bottommargin = 0;
    int16_t titlefontsize = 18;
    int16_t namefontsize = 10;

    ParamSlot& operator[](int n) { return slots[static_cast<std::size_t>(n)]; }
    const ParamSlot& operator[](int n) const { return slots[static_cast<std::size_t>(n)]; }
    double num(int n) const { return slots[static_cast<std::size_t>(n)].value(); }
    std::string text(int n) const { return slots[static_cast<std::size_t>(n)].str(); }

    // A Flag slot is on when it holds 1: a ticked box. A cleared (0) or
    // greyed (2) box, or any other value, is off.
    bool on(int n) const { return num(n) == 1; }
    // The slot with its default from the option table (the chart font, whose
    // default comes from the printer, with an empty text).
    void setDefault(int n);

    // Named readers of the slots (see option_slots.h for the table).
    std::string chartFont() const { return text(slot::kChartFont); }
    int treeGenerations() const { return static_cast<int>(num(slot::kTreeGenerations)); }
    bool showRepeatedSurnames() const { return on(slot::kShowRepeatedSurnames); }
    bool showAlias() const { return on(slot::kShowAlias); }
    bool showOtherName() const { return on(slot::kShowOtherName); }
    bool showIds() const { return on(slot::kShowIds); }
    bool showLifeDates() const { return on(slot::kShowLifeDates); }
    bool showMarriageDates() const { return on(slot::kShowMarriageDates); }
    bool showPlaces() const { return on(slot::kShowPlaces); }
    bool showNotes() const { return on(slot::kShowNotes); }
    bool printInColour() const { return on(slot::kPrintInColour); }
    int titleColour() const { return static_cast<int>(num(slot::kTitleColour)); }
    int textColour() const { return static_cast<int>(num(slot::kTextColour)); }
    int highlightColour() const { return static_cast<int>(num(slot::kHighlightColour)); }
    std::string marriageSymbol() const { return text(slot::kMarriageSymbol); }
    int ancestryGenerations() const { return static_cast<int>(num(slot::kAncestryGenerations)); }
    bool ancestryShowAlias() const { return on(slot::kAncestryShowAlias); }
    bool ancestryShowIds() const { return on(slot::kAncestryShowIds); }
    bool ancestryShowOtherName() const { return on(slot::kAncestryShowOtherName); }
    int otherNameOption() const { return static_cast<int>(num(slot::kOtherNameOption)); }
    std::string otherNameFont() const { return text(slot::kOtherNameFont); }
    double heightAdjustment() const { return num(slot::kHeightAdjustment); }
    bool showRepeatedBranches() const { return on(slot::kShowRepeatedBranches); }
    double widthAdjustment() const { return num(slot::kWidthAdjustment); }
};

}  // namespace gorvane
