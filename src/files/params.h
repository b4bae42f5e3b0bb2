// The 100 option slots and the values derived from them.
// A slot holds either a number or a text: a slot read from the options file
// holds its line's text until something stores a number in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    std::array<ParamSlot, 101> slots{};  // 1..100; slot 0 unused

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
};

}  // namespace gorvane
