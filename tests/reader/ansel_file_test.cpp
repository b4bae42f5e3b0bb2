// A file in ANSEL, the character set GEDCOM 5.5 names as its default, opens
// and appends with its accented names as they were written: the combining
// marks that ANSEL writes before a letter join the letter.
#include <gtest/gtest.h>

#include "files/commands/open_command.h"
#include "files/options/options_file.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

using namespace gorvane;

namespace {

struct Session {
    Database db;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    Session() { setProgramDefaults(params, fonts, entry); }
    OpenContext context() { return OpenContext{db, params, entry, fonts, prompter}; }
};

void expectAccentedPeople(const Database& db, int offset) {
    EXPECT_EQ(displayName(db.person(offset + 1)), "Ren\xC3\xA9" "e M\xC3\xBCller");
    EXPECT_EQ(db.person(offset + 1).birthplace, "Z\xC3\xBCrich");
    EXPECT_EQ(displayName(db.person(offset + 2)), "Fran\xC3\xA7ois Ch\xC3\xA2telet");
    EXPECT_EQ(db.person(offset + 2).birthplace, "\xC5\x81\xC3\xB3" "d\xC5\xBA, Polska");
    EXPECT_EQ(displayName(db.person(offset + 3)), "S\xC3\xB8ren \xC3\x85ngstr\xC3\xB6m");
}

TEST(AnselFile, OpensWithItsAccents) {
    Session s;
    const OpenOutcome outcome = loadGedcomFile(test::dataPath("reader/ansel_accents.ged"), s.context(), LoadMode::Open);
    ASSERT_TRUE(outcome.loaded) << outcome.promptLine;
    EXPECT_EQ(outcome.load.encoding, TextEncoding::Ansel);
    expectAccentedPeople(s.db, 0);
}

TEST(AnselFile, AppendsWithItsAccents) {
    Session s;
    s.db.createEmpty(0, 0);
    s.db.maxindividual = 4;
    s.db.maxfamily = 1;
    const OpenOutcome outcome =
        loadGedcomFile(test::dataPath("reader/ansel_accents.ged"), s.context(), LoadMode::Append);
    ASSERT_TRUE(outcome.loaded) << outcome.promptLine;
    expectAccentedPeople(s.db, 4);
}

}  // namespace
