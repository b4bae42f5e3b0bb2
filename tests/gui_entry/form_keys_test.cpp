// Keys on the data-entry forms, pressed as a user presses them: each form's
// own keys act while it has the focus and the main window's while the main
// window has it, none of them is ambiguous, and Return in a one-line box
// presses "O.K." as in any dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "entry_harness.h"
#include "mainwindow/column_list.h"
#include "platform/help_texts.h"

namespace gorvane::test {
namespace {

// Collects Qt's warnings while it lives ("Ambiguous shortcut overload" among them).
class QtWarnings {
public:
    QtWarnings() {
        active_ = this;
        previous_ = qInstallMessageHandler(&QtWarnings::handle);
    }
    ~QtWarnings() {
        qInstallMessageHandler(previous_);
        active_ = nullptr;
    }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    std::vector<std::string> texts;

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (active_) active_->texts.push_back(text.toStdString());
    }
    static inline QtWarnings* active_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

class KeysHarness : public EntryHarness {
public:
    KeysHarness() {
        // The main window's Ctrl+P, as the settings commands give it.
        window->addMenuItem(MenuPlace::PageSetup, QStringLiteral("&Page Setup ..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                            [this] { ++pageSetups; });
        EXPECT_TRUE(openNamedFile(*window, dataPath("charts/three-generations.ged")));
    }

    // The window comes to the front with the focus in one of its boxes, as
    // when the user clicks into it.
    void activate(QWidget& widget, QWidget* box) {
        widget.activateWindow();
        widget.raise();
        ASSERT_TRUE(QTest::qWaitFor([&widget] {
            QApplication::processEvents();
            return QApplication::activeWindow() == &widget;
        }));
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
    }
    void activatePerson() { activate(person(), person().box(IndividualBox::Forenames)); }
    void activateFamily() { activate(family(), family().placeBox()); }
    void activateWindow() { activate(*window, window->lists().list(NameSource::AlphaList)); }

    // A key pressed where the focus is, as the keyboard delivers it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    std::string lastCaption() const { return prompter.messages.empty() ? std::string() : prompter.messages.back().caption; }

    int pageSetups = 0;
};

constexpr int kAnn = 3;  // the child of family 1 in three-generations.ged

TEST(FormKeys, TheIndividualFormsKeysActWhileItHasTheFocus) {
    KeysHarness h;
    QtWarnings warnings;
    h.showPerson(kAnn);
    h.activatePerson();

    // F3: the form's own help topic, not the main window's.
    h.press(Qt::Key_F3);
    EXPECT_EQ(h.lastCaption(), helpTitle(HelpTopic::IndividualKeys).toStdString());

    // Ctrl+P: Show Parents, not Page Setup.
    h.press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(h.pageSetups, 0);
    EXPECT_TRUE(h.family().isVisible());
    EXPECT_EQ(h.family().shownFamily(), 1);

    // Escape on the family form closes it; on the individual form, that one.
    h.activateFamily();
    h.press(Qt::Key_Escape);
    EXPECT_FALSE(h.family().isVisible());
    h.showPerson(kAnn);
    h.activatePerson();
    h.press(Qt::Key_Escape);
    EXPECT_FALSE(h.person().isVisible());

    for (const std::string& text : warnings.texts) EXPECT_EQ(text.find("Ambiguous shortcut"), std::string::npos) << text;
}

// A text box keeps the standard editing keys: Ctrl+A in the place box
// selects its text. The form's "Add Child" / "Add Marriage" is Ctrl+A away
// from a text box, and Alt+A anywhere.
TEST(FormKeys, ATextBoxKeepsTheEditingKeys) {
    KeysHarness h;
    h.family().showFamily(1);
    h.activateFamily();
    h.family().placeBox()->setText(QStringLiteral("Boston"));
    h.family().placeBox()->setFocus();
    h.press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(h.selection().isVisible());
    EXPECT_TRUE(h.family().placeBox()->hasSelectedText());
    h.press(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(h.selection().isVisible());
    EXPECT_EQ(h.selection().windowTitle().toStdString(), "Select New Child");
    h.selection().cancelButton()->click();
    h.family().cancelButton()->click();

    h.showPerson(7);  // Lone Wolf, with no marriage
    h.activatePerson();
    h.person().okButton()->setFocus();
    h.press(Qt::Key_A, Qt::ControlModifier);  // the focus is on no text box here
    EXPECT_TRUE(h.selection().isVisible());
    EXPECT_EQ(h.selection().windowTitle().toStdString(), "Select New Spouse");
}

TEST(FormKeys, AltHOpensTheFormsOwnHelpMenu) {
    KeysHarness h;
    h.showPerson(kAnn);
    h.activatePerson();
    h.press(Qt::Key_H, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), kHelpMenuCaption);
    ASSERT_NE(menu->parentWidget(), nullptr);
    EXPECT_EQ(menu->parentWidget()->window(), &h.person());  // the form's menu bar, not the main window's
    menu->close();
}

TEST(FormKeys, TheMainWindowsKeysActWhileItHasTheFocus) {
    KeysHarness h;
    QtWarnings warnings;
    h.showPerson(kAnn);
    h.activateWindow();
    h.press(Qt::Key_F3);
    EXPECT_EQ(h.lastCaption(), helpTitle(HelpTopic::Lists).toStdString());
    h.press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(h.pageSetups, 1);
    EXPECT_TRUE(h.person().isVisible());  // the form's keys are not the window's
    for (const std::string& text : warnings.texts) EXPECT_EQ(text.find("Ambiguous shortcut"), std::string::npos) << text;
}

TEST(FormKeys, ReturnInAOneLineBoxPressesOk) {
    KeysHarness h;
    h.showPerson(kAnn);
    h.activatePerson();

    // In the note box Return starts a new line and stores nothing.
    h.person().hiddenNoteBox()->setFocus();
    QTest::keyClicks(h.person().hiddenNoteBox(), QStringLiteral("one"));
    QTest::keyClick(h.person().hiddenNoteBox(), Qt::Key_Return);
    EXPECT_TRUE(h.person().isVisible());
    EXPECT_EQ(std::string(h.db().person(kAnn).hiddennote), "");

    // In a one-line box it presses O.K.: the person is stored, the form closes.
    QLineEdit* birth = h.person().box(IndividualBox::BirthDate);
    birth->setFocus();
    birth->selectAll();
    QTest::keyClicks(birth, QStringLiteral("4 Jul 1880"));
    QTest::keyClick(birth, Qt::Key_Return);
    EXPECT_EQ(std::string(h.db().person(kAnn).birthdate), "4 Jul 1880");
    EXPECT_FALSE(h.person().isVisible());

    // The family form's date box, likewise (the keypad's Enter too).
    h.family().showFamily(1);
    h.activateFamily();
    QLineEdit* date = h.family().marriageDateBox();
    date->setFocus();
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("1 May 1875"));
    QTest::keyClick(date, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(std::string(h.db().family(1).marriagedate), "1 May 1875");
    EXPECT_FALSE(h.family().isVisible());
}

}  // namespace
}  // namespace gorvane::test
