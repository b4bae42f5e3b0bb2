/*
 * Converts GEDCOM file bytes to UTF-8, and UTF-8 to code page 437. decodeFileBytes picks the
 * encoding from a byte order mark, from UTF-16's pattern of NUL bytes, or from the header's CHAR
 * line, and fills convertedText only when the bytes need changing to read as UTF-8. The UTF-8
 * checks share validSequenceLength, with fast ASCII word tests in front of it. The reverse
 * direction reads code points with nextCodePoint and looks each up in a sorted copy of the code
 * page 437 table.
 */
#include "files/gedcom/text_encoding.h"

#include "database/text.h"
#include "files/gedcom/ansel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace gorvane {

namespace {

// Code page 437, bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kCp437High{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Code page 1252, bytes 0x80..0x9F; 0xA0..0xFF are Latin-1. The five bytes
// the code page leaves undefined keep their own value, as Windows does.
constexpr std::array<char16_t, 32> kCp1252Low{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

char32_t cp1252Char(unsigned char b) {
    // Bytes below 0x80 and from 0xA0 up map to the same code point. Only 0x80..0x9F use the table,
    // at index b - 0x80.
    if (b < 0x80 || b >= 0xA0) return b;
    return kCp1252Low[b - 0x80];
}

char32_t cp437Char(unsigned char b) { return b < 0x80 ? b : kCp437High[b - 0x80]; }

// Length of the valid UTF-8 sequence at bytes[i], or 0 when it is not one.
std::size_t validSequenceLength(std::string_view bytes, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    // Accepts exactly the well-formed UTF-8 ranges: lead bytes C2..DF, E0..EF and F0..F4, with the
    // second byte's range narrowed for E0, ED, F0 and F4. C0, C1, F5..FF and a stray continuation
    // byte give 0.
    const unsigned char b0 = at(i);
    if (b0 < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) low = 0xA0;   // no overlong forms
        if (b0 == 0xED) high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Checked before any continuation byte is read, so a sequence cut off by the end of the text
    // gives 0 and never reads past the view.
    if (i + length > bytes.size()) return 0;
    const unsigned char b1 = at(i + 1);
    if (b1 < low || b1 > high) return 0;
    // Only the second byte has a special range; the later bytes just need the 10xxxxxx pattern.
    for (std::size_t k = 2; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// Next code point of valid UTF-8 text; invalid bytes come back as 0xFFFFFFFF.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const std::size_t length = validSequenceLength(text, i);
    const auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k])); };
    char32_t c = 0xFFFFFFFF;
    switch (length) {
        case 1: c = b(0); break;
        // For example, C3 A9 gives ((0xC3 & 0x1F) << 6) | (0xA9 & 0x3F) = 0xC0 | 0x29 = 0xE9.
        case 2: c = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F); break;
        case 3: c = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F); break;
        case 4: c = ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F); break;
        default: break;
    }
    // An invalid byte advances by one, so the caller resumes at the next byte.
    i += length == 0 ? 1 : length;
    return c;
}

bool allAscii8(const char* p) {
    std::uint64_t word;
    // memcpy reads eight bytes without needing p to be aligned. The mask tests the high bit of
    // each byte.
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

// Sixty-four bytes in one test: files are mostly ASCII, and every byte of
// a file is checked before it is read.
bool allAscii64(const char* p) {
    std::uint64_t any = 0;
    for (int k = 0; k < 8; ++k) {
        std::uint64_t word;
        std::memcpy(&word, p + 8 * k, sizeof word);
        // ORing the eight words keeps any high bit that is set, so one mask test covers all 64
        // bytes.
        any |= word;
    }
    return (any & 0x8080808080808080ULL) == 0;
}

bool isAscii(std::string_view bytes) {
    std::size_t i = 0;
    while (i + 64 <= bytes.size() && allAscii64(bytes.data() + i)) i += 64;
    // After a 64-byte block fails, the 8-byte and single-byte loops find the byte. Each loop
    // condition keeps its reads inside the view.
    for (; i + 8 <= bytes.size(); i += 8) {
        if (!allAscii8(bytes.data() + i)) return false;
    }
    for (; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
    }
    return true;
}

template <typename Table>
std::string eightBitToUtf8(std::string_view bytes, Table table) {
    std::string out;
    // Each byte of 0x80 or more grows to two or three UTF-8 bytes. The extra eighth is a first
    // guess, and the string still grows if more is needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            appendUtf8(out, table(b));
        }
    }
    return out;
}

