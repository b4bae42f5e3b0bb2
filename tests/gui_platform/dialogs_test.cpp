// The date-check dialog, the header form and the option-button dialog:
// their texts, captions, default buttons and what Escape does.
#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "modal_helper.h"
#include "platform/choice_dialog.h"
#include "platform/date_check_dialog.h"
#include "platform/header_form.h"
#include "platform/help_texts.h"

namespace gorvane {
namespace {

using test::onModal;

// The message uses \r\n pairs, which the dialog must show as plain \n.
const char* kBirthMessage = "Birth date \r\n\n31 Febtober 1900\r\n\n for John /SMITH/ not recognisable!!";

TEST(DateCheckDialog, ShowsItsTextsAndButtons) {
    DateCheckDialog dialog;
    dialog.setMessage(QString::fromUtf8(kBirthMessage));
    dialog.setProposedText(QStringLiteral("31 Febtober 1900"));
    EXPECT_EQ(dialog.windowTitle(), "Date Format Checking Routine");
    EXPECT_EQ(dialog.messageLabel()->text(), "Birth date \n\n31 Febtober 1900\n\n for John /SMITH/ not recognisable!!");
    EXPECT_EQ(dialog.retryLabel()->text(), "Text for retry, acceptance, or transfer ...");
    EXPECT_EQ(dialog.textBox()->toPlainText(), "31 Febtober 1900");
    EXPECT_EQ(dialog.retryButton()->text(), "Try new text");
    EXPECT_EQ(dialog.acceptButton()->text(), "Accept anyway");
    EXPECT_EQ(dialog.transferButton()->text(), "Transfer to Notes");
    EXPECT_TRUE(dialog.retryButton()->isDefault());
    // The dialog has no title-bar close button; only its three buttons end it.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

// One way of closing the dialog, paired with the answer it must produce.
struct DateCheckCase {
    const char* name;
    std::function<void(DateCheckDialog&)> act;
    DateCheckAnswer expected;
};

// Each case opens a fresh dialog through ask(), replaces the text inside the modal callback and
// then closes it one way. Escape in the box must count as Accept and Return as Retry. The result
// must carry the edited text, not the proposed one.
TEST(DateCheckDialog, EachWayOfClosingGivesItsAnswerAndTheEditedText) {
    const std::vector<DateCheckCase> cases = {
        {"Try new text", [](DateCheckDialog& d) { d.retryButton()->click(); }, DateCheckAnswer::Retry},
        {"Accept anyway", [](DateCheckDialog& d) { d.acceptButton()->click(); }, DateCheckAnswer::Accept},
        {"Transfer to Notes", [](DateCheckDialog& d) { d.transferButton()->click(); }, DateCheckAnswer::Transfer},
        {"Escape in the text box", [](DateCheckDialog& d) { QTest::keyClick(d.textBox(), Qt::Key_Escape); },
         DateCheckAnswer::Accept},
        {"Enter in the text box", [](DateCheckDialog& d) { QTest::keyClick(d.textBox(), Qt::Key_Return); },
         DateCheckAnswer::Retry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DateCheckDialog dialog;
        bool focusInBox = false;
        // The callback runs while ask() below is blocking, so it is registered before the call and
        // must end the dialog itself.
        onModal([&](QWidget*) {
            focusInBox = dialog.focusWidget() == dialog.textBox();
            dialog.textBox()->setPlainText(QStringLiteral("28 Feb 1900"));
            c.act(dialog);
        });
        const DateCheckResult result = dialog.ask(QString::fromUtf8(kBirthMessage), QStringLiteral("31 Febtober 1900"));
        EXPECT_EQ(result.answer, c.expected);
        EXPECT_EQ(result.text, "28 Feb 1900");
        EXPECT_TRUE(focusInBox);
        EXPECT_FALSE(dialog.isVisible());
    }
}

// A close request from the window system must leave the dialog visible; the Transfer click then
// ends it with its own answer.
TEST(DateCheckDialog, RefusesTheWindowSystemsCloseRequest) {
    DateCheckDialog dialog;
    bool stillOpen = false;
    onModal([&](QWidget*) {
        dialog.windowHandle()->close();  // as the title bar's close button would
        stillOpen = dialog.isVisible();
        dialog.transferButton()->click();
    });
    EXPECT_EQ(dialog.ask(QStringLiteral("m"), QStringLiteral("x")).answer, DateCheckAnswer::Transfer);
    EXPECT_TRUE(stillOpen);
}

// The menu bar holds a single Help menu with a single item bound to F1. Pressing F1 in the text
// box must show the date-format help.
TEST(DateCheckDialog, HelpMenuShowsTheDateHelpOnF1) {
    DateCheckDialog dialog;
    ASSERT_EQ(dialog.menuBar()->actions().size(), 1);
    QMenu* help = dialog.menuBar()->actions().front()->menu();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->title(), "&Help");
    ASSERT_EQ(help->actions().size(), 1);
    EXPECT_EQ(help->actions().front()->text(), "&Date Format Checking");
    EXPECT_EQ(help->actions().front()->shortcut(), QKeySequence(Qt::Key_F1));

    QString caption, text;
    onModal([&](QWidget* outer) {
        // The nested onModal handles the message box that F1 opens inside the outer dialog. It
        // reads the box's caption and text, then presses OK so the outer callback can go on to
        // Accept.
        onModal(
            [&](QWidget* box) {
                caption = box->windowTitle();
                text = static_cast<QMessageBox*>(box)->text();
                test::boxButton(box, QMessageBox::Ok)->click();
            },
            outer);
        // The dialog must be the active window before the key is sent, so the F1 shortcut reaches
        // it.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(dialog.textBox(), Qt::Key_F1);
        dialog.acceptButton()->click();
    });
    dialog.ask(QStringLiteral("m"), QStringLiteral("x"));
    EXPECT_EQ(caption, helpTitle(HelpTopic::DateFormatChecking));
    EXPECT_EQ(text, helpText(HelpTopic::DateFormatChecking));
}

// Returns the text of the label the form layout pairs with the field, or an empty string when
// there is none or it is not a QLabel.
QString labelFor(QFormLayout* form, QWidget* field) {
    auto* label = qobject_cast<QLabel*>(form->labelForField(field));
    return label ? label->text() : QString();
}

TEST(HeaderForm, ShowsTheOriginatorFieldsUnderTheirLabels) {
    HeaderForm form;
    form.setFields({"Ann Example", "1 High St, Anytown", "01234 567890"});
    EXPECT_EQ(form.windowTitle(), "Gedcom File Header Information");
    auto* layout = form.findChild<QFormLayout*>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(labelFor(layout, form.nameBox()), "Originator's Name");
    EXPECT_EQ(labelFor(layout, form.addressBox()), "Address");
    EXPECT_EQ(labelFor(layout, form.phoneBox()), "Telephone No.");
    EXPECT_EQ(form.nameBox()->text(), "Ann Example");
    EXPECT_EQ(form.addressBox()->text(), "1 High St, Anytown");
    EXPECT_EQ(form.phoneBox()->text(), "01234 567890");
    EXPECT_EQ(form.okButton()->text(), "O.K.");
    EXPECT_TRUE(form.okButton()->isDefault());
    EXPECT_EQ(form.cancelButton()->text(), "Cancel");
    EXPECT_FALSE(form.cancelButton()->isDefault());
    // The form must have exactly two buttons, O.K. and Cancel.
    EXPECT_EQ(form.findChildren<QPushButton*>().size(), 2);
}

// O.K. and Return keep what was typed; Cancel, Escape and the close button
// cancel the save and leave the fields as they were.
TEST(HeaderForm, OkKeepsWhatWasTypedAndCancelLeavesTheFields) {
    struct Closing {
        const char* name;
        std::function<void(HeaderForm&)> close;
        bool kept;
    };
    const std::vector<Closing> closings = {
        {"O.K.", [](HeaderForm& f) { f.okButton()->click(); }, true},
        {"Enter", [](HeaderForm& f) { QTest::keyClick(f.phoneBox(), Qt::Key_Return); }, true},
        {"Cancel", [](HeaderForm& f) { f.cancelButton()->click(); }, false},
        {"Escape", [](HeaderForm& f) { QTest::keyClick(f.phoneBox(), Qt::Key_Escape); }, false},
        {"close button", [](HeaderForm& f) { f.close(); }, false},
    };
    // Each way of closing starts from fresh Old values. edit() returns true and writes back the
    // name and phone only for O.K. and Enter. The address was never touched, so it stays Old
    // Address every time.
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.name);
        HeaderForm form;
        HeaderFields fields{"Old Name", "Old Address", "Old Phone"};
        onModal([&](QWidget*) {
            // A non-ASCII name checks that the text reaches the std::string field intact.
            form.nameBox()->setText(QStringLiteral("Zoë Example"));
            form.phoneBox()->clear();
            // Types the phone key by key, so it goes through the line edit as user input would.
            QTest::keyClicks(form.phoneBox(), QStringLiteral("555 123"));
            closing.close(form);
        });
        EXPECT_EQ(form.edit(fields), closing.kept);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(fields.name, closing.kept ? "Zoë Example" : "Old Name");
        EXPECT_EQ(fields.address, "Old Address");
        EXPECT_EQ(fields.phone, closing.kept ? "555 123" : "Old Phone");
    }
}

// After a newline is pasted into the address box, the address read back through fields() must
// contain no '\n'.
TEST(HeaderForm, APastedLineBreakCannotSplitAHeaderLine) {
    HeaderForm form;
    form.addressBox()->setText(QStringLiteral("1 High St\nAnytown"));
    EXPECT_EQ(form.fields().address.find('\n'), std::string::npos);
}

// Builds a request with seven choices, their enabled flags and an initial index. Tests below pass
// an empty enabled list and can still focus option 2 and choose option 5.
ChoiceRequest veryLargeById(int initial, std::vector<bool> enabled) {
    ChoiceRequest request;
    request.caption = "Very Large File";
    request.texts = {"Your file is far too big to display all at once - select which part of the file you would "
                     "like to see (by id number)",
                     "To change the selection later, choose 'list id numbers .. in id number order' from the "
                     "Actions menu "};
    request.choices = {"1 - 2000", "2001 to 4000", "4001 to 6000", "6001 to 8000", "8001 to 10000", "10001 to 12000",
                       "over 12000"};
    request.enabled = std::move(enabled);
    request.initial = initial;
    return request;
}

// Enabled flags map to the options by index: the first three are usable and the rest are greyed.
// Initial index 0 is the checked option.
TEST(ChoiceDialog, ShowsCaptionTextsAndOptionsWithTheirEnabledState) {
    ChoiceDialog dialog(veryLargeById(0, {true, true, true, false, false, false, false}));
    EXPECT_EQ(dialog.windowTitle(), "Very Large File");
    ASSERT_EQ(dialog.textLabels().size(), 2u);
    // Rebuilds the request only to reach the expected second text.
    EXPECT_EQ(dialog.textLabels()[1]->text().toStdString(), veryLargeById(0, {}).texts[1]);
    ASSERT_EQ(dialog.optionButtons().size(), 7u);
    EXPECT_EQ(dialog.optionButtons()[6]->text(), "over 12000");
    EXPECT_TRUE(dialog.optionButtons()[2]->isEnabled());
    EXPECT_FALSE(dialog.optionButtons()[3]->isEnabled());
    EXPECT_TRUE(dialog.optionButtons()[0]->isChecked());
    EXPECT_EQ(dialog.okButton()->text(), "O.K.");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

// The initial option must hold focus when the dialog opens, and Escape must leave it open; O.K.
// then returns that index, 2.
TEST(ChoiceDialog, InitialChoiceHasFocusAndEscapeDoesNotCloseIt) {
    ChoiceDialog dialog(veryLargeById(2, {}));
    bool focusOnInitial = false, openAfterEscape = false;
    onModal([&](QWidget*) {
        focusOnInitial = dialog.focusWidget() == dialog.optionButtons()[2];
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        dialog.okButton()->click();
    });
    EXPECT_EQ(dialog.ask(), 2);
    EXPECT_TRUE(focusOnInitial);
    EXPECT_TRUE(openAfterEscape);
}

TEST(ChoiceDialog, ReturnsTheOptionTheUserChose) {
    ChoiceDialog dialog(veryLargeById(0, {}));
    onModal([&](QWidget*) {
        QRadioButton* option = dialog.optionButtons()[5];
        // Clicks 8 pixels in from the left, at mid-height, so the press lands on the radio circle
        // and not only on its label.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));  // on its circle
        QTest::keyClick(&dialog, Qt::Key_Return);  // O.K. is the default button
    });
    EXPECT_EQ(dialog.ask(), 5);
}

// Initial index 4 is disabled. Index 0 is also disabled, so the first enabled option is index 1:
// it is checked and chosen() returns 1.
TEST(ChoiceDialog, ADisabledInitialChoiceFallsBackToTheFirstEnabled) {
    ChoiceDialog dialog(veryLargeById(4, {false, true, true, false, false, false, false}));
    EXPECT_TRUE(dialog.optionButtons()[1]->isChecked());
    EXPECT_EQ(dialog.chosen(), 1);
}

}  // namespace
}  // namespace gorvane
