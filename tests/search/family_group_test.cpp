// The family group builder: picking partners and children, Undo, Complete,
// Cancel, and the questions it asks on the way.
#include <gtest/gtest.h>

#include <map>

#include "charts/family_builder.h"
#include "search/family_group/family_group.h"
#include "support/scripted_prompter.h"

namespace gorvane::test {
namespace {

// The paragraph break used inside the expected message texts.
constexpr const char* kBreak = "\n\r\n\r";

// Tom, Una, Vic, Wyn and Xia are free; Pat and Queenie are married with
// their daughter Rae; Sol and Ted have blank sex codes; Max has "m".
struct Group : ::testing::Test {
    FamilyBuilder b;
    ScriptedPrompter prompter;
    // members[k] holds the k-th pick: 1 and 2 are the partners, and 3 onward are the children.
    GroupMembers members{};
    // The index of the next slot to fill. start() sets it to 1, and 0 means no group is in
    // progress.
    int16_t step = 0;
    FamilyGroupResult last;  // what the latest call returned
    // The latest visibility of each button as reported through the showButton hook.
    std::map<GroupButton, bool> buttons;
    // Families the run asked to open in a form, in order.
    std::vector<int> formsOpened;
    int tom, una, vic, wyn, xia, pat, queenie, rae, sol, ted, max;
    int patAndQueenie;

    Group() {
        tom = b.man("Tom", "Tull");
        una = b.woman("Una", "Ure");
        vic = b.man("Vic", "Tull");
        wyn = b.woman("Wyn", "Tull");
        xia = b.woman("Xia", "Xu");
        pat = b.man("Pat", "Page");
        queenie = b.woman("Queenie", "Page");
        rae = b.woman("Rae", "Page");
        patAndQueenie = b.marry(pat, queenie, {rae});
        sol = b.person("Sol", "Blank", "");
        ted = b.person("Ted", "Blank", "");
        max = b.person("Max", "Lower", "m");
    }

