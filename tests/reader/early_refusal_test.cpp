// A file numbered beyond the tables' reach is refused by the first pass,
// before any record is read, with the words the parse would use; records
// the parse would never read are never held against the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/storage/mapped_file.h"
#include "reader_support.h"
#include "support/generated_family.h"
#include "support/temp_folder.h"

using namespace gorvane;
using gorvane::test::gedcom;
using gorvane::test::loadFresh;

namespace {

struct EarlyCase {
    const char* name;
    std::string text;
    const char* description;
};

class EarlyRefusal : public ::testing::TestWithParam<EarlyCase> {};

TEST_P(EarlyRefusal, ComesBeforeAnyRecordIsRead) {
    const auto loaded = loadFresh(GetParam().text);
    EXPECT_FALSE(loaded.outcome.loaded);
    EXPECT_EQ(loaded.outcome.error, GetParam().description);
    EXPECT_EQ(loaded.outcome.promptLine,
              "Load cancelled ... " + std::string(GetParam().description) + " ... please select from the menu or toolbar");
    EXPECT_EQ(loaded.db.maxindividual, 1);  // as the open left it: no record was opened
    EXPECT_EQ(loaded.db.person(1).surname, "");
}

std::string crOnly(std::vector<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Reader, EarlyRefusal,
    ::testing::Values(
        EarlyCase{"IndividualAbove16Bits", gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/", "0 @I40000@ INDI"}),
                  "line 4: individual number 40000 is above the highest number allowed, 32767"},
        EarlyCase{"FamilyAbove16Bits", gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/", "0 @f123456@ FAM"}),
                  "line 3: family number 123456 is above the highest number allowed, 32767"},
        EarlyCase{"AJumpIsNoFault",
                  gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/", "0 @I1001@ INDI", "0 @I40000@ INDI"}),
                  "line 4: individual number 40000 is above the highest number allowed, 32767"},
        EarlyCase{"LinesEndingInCarriageReturns", crOnly({"0 HEAD", "", "0 @I1@ INDI", "1 NAME Ann /Lee/", "0 @I99999@ INDI"}),
                  "line 5: individual number 99999 is above the highest number allowed, 32767"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing after the trailer is read, so it is not held against the file;
// a record anywhere before it is.
TEST(EarlyRefusal, RecordsTheParseNeverReadsAreNotHeldAgainstTheFile) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/", "0 TRLR", "0 @I40000@ INDI"}));
    EXPECT_TRUE(loaded.outcome.loaded);
    EXPECT_EQ(loaded.db.person(1).surname, "Lee");
    for (const std::string& text : {
             gedcom({"0 HEAD", "0 @F40000@ FAM", "0 @I1@ INDI", "1 NAME Ann /Lee/"}),
             gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/", "0 @S1@ SOUR", "1 TEXT Parish register", "0 @F40000@ FAM"}),
         }) {
        EXPECT_FALSE(loadFresh(text).outcome.loaded) << text;
    }
}

// Records numbered otherwise than @I<n>@ are numbered in the order of the
// file: only their count can pass the limit.
TEST(EarlyRefusal, NamedRecordsAreNumberedAnew) {
    const auto loaded = loadFresh(gedcom({"0 @P40000@ INDI", "1 NAME Ann /Lee/", "0 @I40000@ INDI", "1 NAME Bo /Lee/"}));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(loaded.db.person(1).forenames, "Ann");
    EXPECT_EQ(loaded.db.person(2).forenames, "Bo");
}

TEST(EarlyRefusal, AnIndentedRecordIsStillRefusedByTheParse) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "  0 @I40000@ INDI"}));
    EXPECT_FALSE(loaded.outcome.loaded);
    EXPECT_EQ(loaded.outcome.error, "line 2: individual number 40000 is above the highest number allowed, 32767");
}

// The open gives back the file's memory as the reader finishes with it;
// what it reads again must still be the file.
TEST(MappedFile, PagesGivenBackStillReadAsTheFile) {
    const std::string text = gorvane::test::generatedFamilyGedcom(12000);
    test::TempFolder folder;
    const std::string path = folder.write("family.ged", text);

    MappedFile file;
    ASSERT_TRUE(file.open(path).ok);
    ASSERT_EQ(file.bytes(), text);
    std::size_t givenBack = 0;
    ReadOptions options;
    options.doneWith = [&](std::string_view part) {
        givenBack += part.size();
        file.giveBack(part);
    };
    Database viaMapping;
    viaMapping.createEmpty(1, 0);
    ASSERT_TRUE(readGedcom(file.bytes(), viaMapping, options).loaded);
    EXPECT_GT(givenBack, 0u);
    EXPECT_LT(givenBack, text.size());
    EXPECT_EQ(file.bytes(), text);

    const auto inMemory = loadFresh(text);
    ASSERT_EQ(viaMapping.maxindividual, inMemory.db.maxindividual);
    for (int id = 1; id <= viaMapping.maxindividual; ++id) {
        ASSERT_EQ(viaMapping.person(id).surname, inMemory.db.person(id).surname) << id;
        ASSERT_EQ(viaMapping.person(id).birthplace, inMemory.db.person(id).birthplace) << id;
    }
}

TEST(MappedFile, AnEmptyFileAndAFolderAreReadAsReadFileBytesReadsThem) {
    test::TempFolder folder;
    MappedFile empty;
    ASSERT_TRUE(empty.open(folder.write("empty.ged", "")).ok);
    EXPECT_TRUE(empty.bytes().empty());
    MappedFile notAFile;
    const FileResult result = notAFile.open(folder.file(""));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("is not a regular file"), std::string::npos) << result.error;
}

}  // namespace
