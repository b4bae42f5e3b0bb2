// Branch save: the walk that collects a branch, the two numberings, the
// multiple-branch flow, and branch files read back by the reader.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/file_bytes.h"
#include "charts/family_builder.h"
#include "database/text.h"
#include "files/branch/branch_save.h"
#include "files/gedcom/gedcom_reader.h"
#include "support/temp_folder.h"
#include "support/generated_family.h"
#include "support/scripted_prompter.h"

namespace gorvane::test {
namespace {

Database reopen(const std::string& path) {
    Database db;
    db.createEmpty(1, 0);
    EXPECT_TRUE(readGedcom(readAll(path), db, ReadOptions{}).loaded);
    return db;
}

// Surnames are written in capitals.
std::string nameAt(const Database& db, int id) { return upper(displayName(db.person(id))); }

// Ann (F) married to Ben with children Cal and Dot; Cal married to Eve with
// child Gus. Ann's parents Pa and Ma are in memory; Ben has a second wife
// Zoe and parents of his own. Hal and Ida have a son Jon, who married Dot.
struct BranchFamily {
    FamilyBuilder b;
    int ann, ben, cal, dot, eve, gus, pa, ma, zoe, benDad, hal, ida, jon;
    int annBen, calEve, benZoe, hi, dotJon;
    BranchFamily() {
        pa = b.man("Pa", "Old");
        ma = b.woman("Ma", "Old");
        ann = b.woman("Ann", "Old");
        ben = b.man("Ben", "Bell");
        cal = b.man("Cal", "Bell");
        dot = b.woman("Dot", "Bell");
        eve = b.woman("Eve", "Eden");
        gus = b.man("Gus", "Bell");
        zoe = b.woman("Zoe", "Zane");
        benDad = b.man("Bert", "Bell");
        hal = b.man("Hal", "Hope");
        ida = b.woman("Ida", "Hope");
        jon = b.man("Jon", "Hope");
        b.marry(pa, ma, {ann});
        b.marry(benDad, 0, {ben});
        annBen = b.marry(ben, ann, {cal, dot});
        calEve = b.marry(cal, eve, {gus});
        benZoe = b.marry(ben, zoe);
        hi = b.marry(hal, ida, {jon});
        dotJon = b.marry(jon, dot);
    }
};

struct Saved {
    std::optional<SaveResult> result;
    ScriptedPrompter prompter;
};

class BranchSave : public ::testing::Test {
protected:
    BranchFamily f;
    TempFolder folder;
    Params params = f.b.params;
    ScriptedPrompter prompter;
    BranchRequest request;
    BranchSelection selection;
    bool buttonsHidden = false;
    BranchStep last;  // what the latest pick or "Complete" returned

