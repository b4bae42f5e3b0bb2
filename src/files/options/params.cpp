/*
 * Turns the text held in option slots into numbers, and numbers back into text for the options
 * file. leadingNumber reads as much of a leading number as it can, as Val does, while wholeNumber
 * accepts the text only when all of it is one number. A ParamSlot's value and strictValue return
 * its stored number when it has one, else one of these readings of its text. formatNumber writes
 * whole numbers without a point and other values without an exponent, and setDefault fills a slot
 * from the option table according to the slot's kind.
 */
#include "files/options/params.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gorvane {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t'; }
}  // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    std::string digits;
    // A sign counts only straight after the leading blanks; a later '+' or '-' ends the number in
    // the loop below.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            digits += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else if (c == ' ') {
            continue;  // Val skips embedded spaces
        } else {
            break;
        }
    }
    // A sign or a point with no digit, such as "-" or ".", reads as 0 without reaching strtod.
    if (!seenDigit) return 0;
    // An exponent only when digits follow it ("1e3" but not "3 EAST").
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        // The exponent is taken only when a digit follows the 'e' or its sign, so "2e" and "2e+"
        // read as 2. Its text, counting the 'e' and any sign, is capped at eight characters.
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]) && exponent.size() < 8) exponent += text[j++];
            digits += exponent;
        }
    }
    const double value = std::strtod(digits.c_str(), nullptr);
    // An exponent too large for a double, such as "1e999", makes strtod return infinity, which
    // reads as 0.
    return std::isfinite(value) ? value : 0;
}

std::optional<double> wholeNumber(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    const std::string_view body = text.substr(begin, end - begin);
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '-' || body[i] == '+')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < body.size() && isDigit(body[i])) ++i, ++mantissaDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i])) ++i, ++mantissaDigits;
    }
    // At least one digit is needed before or after the point, so "." and "+" alone are refused.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '-' || body[i] == '+')) ++i;
        std::size_t exponentDigits = 0;
        while (i < body.size() && isDigit(body[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    // Anything left over, such as "12abc" or the inner space of "1 2", refuses the whole text.
    if (i != body.size()) return std::nullopt;
    const double value = std::strtod(std::string(body).c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string formatNumber(double n) {
    // Whole values under 1e15 in size print as integers: 3.0 gives "3" and -0.0 gives "0".
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        return std::to_string(static_cast<long long>(n));
    }
    // 400 characters hold %.15f of the largest double: about 309 integer digits plus a sign, the
    // point and 15 decimals.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.7g", n);
    // Seven significant digits round away noise: 0.1 + 0.2 prints as "0.3".
    if (std::string_view(buffer).find('e') == std::string_view::npos) return buffer;
    // Very small or very large: plain decimals, trailing zeros dropped.
    std::snprintf(buffer, sizeof buffer, "%.15f", n);
    std::string_view text = buffer;
    text = text.substr(0, text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.remove_suffix(1);
    // -1e-20 prints as "-0.000000000000000" and cuts down to "-0", which is written as "0".
    if (text == "-0") return "0";
    return std::string(text);
}

double ParamSlot::value() const { return isNumber ? number : leadingNumber(text); }

std::optional<double> ParamSlot::strictValue() const {
    if (isNumber) return number;
    return wholeNumber(text);
}

std::string ParamSlot::str() const { return isNumber ? formatNumber(number) : text; }

// Flag and Number slots take the table's number, Text and Repeat slots take its text, and an
// Unused slot is left as it was.
void Params::setDefault(int n) {
    const OptionSlot& entry = optionSlot(n);
    switch (entry.kind) {
        case OptionKind::Flag:
        case OptionKind::Number: (*this)[n].set(entry.number); break;
        case OptionKind::Text:
        case OptionKind::Repeat: (*this)[n].set(entry.text); break;
        case OptionKind::Unused: break;
    }
}

}  // namespace gorvane