    // Each call builds a fresh run over the same members, step, prompter and hooks, so the group's
    // progress between calls lives only in these fixture fields.
    FamilyGroupRun run() {
        FamilyGroupHooks hooks;
        hooks.showButton = [this](GroupButton button, bool shown) { buttons[button] = shown; };
        hooks.openFamilyForm = [this](int family) { formsOpened.push_back(family); };
        return FamilyGroupRun{b.db, members, step, prompter, hooks, 0};
    }
    void start() {
        FamilyGroupRun r = run();
        last = startFamilyGroup(r);
    }
    void pick(std::initializer_list<int> people) {
        for (int id : people) {
            FamilyGroupRun r = run();
            last = familyGroupPick(r, id);
        }
    }
    void undo() {
        FamilyGroupRun r = run();
        last = familyGroupUndo(r);
    }
    void complete() {
        FamilyGroupRun r = run();
        last = familyGroupComplete(r);
    }
    // operator[] inserts false for a button never reported, so a button that was never reported
    // reads as hidden.
    bool shown(GroupButton button) { return buttons[button]; }
};

// Una is picked first and Tom second, yet Tom, the man, becomes husband and is listed first in the
// confirmation.
TEST_F(Group, CompleteWritesTheFamilyBothWaysWithTheManAsHusband) {
    start();
    EXPECT_EQ(step, 1);
    EXPECT_EQ(prompter.lastPrompt(),
              "Form a family group - first click on name of one member of partnership or marriage");
    EXPECT_TRUE(shown(GroupButton::Cancel));

    pick({una});
    EXPECT_EQ(prompter.lastPrompt(),
              "Family group - first member is Una Ure click on Undo if wrong, or on partner/spouse's name");
    EXPECT_TRUE(shown(GroupButton::Undo));
    EXPECT_FALSE(shown(GroupButton::Complete));
    pick({tom});
    EXPECT_EQ(prompter.lastPrompt(),
              "Family group - partner/spouse is Tom Tull now click on first child or on Complete");
    EXPECT_TRUE(shown(GroupButton::Complete));
    pick({vic, wyn});
    EXPECT_EQ(prompter.lastPrompt(),
              "Family group - child 2 is Wyn Tull click on Undo, or on next child, or on Complete");
    EXPECT_EQ(step, 5);

    // The new family takes the number one above the current highest.
    const int expected = b.db.maxfamily + 1;
    complete();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].caption, "Confirm Selections");
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::OkCancel);
    // Partners come first and children after, each name on its own line and indented two spaces.
    EXPECT_EQ(prompter.messages[0].text, std::string("Confirm selections for new family group") + kBreak +
                                             "Partners -\n\r  Tom Tull\n\r  Una Ure\n\r\n\rChildren -\n\r"
                                             "  Vic Tull\n\r  Wyn Tull\n\r");

    // From here on, the family record and each member's own links point at the new number, in both
    // directions.
    EXPECT_EQ(b.db.maxfamily, expected);
    const Family& family = b.db.family(expected);
    EXPECT_EQ(family.husband(), tom);
    EXPECT_EQ(family.wife(), una);
    EXPECT_EQ(family.childcount, 2);
    EXPECT_EQ(family.child(1), vic);
    EXPECT_EQ(family.child(2), wyn);
    EXPECT_EQ(b[tom].spousecount, 1);
    EXPECT_EQ(b[tom].spousefamilies[1], expected);
    EXPECT_EQ(b[una].spousefamilies[1], expected);
    EXPECT_EQ(b[vic].parentfamily, expected);
    EXPECT_EQ(b[wyn].parentfamily, expected);
    EXPECT_TRUE(b.db.datachanged);
    EXPECT_EQ(formsOpened, std::vector<int>{expected});
    EXPECT_EQ(step, 0);
    EXPECT_TRUE(last.ended);
    EXPECT_EQ(last.family, expected);
    // A busyDepth of 0 means every busy state raised during Complete was closed again.
    EXPECT_EQ(prompter.busyDepth, 0);
    // Once the group ends, all three buttons are hidden and step is back to 0.
    EXPECT_FALSE(shown(GroupButton::Undo) || shown(GroupButton::Complete) || shown(GroupButton::Cancel));
    EXPECT_NE(std::find(prompter.prompts.begin(), prompter.prompts.end(),
                        "Family group now being processed - add date and place of marriage (if known) when form is "
                        "displayed"),
              prompter.prompts.end());
}

TEST_F(Group, ACoupleWithoutChildrenHasNoChildrenSection) {
    start();
    pick({tom, xia});
    complete();
    // With no children picked, the "Children -" section is left out entirely.
    EXPECT_EQ(prompter.messages.at(0).text, std::string("Confirm selections for new family group") + kBreak +
                                                "Partners -\n\r  Tom Tull\n\r  Xia Xu\n\r");
    EXPECT_EQ(b.db.family(b.db.maxfamily).childcount, 0);
}

// The number comes from maxfamily plus one, here 7 + 1 = 8, not from the lowest free number.
TEST_F(Group, TheNewFamilyNumberIsOneAboveTheHighestEvenWithGaps) {
    b.db.maxfamily = 7;  // families 2..7 are free
    start();
    pick({tom, una});
    complete();
    EXPECT_EQ(b.db.maxfamily, 8);
    EXPECT_EQ(b[tom].spousefamilies[1], 8);
    EXPECT_EQ(formsOpened, std::vector<int>{8});
}

TEST_F(Group, CancelAtTheConfirmationChangesNothing) {
    start();
    pick({tom, una, vic});
    // The queued Cancel answers the confirmation; the whole group is then cleared, not stepped
    // back.
    prompter.messageAnswers.push_back(MessageAnswer::Cancel);
    const int16_t before = b.db.maxfamily;
    complete();
    EXPECT_EQ(b.db.maxfamily, before);
    EXPECT_EQ(b[tom].spousecount, 0);
    EXPECT_EQ(b[vic].parentfamily, 0);
    EXPECT_FALSE(b.db.datachanged);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(members, GroupMembers{});
    EXPECT_EQ(prompter.lastPrompt(), "Family group cancelled - please select from menu or toolbar ...");
    EXPECT_TRUE(formsOpened.empty());
}