    BranchSaveRun run() {
        BranchSaveRun r{f.b.db, params, prompter, request, selection, DateOrder::DayFirst, "09-Mar-24", {}};
        r.hooks.hidePickButtons = [this] { buttonsHidden = true; };
        return r;
    }
    std::optional<SaveResult> saveBranch(BranchRequest asked, std::initializer_list<int> roots,
                                         const std::string& name) {
        prompter.saveAnswers.push_back(folder.file(name));
        request = asked;
        BranchSaveRun r = run();
        startBranchSave(r);
        for (int root : roots) last = addBranchRootPick(r, root);
        if (asked.several) last = completeBranches(r);
        return last.saved;
    }
};

TEST_F(BranchSave, TheWalkTakesPartnersAndFamiliesInTheOrderItMeetsThem) {
    BranchSelection walk;
    addBranchRoot(f.b.db, walk, f.ann);
    EXPECT_EQ(walk.people, (std::vector<int>{f.ann, f.ben, f.cal, f.eve, f.gus, f.dot, f.jon}));
    EXPECT_EQ(walk.families, (std::vector<int>{f.annBen, f.calEve, f.dotJon}));
}

TEST_F(BranchSave, NumberedFromOneInBranchOrder) {
    const auto result = saveBranch(BranchRequest{false, false}, {f.ann}, "branch.ged");
    ASSERT_TRUE(result && result->saved);
    EXPECT_TRUE(last.ended);
    EXPECT_EQ(prompter.saveRequests.at(0).initialName, "untitled.ged");
    EXPECT_EQ(prompter.prompts.at(1),
              "Processing data for branch starting with.. Ann Old.  Click on a name or select from menu or toolbar");
    EXPECT_EQ(last.root, f.ann);

    const Database back = reopen(folder.file("branch.ged"));
    EXPECT_EQ(back.maxindividual, 7);
    EXPECT_EQ(back.maxfamily, 3);
    const char* expected[] = {"", "ANN OLD", "BEN BELL", "CAL BELL", "EVE EDEN", "GUS BELL", "DOT BELL", "JON HOPE"};
    for (int id = 1; id <= 7; ++id) EXPECT_EQ(nameAt(back, id), expected[id]) << id;
    EXPECT_EQ(back.family(1).husband(), 2);
    EXPECT_EQ(back.family(1).wife(), 1);
    EXPECT_EQ(back.family(1).child(1), 3);
    EXPECT_EQ(back.family(1).child(2), 6);
    EXPECT_EQ(back.family(2).husband(), 3);
    EXPECT_EQ(back.family(2).wife(), 4);
    EXPECT_EQ(back.family(2).child(1), 5);
    EXPECT_EQ(back.family(3).husband(), 7);
    EXPECT_EQ(back.family(3).wife(), 6);
    EXPECT_EQ(back.person(1).parentfamily, 0);  // the root's parents are not in the branch
    EXPECT_EQ(back.person(2).spousecount, 1);   // Ben's other marriage is left out
    EXPECT_EQ(back.person(2).parentfamily, 0);
    EXPECT_EQ(back.person(7).parentfamily, 0);  // Jon's parents are not descendants
    EXPECT_EQ(back.person(5).parentfamily, 2);
    // The database in memory is unchanged.
    EXPECT_EQ(f.b.db.currentfile, "family.ged");
    EXPECT_FALSE(f.b.db.datachanged);
}

TEST_F(BranchSave, RetainingIdsWritesPeopleInIdOrderUnderTheirOwnNumbers) {
    const auto result = saveBranch(BranchRequest{false, true}, {f.ann}, "kept.ged");
    ASSERT_TRUE(result && result->saved);
    const std::string bytes = readAll(folder.file("kept.ged"));
    const std::size_t firstIndi = bytes.find("@ INDI");
    EXPECT_EQ(bytes.compare(firstIndi - 3, 9, "@I3@ INDI"), 0) << "Ann (ID 3) is written first";

    const Database back = reopen(folder.file("kept.ged"));
    for (int id : {f.ann, f.ben, f.cal, f.dot, f.eve, f.gus, f.jon}) EXPECT_EQ(nameAt(back, id), nameAt(f.b.db, id));
    for (int id : {f.pa, f.ma, f.zoe, f.benDad, f.hal, f.ida}) EXPECT_FALSE(back.isValidPerson(id)) << id;
    EXPECT_EQ(back.family(f.annBen).husband(), f.ben);
    EXPECT_EQ(back.family(f.calEve).child(1), f.gus);
    EXPECT_EQ(back.family(f.dotJon).wife(), f.dot);
    EXPECT_FALSE(back.isPresentFamily(f.benZoe));
    EXPECT_FALSE(back.isPresentFamily(f.hi));
    EXPECT_EQ(back.person(f.ann).parentfamily, 0);
    EXPECT_EQ(back.person(f.cal).parentfamily, f.annBen);
}

TEST_F(BranchSave, SeveralRootsMakeOneFileWithEveryoneOnce) {
    request = BranchRequest{true, false};
    const BranchStep none = [&] {
        BranchSaveRun r = run();
        startBranchSave(r);
        EXPECT_EQ(prompter.lastPrompt(),
                  "Save a GEDCOM file for branch families descended from .. (click root names and then on complete)  ");
        return completeBranches(r);
    }();
    EXPECT_FALSE(none.saved.has_value());  // no root yet: nothing is written, the command waits
    EXPECT_EQ(prompter.messages.at(0).caption, "No branch selected");
    EXPECT_FALSE(none.ended);

    prompter.saveAnswers.push_back(folder.file("both.ged"));
    BranchSaveRun r = run();
    last = addBranchRootPick(r, f.ann);
    EXPECT_FALSE(last.ended);
    EXPECT_FALSE(last.saved.has_value());
    EXPECT_EQ(prompter.lastPrompt(),
              "Processing data for branch starting with.. Ann Old.  Click on next root name or on 'complete' "
              "or'cancel'");
    last = addBranchRootPick(r, f.hal);
    EXPECT_FALSE(last.ended);
    EXPECT_EQ(last.root, f.hal);
    last = completeBranches(r);
    const auto& result = last.saved;
    ASSERT_TRUE(result && result->saved);
    EXPECT_TRUE(buttonsHidden);
    EXPECT_TRUE(last.ended);
    const std::string processing = "Branch family data now being processed ... ";
    EXPECT_NE(std::find(prompter.prompts.begin(), prompter.prompts.end(), processing), prompter.prompts.end());

    const Database back = reopen(folder.file("both.ged"));
    EXPECT_EQ(back.maxindividual, 9);  // Ann's seven, then Hal and Ida; Jon once
    EXPECT_EQ(back.maxfamily, 4);
    EXPECT_EQ(nameAt(back, 8), "HAL HOPE");
    EXPECT_EQ(nameAt(back, 9), "IDA HOPE");
    EXPECT_EQ(back.person(7).parentfamily, 4);  // Jon's parents came with the second root
}

TEST_F(BranchSave, AnAssumedHusbandContributesNothing) {
    FamilyBuilder b;
    const int wife = b.woman("Wen", "Solo");
    const int kid = b.man("Kit", "Solo");
    b.marry(0, wife, {kid});
    BranchSelection walk;
    addBranchRoot(b.db, walk, wife);
    EXPECT_EQ(walk.people, (std::vector<int>{wife, kid}));
    EXPECT_EQ(walk.families.size(), 1u);
}

TEST_F(BranchSave, TheWalkStopsAtLevelTwentyFourButReachesFurtherFromAShallowerMeeting) {
    FamilyBuilder b;
    // A line of 26 generations: the root is level 1, so the children of the
    // family at level 24 (person 25) are not taken; the wife at 24 is.
    std::vector<int> line{b.man("G1", "Line")};
    for (int g = 2; g <= 26; ++g) {
        const int child = b.man("G" + std::to_string(g), "Line");
        b.marry(line.back(), 0, {child});
        line.push_back(child);
    }
    const int wife24 = b.woman("W24", "Line");
    b.db.family(b.db.person(line[23]).spousefamilies[1]).wife() = static_cast<int16_t>(wife24);
    b[wife24].spousecount = 1;
    b[wife24].spousefamilies[1] = b.db.person(line[23]).spousefamilies[1];
    BranchSelection walk;
    addBranchRoot(b.db, walk, line[0]);
    EXPECT_TRUE(walk.hasPerson(line[23]));
    EXPECT_TRUE(walk.hasPerson(wife24));
    EXPECT_FALSE(walk.hasPerson(line[24]));

    // W24 is also the daughter of the root by a second marriage: met again
    // at level 2, her family is walked from there and reaches further down.
    b.marry(line[0], b.woman("Second", "Wife"), {wife24});
    BranchSelection again;
    addBranchRoot(b.db, again, line[0]);
    EXPECT_TRUE(again.hasPerson(line[24]));
    EXPECT_TRUE(again.hasPerson(line[25]));
}

// The walk as written down, following every family again whenever a person
// is met again; the program's walk must give the same lists.
void naiveVisit(const Database& db, int p, int level, std::vector<int>& people, std::vector<int>& families) {
    auto take = [](std::vector<int>& list, int n) {
        if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    };
    take(people, p);
    const Individual& who = db.person(p);
    for (int slot = 1; slot <= who.spousecount; ++slot) {
        const int fam = who.spousefamilies[static_cast<std::size_t>(slot)];
        take(families, fam);
        const Family& family = db.family(fam);
        const int partner = who.sex == "M" ? family.wife() : family.husband();
        if (partner != 0) take(people, partner);
        if (level + 1 > kBranchLevels) continue;
        for (int k = 1; k <= family.childcount; ++k) naiveVisit(db, family.child(k), level + 1, people, families);
    }
}

TEST_F(BranchSave, TheWalkMatchesTheWalkAsWrittenOnAGeneratedFile) {
    Database db;
    db.createEmpty(1, 0);
    ASSERT_TRUE(readGedcom(generatedFamilyGedcom(1500), db, ReadOptions{}).loaded);
    BranchSelection several;
    std::vector<int> naivePeople;
    std::vector<int> naiveFamilies;
    for (int root : {1, 2, 40, 300}) {
        addBranchRoot(db, several, root);
        naiveVisit(db, root, 1, naivePeople, naiveFamilies);
    }
    EXPECT_GT(several.people.size(), 20u);
    EXPECT_EQ(several.people, naivePeople);
    EXPECT_EQ(several.families, naiveFamilies);
}

TEST_F(BranchSave, ACancelledDialogWritesNothingAndEndsTheCommand) {
    prompter.saveAnswers.push_back(std::nullopt);
    BranchSaveRun r = run();
    startBranchSave(r);
    last = addBranchRootPick(r, f.ann);
    const auto& result = last.saved;
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->saved);
    EXPECT_TRUE(last.ended);
    EXPECT_TRUE(prompter.messages.empty());  // the user's own Cancel: no warning box
    EXPECT_EQ(prompter.lastPrompt(), "Saving cancelled Cancel was selected ... please select from the menu or toolbar");
}

}  // namespace
}  // namespace gorvane::test