// UTF-8 whose invalid bytes are each read as code page 1252.
std::string repairUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + 16);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = validSequenceLength(bytes, i);
        // For example, a lone 0xE9 byte followed by ASCII is not a sequence, so it is read as
        // U+00E9 and written as C3 A9. The valid sequences around it are copied unchanged.
        if (length == 0) {
            appendUtf8(out, cp1252Char(static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

// UTF-16 without a mark: a GEDCOM file begins with ASCII, so one byte of
// most pairs is NUL, on the side that gives the byte order.
bool looksLikeUtf16(std::string_view bytes, bool& bigEndian) {
    // Looks at no more than the first 512 bytes, which is 256 pairs. An odd last byte is left out.
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
    if (pairs == 0) return false;
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    for (std::size_t k = 0; k < pairs; ++k) {
        if (bytes[2 * k] == '\0') ++evenZeros;
        if (bytes[2 * k + 1] == '\0') ++oddZeros;
    }
    // Little-endian ASCII puts the NUL second, as in "0 HEAD" written 30 00 20 00. With 256 pairs,
    // more than 128 NULs in odd places and fewer than one eighth as many in even places mean LE.
    // The big-endian test is the mirror of this one.
    if (oddZeros * 2 > pairs && evenZeros * 8 < oddZeros) {
        bigEndian = false;
        return true;
    }
    if (evenZeros * 2 > pairs && oddZeros * 8 < evenZeros) {
        bigEndian = true;
        return true;
    }
    return false;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Sorted (code point, byte) pairs for encoding to code page 437.
struct Cp437Entry {
    char32_t code;
    unsigned char byte;
};

const std::array<Cp437Entry, 128>& cp437Reverse() {
    // Built once, on first use, and sorted by code point so that cp437Byte can binary-search it.
    static const std::array<Cp437Entry, 128> table = [] {
        std::array<Cp437Entry, 128> entries{};
        for (std::size_t k = 0; k < 128; ++k) {
            entries[k] = {kCp437High[k], static_cast<unsigned char>(0x80 + k)};
        }
        std::sort(entries.begin(), entries.end(),
                  [](const Cp437Entry& a, const Cp437Entry& b) { return a.code < b.code; });
        return entries;
    }();
    return table;
}

// The code page 437 byte of a code point, or -1.
int cp437Byte(char32_t c) {
    // ASCII maps to itself. Anything else, including the 0xFFFFFFFF that nextCodePoint gives for
    // bad bytes, is looked up, and a code point not found gives -1.
    if (c < 0x80) return static_cast<int>(c);
    const auto& table = cp437Reverse();
    const auto found = std::lower_bound(table.begin(), table.end(), c,
                                        [](const Cp437Entry& e, char32_t code) { return e.code < code; });
    if (found == table.end() || found->code != c) return -1;
    return found->byte;
}

}  // namespace

std::string_view encodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return "UTF-8";
        case TextEncoding::Utf16LE: return "UTF-16LE";
        case TextEncoding::Utf16BE: return "UTF-16BE";
        case TextEncoding::Cp437: return "CP437";
        case TextEncoding::Cp1252: return "CP1252";
        case TextEncoding::Ansel: return "ANSEL";
    }
    // Reached only for a value outside the enum's named cases.
    return "UTF-8";
}

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        // The ASCII fast paths skip only whole blocks. A block with any high bit set falls through
        // to validSequenceLength, one sequence at a time.
        if (i + 64 <= n && allAscii64(bytes.data() + i)) {
            i += 64;
            continue;
        }
        if (i + 8 <= n && allAscii8(bytes.data() + i)) {
            i += 8;
            continue;
        }
        const std::size_t length = validSequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string cp437ToUtf8(std::string_view bytes) { return eightBitToUtf8(bytes, cp437Char); }

std::string cp1252ToUtf8(std::string_view bytes) { return eightBitToUtf8(bytes, cp1252Char); }

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2 + 16);
    // An odd trailing byte is dropped.
    const std::size_t units = bytes.size() / 2;
    const auto unit = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[2 * k]);
        const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unit(k);
        // A high surrogate followed by a low one is combined: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600. An unpaired surrogate of either kind becomes kReplacement.
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
            const char32_t next = unit(k + 1);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
                ++k;
                continue;
            }
        }
        appendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : u);
    }
    return out;
}

