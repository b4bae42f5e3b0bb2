// The religious/foreign name option form and Hebrew typing in the
// individual form's extra box.
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QTest>

#include "entry/foreign_name/foreign_name_option_form.h"
#include "entry_harness.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

void chooseMode(EntryHarness& h, int mode) {
    ForeignNameOptionForm& form = h.entry->session().optionForm();
    form.prepare();
    form.modeButton(mode)->click();
    form.okButton()->click();
}

}  // namespace

TEST(ForeignName, TheProgramsOwnHebrewFontIsInstalled) {
    EntryHarness h;
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Alefbet")));
    ForeignNameOptionForm& form = h.entry->session().optionForm();
    form.prepare();
    EXPECT_TRUE(form.modeButton(2)->isEnabled());
    EXPECT_EQ(form.modeButton(2)->text().toStdString(), "Hebrew characters");
}

TEST(ForeignName, ModesLayTheFormOut) {
    EntryHarness h;
    h.newFile();
    IndividualForm& form = h.person();
    EXPECT_TRUE(form.box(IndividualBox::ForeignName)->isHidden());
    const int surnameTopAlone = form.box(IndividualBox::Surname)->y();

    chooseMode(h, 1);
    EXPECT_EQ(h.state.params.otherNameOption(), 1);
    EXPECT_FALSE(form.box(IndividualBox::ForeignName)->isHidden());
    EXPECT_EQ(form.foreignNameLabel()->text().toStdString(), "Religious/ Foreign Nm");
    // The surname moves up beside the forenames.
    EXPECT_EQ(form.box(IndividualBox::Surname)->y(), form.box(IndividualBox::Forenames)->y());

    chooseMode(h, 2);
    EXPECT_EQ(form.foreignNameLabel()->text().toStdString(), "Hebrew Name");
    EXPECT_EQ(h.state.params.otherNameFont(), "alefbet");
    EXPECT_EQ(form.box(IndividualBox::ForeignName)->font().family().toStdString(), "Alefbet");

    chooseMode(h, 0);
    EXPECT_TRUE(form.box(IndividualBox::ForeignName)->isHidden());
    EXPECT_EQ(form.box(IndividualBox::Surname)->y(), surnameTopAlone);
    EXPECT_EQ(h.state.params.num(slot::kAncestryShowOtherName), 0);
}

// Every one-line label of the individual form shows its whole caption, in
// each layout, and stands clear of the box after it ("Individual Number",
// "a child of Family No.", "Surname" beside the forenames).
TEST(ForeignName, EveryLabelOfTheIndividualFormShowsWhole) {
    EntryHarness h;
    h.newFile();
    IndividualForm& form = h.person();
    for (int mode : {0, 1, 2}) {
        chooseMode(h, mode);
        SCOPED_TRACE(mode);
        const auto boxes = form.findChildren<QLineEdit*>();
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            if (label->isHidden() || label->wordWrap() || label->text().isEmpty()) continue;
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            for (const QLineEdit* box : boxes) {
                if (box->isHidden()) continue;
                EXPECT_FALSE(label->geometry().intersects(box->geometry()))
                    << label->text().toStdString() << " runs into a box";
            }
        }
    }
}

TEST(ForeignName, OtherFontNeedsAFont) {
    EntryHarness h;
    h.state.params[slot::kOtherNameFont].set("");
    ForeignNameOptionForm& form = h.entry->session().optionForm();
    form.prepare();
    form.show();
    form.modeButton(3)->click();
    form.fontList()->setEditText(QString());
    form.okButton()->click();
    EXPECT_EQ(h.prompter.messages.back().caption, "No font selected");
    EXPECT_TRUE(form.isVisible());
    form.fontList()->setEditText(QStringLiteral("Courier New"));
    form.okButton()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(h.state.params.otherNameFont(), "Courier New");
}

TEST(ForeignName, HebrewIsTypedRightToLeftInTheTablesCodes) {
    EntryHarness h;
    h.newFile();
    chooseMode(h, 2);
    QLineEdit* box = h.person().box(IndividualBox::ForeignName);
    box->setFocus();
    QTest::keyClicks(box, "abc");
    EXPECT_EQ(box->text().toStdString(), "\"P}");
    EXPECT_EQ(box->cursorPosition(), 0);
    QTest::keyClicks(box, "!");
    QTest::keyClick(box, Qt::Key_Eacute, Qt::NoModifier);
    EXPECT_EQ(box->text().toStdString(), "\"P}");

    box->clear();
    QTest::keyClicks(box, "12");
    EXPECT_EQ(box->text().toStdString(), "21");

    box->clear();
    QTest::keyClicks(box, "Dvd");  // David: dalet, vav, dalet
    h.typeName("David", "COHEN", true);
    h.person().okButton()->click();
    EXPECT_EQ(h.db().person(1).foreignname, "IYI");

    // With the base font the keys go in as typed.
    chooseMode(h, 1);
    h.showPerson(1);
    box->clear();
    QTest::keyClicks(box, "abc");
    EXPECT_EQ(box->text().toStdString(), "abc");
}
