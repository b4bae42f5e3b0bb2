// Character sets of GEDCOM files. A file is decoded once, as a whole, to the
// UTF-8 the program holds internally:
//  - a byte-order mark decides first (UTF-8, UTF-16 little or big endian);
//  - UTF-16 without a mark is recognised by its NUL bytes;
//  - otherwise the header's "1 CHAR" line: UTF-8 and UNICODE as UTF-8,
//    IBMPC as code page 437, ANSI and WINDOWS as code page 1252, ANSEL as
//    ANSEL (see ansel.h) unless the bytes are valid UTF-8, as many files
//    that declare ANSEL are;
//  - an undeclared or unknown set (ASCII included) is read as UTF-8
//    when the bytes are valid UTF-8, else as code page 1252.
// Decoding never fails: every byte sequence gives valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace gorvane {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Cp437, Cp1252, Ansel };

// A short name for messages and dumps: "UTF-8", "UTF-16LE", "CP437" ...
std::string_view encodingName(TextEncoding encoding);

struct DecodedText {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string charset;        // the header's "1 CHAR" value as written ("" when none)
    bool converted = false;     // false: the text is the input itself, less any mark
    std::string convertedText;  // the text when it had to be converted
    std::string_view input;     // the input less any byte-order mark

    // The decoded UTF-8 text. When not converted it views the caller's bytes,
    // which must outlive this object.
    std::string_view text() const { return converted ? std::string_view(convertedText) : input; }
};

DecodedText decodeFileBytes(std::string_view bytes);

// The same, always as an owned string.
std::string decodeToUtf8(std::string_view bytes);

// The value of the first "1 CHAR" line of an 8-bit header, trimmed ("" when none).
std::string declaredCharset(std::string_view bytes);

bool isValidUtf8(std::string_view bytes);

// Single conversions, exposed for the writer and for tests.
std::string cp437ToUtf8(std::string_view bytes);
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

// Whether every character of a UTF-8 text has a code page 437 byte.
bool representableInCp437(std::string_view utf8);
// The text in code page 437; a character without a byte becomes "?".
std::string utf8ToCp437(std::string_view utf8);

}  // namespace gorvane
