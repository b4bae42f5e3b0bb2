// Character sets: byte-order marks, UTF-16 without a mark, the "1 CHAR"
// line, the fallbacks, and the two code pages checked against the C
// library's converter.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "files/gedcom/text_encoding.h"
#include "reader_support.h"

using namespace gorvane;
using gorvane::test::loadFresh;

namespace {

// Builds a CR LF file from a header, an optional charset line, one INDI record with the given name
// line, and a trailer. An empty `charsetLine` leaves the charset line out, for the undeclared
// cases.
std::string headerWith(std::string_view charsetLine, std::string_view nameLine) {
    std::string text = "0 HEAD\r\n";
    if (!charsetLine.empty()) {
        text += charsetLine;
        text += "\r\n";
    }
    text += "0 @I1@ INDI\r\n";
    text += nameLine;
    text += "\r\n0 TRLR\r\n";
    return text;
}

// Widens each byte to two, with a zero high byte, before or after it by byte order. This holds
// only for 7-bit input, and no byte-order mark is added.
std::string toUtf16(std::string_view ascii, bool bigEndian) {
    std::string out;
    for (char c : ascii) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

// `name` becomes the test's suffix, `bytes` is the raw file, and `encoding` is what the reader
// should report.
struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    const char* forenames;  // of person 1, as UTF-8
};

class FileEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(FileEncodings, DecodeToUtf8) {
    const auto loaded = loadFresh(GetParam().bytes);
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(loaded.outcome.encoding, GetParam().encoding);
    EXPECT_EQ(loaded.db.person(1).forenames, GetParam().forenames);
    // The surname check shows the NAME line still splits correctly after decoding.
    EXPECT_EQ(loaded.db.person(1).surname, "X");
}

// A byte-order mark or a UTF-8 or UNICODE declaration gives UTF-8. A stray non-UTF-8 byte becomes
// a whole character, not a loss. ANSEL text that is valid UTF-8 is read as UTF-8. Undeclared text
// is UTF-8 when valid and Cp1252 otherwise. ASCII with high bytes and the unknown "IBM WINDOWS"
// both fall back to Cp1252. An indented lower-case "char windows" line is matched. UTF-16 without
// a mark is still found, in either byte order.
INSTANTIATE_TEST_SUITE_P(
    Reader, FileEncodings,
    ::testing::Values(
        EncodingCase{"Utf8Mark", "\xEF\xBB\xBF" + headerWith("1 CHAR UTF-8", "1 NAME Zo\xC3\xAB /X/"),
                     TextEncoding::Utf8, "Zo\xC3\xAB"},
        EncodingCase{"Utf8Declared", headerWith("1 CHAR UTF-8", "1 NAME \xE5\xBF\xBD\xE5\xBF\x85\xE7\x83\x88 /X/"),
                     TextEncoding::Utf8, "\xE5\xBF\xBD\xE5\xBF\x85\xE7\x83\x88"},
        EncodingCase{"UnicodeIn8Bits", headerWith("1 CHAR UNICODE", "1 NAME Zo\xC3\xAB /X/"), TextEncoding::Utf8,
                     "Zo\xC3\xAB"},
        EncodingCase{"Utf8WithStrayBytes", headerWith("1 CHAR UTF-8", "1 NAME Zo\xEB\xC3\xAB /X/"),
                     TextEncoding::Utf8, "Zo\xC3\xAB\xC3\xAB"},
        EncodingCase{"Ibmpc", headerWith("1 CHAR IBMPC", "1 NAME Fr\x82mont\x9B /X/"), TextEncoding::Cp437,
                     "Fr\xC3\xA9mont\xC2\xA2"},
        EncodingCase{"Ansi", headerWith("1 CHAR ANSI", "1 NAME \x93\xF0\x80\x94 /X/"), TextEncoding::Cp1252,
                     "\xE2\x80\x9C\xC3\xB0\xE2\x82\xAC\xE2\x80\x9D"},
        EncodingCase{"Windows", headerWith("  1 char windows", "1 NAME \xE9 /X/"), TextEncoding::Cp1252,
                     "\xC3\xA9"},
        EncodingCase{"AnselValidUtf8", headerWith("1 CHAR ANSEL", "1 NAME Bront\xC3\xAB /X/"), TextEncoding::Utf8,
                     "Bront\xC3\xAB"},
        EncodingCase{"AnselMarkBeforeLetter", headerWith("1 CHAR ANSEL", "1 NAME Bront\xE8" "e /X/"),
                     TextEncoding::Ansel, "Bront\xC3\xAB"},
        EncodingCase{"UndeclaredUtf8", headerWith("", "1 NAME \xE2\x80\xA6 /X/"), TextEncoding::Utf8,
                     "\xE2\x80\xA6"},
        EncodingCase{"UndeclaredCp1252", headerWith("", "1 NAME \x85 /X/"), TextEncoding::Cp1252, "\xE2\x80\xA6"},
        EncodingCase{"AsciiWithHighBytes", headerWith("1 CHAR ASCII", "1 NAME \xFC /X/"), TextEncoding::Cp1252,
                     "\xC3\xBC"},
        EncodingCase{"IbmWindowsIsUnknown", headerWith("1 CHAR IBM WINDOWS", "1 NAME \xFC /X/"),
                     TextEncoding::Cp1252, "\xC3\xBC"},
        EncodingCase{"Utf16LeMark", "\xFF\xFE" + toUtf16(headerWith("1 CHAR UNICODE", "1 NAME Ann /X/"), false),
                     TextEncoding::Utf16LE, "Ann"},
        EncodingCase{"Utf16BeMark", "\xFE\xFF" + toUtf16(headerWith("1 CHAR UNICODE", "1 NAME Ann /X/"), true),
                     TextEncoding::Utf16BE, "Ann"},
        EncodingCase{"Utf16LeNoMark", toUtf16(headerWith("1 CHAR UNICODE", "1 NAME Ann /X/"), false),
                     TextEncoding::Utf16LE, "Ann"},
        EncodingCase{"Utf16BeNoMark", toUtf16(headerWith("1 CHAR UNICODE", "1 NAME Ann /X/"), true),
                     TextEncoding::Utf16BE, "Ann"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextEncoding, Utf16SurrogatePairsAndLoneHalves) {
    // U+1F600 as a pair, then a lone high surrogate.
    const std::string le("\x3D\xD8\x00\xDE\x3D\xD8\x41\x00", 8);
    // The pair decodes to one four-byte character. The lone half becomes a three-byte replacement
    // sequence, and the "A" after it still decodes.
    EXPECT_EQ(utf16ToUtf8(le, false), "\xF0\x9F\x98\x80\xEF\xBF\xBD" "A");
}

TEST(TextEncoding, DeclaredCharsetIsReadFromTheHeaderOnly) {
    // The value is trimmed. The search is limited to the header, so a CHAR inside an INDI is not
    // seen. CHARSET is not taken for CHAR, and lines ended by a lone CR are split.
    EXPECT_EQ(declaredCharset("0 HEAD\r\n1 SOUR X\r\n1 CHAR  IBMPC \r\n0 TRLR\r\n"), "IBMPC");
    EXPECT_EQ(declaredCharset("0 HEAD\n0 @I1@ INDI\n1 CHAR ANSI\n"), "");
    EXPECT_EQ(declaredCharset("0 HEAD\r1 CHARSET ANSI\r1 CHAR ANSI\r"), "ANSI");
}

TEST(TextEncoding, PlainUtf8IsNotCopied) {
    const std::string bytes = "0 HEAD\n1 CHAR UTF-8\n";
    const DecodedText decoded = decodeFileBytes(bytes);
    EXPECT_FALSE(decoded.converted);
    // The decoded text points at `bytes` itself, so `decoded` must not outlive the buffer it was
    // given.
    EXPECT_EQ(decoded.text().data(), bytes.data());
}

// The code page tables against glibc's converter.
std::string iconvToUtf8(const char* from, unsigned char byte) {
    // A converter that cannot be opened gives "?", not "". An empty result would make the Cp1252
    // check below skip every byte.
    iconv_t cd = iconv_open("UTF-8", from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return "?";
    char in[1] = {static_cast<char>(byte)};
    // Eight bytes are more than one UTF-8 character from a single input byte can need.
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // A byte the code page leaves undefined makes `iconv` fail, and that is returned as "".
    if (result == static_cast<std::size_t>(-1)) return "";
    // The output length is how far `outPtr` moved.
    return std::string(out, static_cast<std::size_t>(outPtr - out));
}

// Only the high half of each code page, bytes 0x80 to 0xFF, is compared.
TEST(TextEncoding, CodePagesMatchTheSystemConverter) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(cp437ToUtf8(byte), iconvToUtf8("CP437", static_cast<unsigned char>(b))) << "byte " << b;
        const std::string expected1252 = iconvToUtf8("CP1252", static_cast<unsigned char>(b));
        if (!expected1252.empty()) {  // glibc leaves the five undefined bytes out
            EXPECT_EQ(cp1252ToUtf8(byte), expected1252) << "byte " << b;
        }
    }
}

// Every byte from 1 to 255 must decode to something the page can represent and encode back to the
// same byte.
TEST(TextEncoding, Cp437RoundTripsEveryByte) {
    for (int b = 1; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = cp437ToUtf8(byte);
        EXPECT_TRUE(representableInCp437(utf8)) << "byte " << b;
        EXPECT_EQ(utf8ToCp437(utf8), byte) << "byte " << b;
    }
}

TEST(TextEncoding, CharactersOutsideCp437AreReported) {
    EXPECT_TRUE(representableInCp437("Fr\xC3\xA9mont \xC3\x86gir"));
    EXPECT_FALSE(representableInCp437("\xE2\x82\xAC"));        // euro sign
    EXPECT_FALSE(representableInCp437("\xE5\xBF\xBD"));        // a CJK character
    EXPECT_FALSE(representableInCp437("\xC5\xA0" "koda"));     // S with caron
    // Each character outside the page becomes a single "?", however many bytes it takes in UTF-8.
    EXPECT_EQ(utf8ToCp437("a\xE2\x82\xAC" "b\xC3\xA9"), "a?b\x82");
}

// All bytes from 1 to 255 follow the header under each declaration and with none. Whatever decoder
// is chosen, the output must be valid UTF-8.
TEST(TextEncoding, EveryDecodingGivesValidUtf8) {
    std::string everyByte;
    for (int b = 1; b <= 0xFF; ++b) everyByte += static_cast<char>(b);
    for (const char* header : {"", "1 CHAR UTF-8\n", "1 CHAR IBMPC\n", "1 CHAR ANSI\n", "1 CHAR ANSEL\n"}) {
        const std::string text = "0 HEAD\n" + std::string(header) + everyByte;
        EXPECT_TRUE(isValidUtf8(decodeToUtf8(text))) << header;
    }
}

}  // namespace