// Each undo clears the slot it steps back to and prompts for that slot again; four undos from step
// 5 land at step 1.
TEST_F(Group, UndoStepsBackOnePickAtATime) {
    struct Step {
        int stepAfter;
        const char* prompt;
    };
    start();
    pick({tom, una, vic, wyn});
    const Step steps[] = {
        {4, "entry cancelled - click on child no. 2 in family, or on complete"},
        {3, "entry cancelled - click on first child in family, or on complete"},
        {2, "entry cancelled - click on second member/spouse on partnership/marriage"},
        {1, "entry cancelled - click on first member of partnership/marriage"},
    };
    for (const Step& expected : steps) {
        undo();
        EXPECT_EQ(step, expected.stepAfter);
        EXPECT_EQ(members[static_cast<std::size_t>(expected.stepAfter)], 0);
        EXPECT_EQ(prompter.lastPrompt(), expected.prompt);
    }
    EXPECT_FALSE(shown(GroupButton::Undo));
    EXPECT_FALSE(shown(GroupButton::Complete));
    EXPECT_EQ(members[1], 0);

    // After the undos, Xia is picked first and Tom second, yet Tom still becomes husband.
    pick({xia, tom});  // the group goes on from where Undo left it
    complete();
    EXPECT_EQ(b.db.family(b.db.maxfamily).husband(), tom);
    EXPECT_EQ(b.db.family(b.db.maxfamily).wife(), xia);
}

// A refused pick raises one exclamation message and leaves step where it was, with that slot
// empty: after tom, tom, the step stays at 2.
TEST_F(Group, APickThatBreaksARuleIsTakenBack) {
    struct Case {
        const char* what;
        std::vector<int> picks;
        const char* caption;
        std::string text;
        int stepAfter;
    };
    const Case cases[] = {
        {"second partner picked twice", {tom, tom}, "Person already selected",
         "Tom Tull has already been selected as part of this family group, please select again", 2},
        {"child who is a partner", {tom, una, una}, "Person already selected",
         "Una Ure has already been selected as part of this family group, please select again", 3},
        {"child picked twice", {tom, una, vic, vic}, "Person already selected",
         "Vic Tull has already been selected as part of this family group, please select again", 4},
        {"child of another family", {tom, una, rae}, "Person part of another family",
         "Rae Page is already the child of another family, please select again", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The messages are cleared for each case, and start() begins the group again.
        prompter.messages.clear();
        start();
        for (int id : c.picks) pick({id});
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].caption, c.caption);
        EXPECT_EQ(prompter.messages[0].text, c.text);
        EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(step, c.stepAfter);
        EXPECT_EQ(members[static_cast<std::size_t>(c.stepAfter)], 0);
    }
}

TEST_F(Group, PartnersWithTheSameSexCodeEndTheGroup) {
    struct Case {
        int first, second;
        bool refused;
    };
    // Tom and Vic are both men, Sol and Ted both blank, and Una and Xia both women, so all three
    // pairs are refused. Max's lowercase "m" does not match Tom's code, so that pair goes on to
    // step 3.
    for (const Case& c : {Case{tom, vic, true}, Case{sol, ted, true}, Case{max, tom, false}, Case{una, xia, true}}) {
        prompter.messages.clear();
        start();
        pick({c.first, c.second});
        if (c.refused) {
            ASSERT_EQ(prompter.messages.size(), 1u);
            EXPECT_EQ(prompter.messages[0].caption, "Gender conflict");
            // The message names the second pick first.
            EXPECT_EQ(prompter.messages[0].text,
                      b[c.second].forenames + " " + b[c.second].surname + " and " + b[c.first].forenames + " " +
                          b[c.first].surname + " are coded with the same gender! Please start family group again");
            EXPECT_EQ(step, 0);
            EXPECT_EQ(members, GroupMembers{});
            EXPECT_EQ(prompter.lastPrompt(), "Family group cancelled - please select from menu or toolbar ...");
        } else {
            EXPECT_TRUE(prompter.messages.empty());
            EXPECT_EQ(step, 3);
        }
    }
}

