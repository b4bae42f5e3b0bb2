/*
 * Checks the text dump of a loaded database and of the parameters. Each field of each table slot
 * gets its own line, named like "individual[1].forenames=", with texts quoted and escaped and link
 * lists written as space-separated numbers. Because of this form, two loads can be compared line
 * by line.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "files/gedcom/database_dump.h"
#include "reader_support.h"

using namespace gorvane;
using gorvane::test::gedcom;
using gorvane::test::loadFresh;

namespace {

TEST(DatabaseDump, EveryFieldOfEverySlotOneALine) {
    auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 NAME Ann \"Nan\" /Lee/", "1 SEX F", "1 FAMS @F1@",
                                    "0 @I2@ INDI", "0 @F1@ FAM", "1 WIFE @I1@", "1 CHIL @I2@", "1 NOTE a\\b"}));
    // Set after the load, so the dump has a tab to escape, which it writes as \x09.
    loaded.db.person(2).hiddennote = "tab\there";
    const std::string dump = dumpDatabase(loaded.db);
    EXPECT_NE(dump.find("maxindividual=2\n"), std::string::npos);
    // A quote inside a text is escaped with a backslash; the forenames are the NAME value before
    // the slashed surname.
    EXPECT_NE(dump.find("individual[1].forenames=\"Ann \\\"Nan\\\"\"\n"), std::string::npos);
    // Every slot of the spouse-family list is written, unused ones as 0; the children list at
    // family[1] has twenty such slots.
    EXPECT_NE(dump.find("individual[1].spousefamilies=1 0 0 0 0 0 0 0 0\n"), std::string::npos);
    EXPECT_NE(dump.find("individual[2].hiddennote=\"tab\\x09here\"\n"), std::string::npos);
    EXPECT_NE(dump.find("family[1].children=2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"), std::string::npos);
    // The NOTE value a\b comes out with its backslash doubled.
    EXPECT_NE(dump.find("family[1].familynote=\"a\\\\b\"\n"), std::string::npos);
    // slots 0..2 of individuals with 21 fields, 0..1 of families with 8, 8 lines of file state and counters
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 3 * 21 + 2 * 8 + 8);
}

// The dump is repeatable: the same text loaded twice dumps equal, and one changed surname changes
// the dump.
TEST(DatabaseDump, DifferentLoadsGiveDifferentDumps) {
    const auto a = loadFresh(gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/"}));
    const auto b = loadFresh(gedcom({"0 @I1@ INDI", "1 NAME Ann /Leigh/"}));
    EXPECT_NE(dumpDatabase(a.db), dumpDatabase(b.db));
    EXPECT_EQ(dumpDatabase(a.db), dumpDatabase(loadFresh(gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/"})).db));
}

// A parameter is written as either "number" or "text"; slot 100, never set, shows as an empty
// text, and named settings follow the numbered slots.
TEST(DatabaseDump, ParamsShowNumbersAndTexts) {
    Params params;
    params[1].set(0.5);
    params[5].set("Arial");
    const std::string dump = dumpParams(params);
    EXPECT_NE(dump.find("params[1]=number 0.5\n"), std::string::npos);
    EXPECT_NE(dump.find("params[5]=text \"Arial\"\n"), std::string::npos);
    EXPECT_NE(dump.find("params[100]=text \"\"\n"), std::string::npos);
    EXPECT_NE(dump.find("params.namefontsize=10\n"), std::string::npos);
}

}  // namespace
