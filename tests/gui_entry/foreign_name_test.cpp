// The religious/foreign name option form and Hebrew typing in the
// individual form's extra box.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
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

// A key of a Hebrew keyboard layout: the key event carries the letter.
void typeFromHebrewLayout(QLineEdit* box, const QString& letters) {
    for (const QChar letter : letters) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(box, &release);
    }
}

const QString kZeev = QString::fromUtf8("\u05D6\u05D0\u05D1");  // zayin, alef, bet

}  // namespace

TEST(ForeignName, HebrewNeedsAFontWithTheLetters) {
    {
        EntryHarness h;
        ForeignNameOptionForm& form = h.entry->session().optionForm();
        form.prepare();
        EXPECT_TRUE(form.modeButton(2)->isEnabled());
        EXPECT_EQ(form.modeButton(2)->text().toStdString(), "Hebrew characters");
        form.modeButton(2)->click();
        EXPECT_EQ(form.sample()->text().toStdString(), "\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5");
        EXPECT_EQ(form.sample()->font().family().toStdString(), "DejaVu Sans");
    }
    EntryHarness h;
    h.fonts.hebrewFont = std::nullopt;
    ForeignNameOptionForm& form = h.entry->session().optionForm();
    form.prepare();
    EXPECT_FALSE(form.modeButton(2)->isEnabled());
    EXPECT_EQ(form.modeButton(2)->text().toStdString(), "Hebrew characters - install font to enable");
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
    // Charts and printouts draw the names in the slot 91 font.
    EXPECT_EQ(h.state.params.otherNameFont(), "DejaVu Sans");
    EXPECT_EQ(form.box(IndividualBox::ForeignName)->font().family().toStdString(), "DejaVu Sans");
    // At the right even though Hebrew text runs right to left.
    EXPECT_EQ(form.box(IndividualBox::ForeignName)->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute),
              Qt::AlignRight | Qt::AlignAbsolute);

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

TEST(ForeignName, HebrewIsTypedAsUnicodeLetters) {
    EntryHarness h;
    h.newFile();
    chooseMode(h, 2);
    QLineEdit* box = h.person().box(IndividualBox::ForeignName);
    box->setFocus();
    // The box keeps reading order; it shows each new letter to the left.
    // The tsadi ends the word: it takes its final form.
    QTest::keyClicks(box, "abc");
    EXPECT_EQ(box->text().toStdString(), "\u05D0\u05D1\u05E5");
    QTest::keyClicks(box, "!");
    QTest::keyClick(box, Qt::Key_Eacute, Qt::NoModifier);
    EXPECT_EQ(box->text().toStdString(), "\u05D0\u05D1\u05E5");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().toStdString(), "\u05D0\u05D1");

    box->clear();
    QTest::keyClicks(box, "12");
    EXPECT_EQ(box->text().toStdString(), "12");

    // With the base font the keys go in as typed.
    chooseMode(h, 1);
    box->clear();
    QTest::keyClicks(box, "abc");
    EXPECT_EQ(box->text().toStdString(), "abc");
}

// The phonetic keys write final letters by themselves: kaf, mem, nun, pe
// and tsadi at the end of a word, and back to the ordinary form once the
// word goes on; the box's own undo still takes back the typing.
TEST(ForeignName, FinalLettersComeAtTheEndOfEachWord) {
    EntryHarness h;
    h.newFile();
    chooseMode(h, 2);
    QLineEdit* box = h.person().box(IndividualBox::ForeignName);
    box->setFocus();
    QTest::keyClicks(box, "mlx");
    EXPECT_EQ(box->text().toStdString(), "\u05DE\u05DC\u05DA");  // final kaf
    QTest::keyClicks(box, "a");
    EXPECT_EQ(box->text().toStdString(), "\u05DE\u05DC\u05DB\u05D0");  // kaf in the middle
    QTest::keyClicks(box, " dn");
    EXPECT_EQ(box->text().toStdString(), "\u05DE\u05DC\u05DB\u05D0 \u05D3\u05DF");  // final nun
    QTest::keyClicks(box, " Mp");  // the final-mem key in the middle, pe at the end
    EXPECT_EQ(box->text().toStdString(),
              "\u05DE\u05DC\u05DB\u05D0 \u05D3\u05DF \u05DE\u05E3");
    box->undo();
    EXPECT_NE(box->text().toStdString(), "\u05DE\u05DC\u05DB\u05D0 \u05D3\u05DF \u05DE\u05E3");
}

TEST(ForeignName, LatinKeysAndAHebrewLayoutStoreTheSameName) {
    EntryHarness h;
    h.newFile();
    chooseMode(h, 2);
    QLineEdit* box = h.person().box(IndividualBox::ForeignName);
    box->setFocus();
    QTest::keyClicks(box, "zab");
    h.typeName("William", "SMITH", true);
    h.person().okButton()->click();

    box->setFocus();
    typeFromHebrewLayout(box, kZeev);
    h.typeName("Wolf", "SMITH", true);
    h.person().okButton()->click();

    EXPECT_EQ(h.db().person(1).foreignname, "\u05D6\u05D0\u05D1");
    EXPECT_EQ(h.db().person(2).foreignname, "\u05D6\u05D0\u05D1");
}

TEST(ForeignName, PastedTextKeepsOnlyItsHebrew) {
    EntryHarness h;
    h.newFile();
    chooseMode(h, 2);
    QLineEdit* box = h.person().box(IndividualBox::ForeignName);
    box->setFocus();
    QApplication::clipboard()->setText(kZeev);
    box->paste();
    EXPECT_EQ(box->text(), kZeev);
    QApplication::clipboard()->setText(QString::fromUtf8(" ben-David \u05D3\u05D5\u05D3 1880!"));
    box->paste();
    EXPECT_EQ(box->text(), kZeev + QString::fromUtf8("  \u05D3\u05D5\u05D3 1880"));
}

TEST(ForeignName, NameKeptAsTypedSurvivesTheForm) {
    EntryHarness h;
    h.newFile();
    chooseMode(h, 2);
    // A name that an older file held in codes that could not be read.
    h.type(IndividualBox::ForeignName, "Ze'ev");
    h.typeName("William", "SMITH", true);
    h.person().okButton()->click();
    h.showPerson(1);
    QLineEdit* box = h.person().box(IndividualBox::ForeignName);
    EXPECT_EQ(box->text().toStdString(), "Ze'ev");
    box->setFocus();
    box->setCursorPosition(0);
    typeFromHebrewLayout(box, kZeev);
    EXPECT_EQ(box->text(), kZeev + QStringLiteral("Ze'ev"));
}