std::string alreadyLinkedText() {
    // The names appear as second pick, then first pick.
    return std::string("Queenie Page and Pat Page are already linked in a marriage/parnership.  Do you want to link "
                       "them in a second marriage/partnership?") +
           kBreak + "Yes    -   they really did marry each other twice!" + kBreak +
           "No     -   display their existing marriage/partnership, for viewing, modification, or adding children" +
           kBreak + "Cancel -   individuals selected in error - cancel new family group";
}

TEST_F(Group, PartnersAlreadyLinkedAreAskedAbout) {
    // No (the default): their existing family opens instead.
    start();
    pick({pat, queenie});
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].caption, "Individuals already linked");
    EXPECT_EQ(prompter.messages[0].text, alreadyLinkedText());
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompter.messages[0].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(formsOpened, std::vector<int>{patAndQueenie});
    EXPECT_EQ(step, 0);
    // end()[-2] is the prompt just before the last one.
    EXPECT_EQ(prompter.prompts.end()[-2], "Edit date and place of marriage or add children");
    EXPECT_EQ(prompter.lastPrompt(), "Please select from the menu or toolbar");
    EXPECT_FALSE(shown(GroupButton::Undo) || shown(GroupButton::Complete) || shown(GroupButton::Cancel));

    // Cancel: the group is abandoned.
    prompter.messages.clear();
    // On Cancel no form opens, so formsOpened still holds only the one from the No case.
    prompter.messageAnswers = {MessageAnswer::Cancel};
    start();
    pick({pat, queenie});
    EXPECT_EQ(step, 0);
    EXPECT_EQ(prompter.lastPrompt(), "Family group cancelled - please select from menu or toolbar ...");
    EXPECT_EQ(formsOpened.size(), 1u);
}

// Pat and Queenie now share two families, and each Yes answers the question for one of them.
// Afterwards the group goes on to step 3, and Complete gives Pat a third family.
TEST_F(Group, YesAsksAgainForEachSharedFamilyThenGoesOn) {
    b.marry(pat, queenie);  // a second marriage of the same couple
    prompter.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    start();
    pick({pat, queenie});
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(step, 3);
    complete();
    EXPECT_EQ(b[pat].spousecount, 3);
    EXPECT_EQ(b.db.family(b.db.maxfamily).husband(), pat);
}

TEST_F(Group, SeventeenChildrenAtMost) {
    start();
    pick({tom, una});
    std::vector<int> kids;
    // Eighteen kids are picked after the two partners; the first 17 fill members[3] to
    // members[19], and step stops at 20.
    for (int i = 0; i < 18; ++i) kids.push_back(b.man("Kid" + std::to_string(i), "Many"));
    for (int kid : kids) pick({kid});
    EXPECT_EQ(step, 20);
    EXPECT_EQ(members[19], kids[16]);
    EXPECT_EQ(members[20], 0);  // the eighteenth was not taken
    complete();
    EXPECT_EQ(b.db.family(b.db.maxfamily).childcount, 17);
    EXPECT_EQ(b[kids[17]].parentfamily, 0);
}

// Tom already has kMaxSpouseFamilies families, so Complete refuses the group: no family number is
// taken, Una gains no link, and the group ends.
TEST_F(Group, APartnerWithNineMarriagesIsRefusedBeforeAnythingChanges) {
    for (int i = 0; i < kMaxSpouseFamilies; ++i) b.marry(tom, b.woman("Wife" + std::to_string(i), "Many"));
    const int16_t before = b.db.maxfamily;
    start();
    pick({tom, una});
    complete();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].caption, "Too many marriages/partnerships");
    EXPECT_EQ(b.db.maxfamily, before);
    EXPECT_EQ(b[una].spousecount, 0);
    EXPECT_EQ(step, 0);
}

}  // namespace
}  // namespace gorvane::test
