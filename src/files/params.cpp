/*
 * Reads option slot text as numbers and writes numbers as text. leadingNumber takes a sign, digits
 * and one point as Val does, and formatNumber writes whole values under 1e15 as integers and
 * others with at most seven significant digits, in exponent form where %g chooses it.
 */
#include "files/params.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gorvane {

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string digits;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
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
    // A sign or point with no digit reads as 0.
    if (!seenDigit) return 0;
    // No exponent is read: the loop stops at the 'e' of "1e3", which gives 1.
    return std::strtod(digits.c_str(), nullptr);
}

std::string formatNumber(double n) {
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        return std::to_string(static_cast<long long>(n));
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", n);
    return buffer;
}

double ParamSlot::value() const { return isNumber ? number : leadingNumber(text); }

std::string ParamSlot::str() const { return isNumber ? formatNumber(number) : text; }

}  // namespace gorvane