std::string declaredCharset(std::string_view bytes) {
    // The header runs from the first line to the next line of level 0.
    std::size_t pos = 0;
    bool firstLine = true;
    while (pos < bytes.size()) {
        // Lines end at CR or LF. For CRLF, the empty piece between the two is skipped by the
        // empty-line test.
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = trimSpaces(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty()) continue;
        // The first non-empty line never stops the scan, so the scan covers the first record and
        // ends at the next line that begins with 0.
        if (!firstLine && line.front() == '0') break;
        firstLine = false;
        // Matches "1 CHAR" in any ASCII case followed by a space, a tab or the end of the line, so
        // "1 CHARSET" is not taken. "1 CHAR ANSEL" gives "ANSEL".
        if (line.size() >= 6 && upperAscii(line.substr(0, 6)) == "1 CHAR" &&
            (line.size() == 6 || line[6] == ' ' || line[6] == '\t')) {
            return std::string(trimSpaces(line.substr(6)));
        }
    }
    return {};
}

DecodedText decodeFileBytes(std::string_view bytes) {
    DecodedText result;
    // A UTF-8 mark settles the decoding whatever CHAR says. The charset is still read, and invalid
    // bytes are repaired as code page 1252.
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        result.input = bytes.substr(3);
        result.charset = declaredCharset(result.input);
        if (!isValidUtf8(result.input)) {
            result.converted = true;
            result.convertedText = repairUtf8(result.input);
        }
        return result;
    }
    bool bigEndian = false;
    const bool markLE = startsWith(bytes, "\xFF\xFE");
    const bool markBE = startsWith(bytes, "\xFE\xFF");
    if (markLE || markBE || looksLikeUtf16(bytes, bigEndian)) {
        // When there is a mark, it wins over the NUL test, and its byte order replaces the order
        // the test guessed.
        if (markLE || markBE) bigEndian = markBE;
        result.input = (markLE || markBE) ? bytes.substr(2) : bytes;
        result.encoding = bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        result.converted = true;
        result.convertedText = utf16ToUtf8(result.input, bigEndian);
        // The header is read only after conversion, because in UTF-16 the bytes of "1 CHAR" are
        // spread among NULs.
        result.charset = declaredCharset(result.convertedText);
        return result;
    }

    result.input = bytes;
    result.charset = declaredCharset(bytes);
    // Declared names are compared in ASCII upper case. "UNICODE" on bytes that are not UTF-16 is
    // read as UTF-8.
    const std::string set = upperAscii(result.charset);
    if (set == "UTF-8" || set == "UTF8" || set == "UNICODE") {
        if (!isValidUtf8(bytes)) {
            result.converted = true;
            result.convertedText = repairUtf8(bytes);
        }
    } else if (set == "IBMPC") {
        result.encoding = TextEncoding::Cp437;
    } else if (set == "ANSI" || set == "WINDOWS") {
        result.encoding = TextEncoding::Cp1252;
    } else if (set == "ANSEL" && !isValidUtf8(bytes)) {
        result.encoding = TextEncoding::Ansel;
        result.converted = true;
        result.convertedText = anselToUtf8(bytes);
    } else if (set == "ANSEL") {
        // Valid UTF-8 in a file that says ANSEL: ANSEL's marks before ASCII
        // letters are never valid UTF-8, so the bytes are UTF-8 (or ASCII).
    } else if (!isValidUtf8(bytes)) {
        // A missing or unknown CHAR value on bytes that are not valid UTF-8 is read as code page
        // 1252, while valid UTF-8 is left as it is.
        result.encoding = TextEncoding::Cp1252;
    }

    // Code page 437 and 1252 arrive here either from the CHAR value or from the fallback above.
    if (result.encoding == TextEncoding::Cp437 || result.encoding == TextEncoding::Cp1252) {
        // Plain ASCII reads the same in every set: no conversion needed.
        if (!isAscii(bytes)) {
            result.converted = true;
            result.convertedText = result.encoding == TextEncoding::Cp437 ? cp437ToUtf8(bytes) : cp1252ToUtf8(bytes);
        }
    }
    return result;
}

std::string decodeToUtf8(std::string_view bytes) { return std::string(decodeFileBytes(bytes).text()); }

bool representableInCp437(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Stops at the first code point with no byte in code page 437. Invalid UTF-8 fails too,
        // since its marker value matches no table entry.
        if (cp437Byte(nextCodePoint(utf8, i)) < 0) return false;
    }
    return true;
}

std::string utf8ToCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int b = cp437Byte(nextCodePoint(utf8, i));
        // Every code point without a byte, and every invalid byte, becomes one '?'.
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

}  // namespace gorvane
