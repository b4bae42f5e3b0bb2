// A family typed in through the forms from a new file, saved, and opened
// again gives the same tables.
#include <QTemporaryDir>

#include "database/text.h"
#include "entry_harness.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// The notes as the file keeps them: the tree note comes back at the front
// of the hidden note, after a "/".
std::string notes(const Individual& p) {
    const std::string tree(trim(p.treenote));
    return (tree.empty() ? "" : tree + "/") + std::string(trim(p.hiddennote));
}

// The tables as the file keeps them: valid people and present families,
// texts trimmed (the file keeps no trailing blanks).
std::string tables(const Database& db) {
    std::string out;
    for (int id = 1; id <= db.maxindividual; ++id) {
        const Individual& p = db.person(id);
        if (!p.valid()) continue;
        out += std::to_string(id) + ": " + std::string(trim(p.forenames)) + "/" + std::string(trim(p.surname)) + "/" +
               p.sex + " b " + std::string(trim(p.birthdate)) + " @ " + std::string(trim(p.birthplace)) + " d " +
               std::string(trim(p.deathdate)) + " alias " + p.alias + " heb " + p.foreignname + " note " +
               notes(p) + " parents " + std::to_string(p.parentfamily) + " marriages";
        for (int k = 1; k <= p.spousecount; ++k) out += " " + std::to_string(p.spousefamilies[k]);
        out += "\n";
    }
    for (int f = 1; f <= db.maxfamily; ++f) {
        const Family& family = db.family(f);
        if (!family.present()) continue;
        out += "F" + std::to_string(f) + ": " + std::to_string(family.husband()) + " + " +
               std::to_string(family.wife()) + " m " + std::string(trim(family.marriagedate)) + " @ " +
               family.marriageplace + " children";
        for (int k = 1; k <= family.childcount; ++k) out += " " + std::to_string(family.child(k));
        out += "\n";
    }
    return out;
}

}  // namespace

TEST(RoundTrip, TypedInSavedAndOpenedAgain) {
    EntryHarness h;
    h.newFile();
    h.type(IndividualBox::BirthPlace, "Leeds");
    h.addPerson("William", "SMITH", true, "2 Mar 1850");
    h.type(IndividualBox::Alias, "Molly");
    h.addPerson("Mary", "JONES", false, "5 Apr 1852");
    h.person().cancelButton()->click();

    h.showPerson(1);
    h.person().addMarriageButton()->click();
    h.take(2);
    h.family().marriageDateBox()->setText("1 Jun 1875");
    h.family().placeBox()->setText("York");
    h.family().addChildButton()->click();
    h.selection().enterDetailsButton()->click();
    h.type(IndividualBox::TreeNote, "eldest");
    h.typeName("Thomas", "SMITH", true);
    h.person().okButton()->click();
    h.family().addChildButton()->click();
    h.selection().unknownButton()->click();
    h.family().okButton()->click();

    // Thomas marries a wife whose name is typed at once; they have a child.
    h.showPerson(3);
    h.person().addMarriageButton()->click();
    h.selection().enterDetailsButton()->click();
    h.typeName("Alice", "BROWN", false);
    h.person().okButton()->click();
    ASSERT_EQ(h.family().shownFamily(), 2);
    h.family().addChildButton()->click();
    h.selection().enterDetailsButton()->click();
    h.typeName("Edith", "SMITH", false);
    h.person().okButton()->click();
    h.family().okButton()->click();
    EXPECT_LINKS_BOTH_WAYS(h.db());

    QTemporaryDir dir;
    const std::string path = dir.filePath("typed.ged").toStdString();
    h.prompter.saveAnswers.push_back(path);
    ASSERT_TRUE(saveFileCommand(*h.window));
    EXPECT_FALSE(h.db().datachanged);
    // The dates as typed went to the file in GEDCOM's form, and the tables with them.
    EXPECT_EQ(h.db().family(1).marriagedate, "1 JUN 1875");
    const std::string typed = tables(h.db());

    EntryHarness again;
    ASSERT_TRUE(openNamedFile(*again.window, path));
    EXPECT_EQ(tables(again.db()), typed);
    EXPECT_LINKS_BOTH_WAYS(again.db());
}
