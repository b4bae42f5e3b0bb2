// Character sets as the import reads them, one small file each: ANSEL with
// its combining marks before the letter, UTF-16 with and without a
// byte-order mark, UTF-8 with and without one, code pages 437 and 1252.
#include <gtest/gtest.h>

#include <string>

#include "files/gedcom/ansel.h"
#include "import_support.h"

using namespace gorvane;

namespace {

std::string file(std::string_view charset, std::string_view name) {
    std::string text = "0 HEAD\r\n";
    if (!charset.empty()) text += "1 CHAR " + std::string(charset) + "\r\n";
    text += "0 @I1@ INDI\r\n1 NAME " + std::string(name) + "\r\n1 SEX F\r\n0 TRLR\r\n";
    return text;
}

std::string utf16(std::string_view ascii, bool bigEndian) {
    std::string out;
    for (char c : ascii) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

struct CharsetCase {
    const char* name;
    std::string bytes;
    const char* forenames;
    const char* surname;
    const char* characterSet;  // how the report says the file was read
};

class ImportCharsets : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(ImportCharsets, NamesComeOutAsUnicode) {
    const auto imported = test::importFresh(GetParam().bytes);
    ASSERT_EQ(imported.report.people, 1);
    EXPECT_EQ(imported.db.person(1).forenames, GetParam().forenames);
    EXPECT_EQ(imported.db.person(1).surname, GetParam().surname);
    EXPECT_EQ(imported.report.characterSet.rfind(GetParam().characterSet, 0), 0u) << imported.report.characterSet;
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportCharsets,
    ::testing::Values(
        CharsetCase{"AnselMarksBeforeLetters", file("ANSEL", "Ren\xE2" "ee /M\xE8uller/"), "Ren\xC3\xA9" "e",
                    "M\xC3\xBCller", "ANSEL"},
        CharsetCase{"AnselSpacingLetters", file("ANSEL", "S\xB2ren /\xA1\xE2od\xE2z/"), "S\xC3\xB8ren",
                    "\xC5\x81\xC3\xB3" "d\xC5\xBA", "ANSEL"},
        CharsetCase{"AnselTwoMarksOnOneLetter", file("ANSEL", "Nguy\xE2\xE3" "en /X/"),
                    "Nguy\xE1\xBA\xBF" "n", "X", "ANSEL"},
        CharsetCase{"AnselMarkWithoutPrecomposedForm", file("ANSEL", "\xE8q /X/"), "q\xCC\x88", "X", "ANSEL"},
        CharsetCase{"Utf16LeWithoutMark", utf16(file("UNICODE", "Ann /Lee/"), false), "Ann", "Lee", "UTF-16LE"},
        CharsetCase{"Utf16BeWithoutMark", utf16(file("UNICODE", "Ann /Lee/"), true), "Ann", "Lee", "UTF-16BE"},
        CharsetCase{"Utf16LeWithMark", "\xFF\xFE" + utf16(file("UNICODE", "Ann /Lee/"), false), "Ann", "Lee",
                    "UTF-16LE"},
        CharsetCase{"Utf8WithMark", "\xEF\xBB\xBF" + file("UTF-8", "Zo\xC3\xAB /Lee/"), "Zo\xC3\xAB", "Lee", "UTF-8"},
        CharsetCase{"Utf8WithoutDeclaration", file("", "\xE5\xBF\xBD /Lee/"), "\xE5\xBF\xBD", "Lee", "UTF-8"},
        CharsetCase{"Ibmpc", file("IBMPC", "Fr\x82mont /Lee/"), "Fr\xC3\xA9mont", "Lee", "CP437"},
        CharsetCase{"Ansi", file("ANSI", "\xD0ora /\xDEor/"), "\xC3\x90ora", "\xC3\x9Eor", "CP1252"},
        CharsetCase{"Ascii", file("ASCII", "Ann /Lee/"), "Ann", "Lee", "UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnselDecoding, EveryMarkMovesBehindItsLetter) {
    // Each mark of the set on "q", which has no precomposed forms.
    for (int byte = 0xE0; byte <= 0xFE; ++byte) {
        if (byte == 0xFC || byte == 0xFD) continue;  // not marks
        const std::string decoded = anselToUtf8(std::string(1, static_cast<char>(byte)) + "q");
        ASSERT_GE(decoded.size(), 3u) << std::hex << byte;
        EXPECT_EQ(decoded.front(), 'q') << std::hex << byte;
    }
}

TEST(AnselDecoding, UndefinedBytesAndMarksAtTheEnd) {
    EXPECT_EQ(anselToUtf8("a\x80z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(anselToUtf8("e\xE2"), "e\xCC\x81");           // a mark with nothing after it
    EXPECT_EQ(anselToUtf8("\xE2\r\nx"), "\xCC\x81\r\nx");   // never joins across a line end
    EXPECT_EQ(anselToUtf8("\x88The\x89 Hague"), "The Hague");  // non-sorting markers
}

}  // namespace
