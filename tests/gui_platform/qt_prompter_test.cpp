// The Qt prompter: message boxes and their answers, the input box, the file
// dialogs, the custom dialogs, the busy pointer and the window's hooks.
#include <gtest/gtest.h>

#include <QFile>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "modal_helper.h"
#include "platform/choice_dialog.h"
#include "platform/date_check_dialog.h"
#include "platform/header_form.h"
#include "platform/qt_prompter.h"

namespace gorvane {
namespace {

using test::onModal;

// What a test reads off a shown message box. The defaults stay in place when the widget is not a
// QMessageBox or has no default button.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// For any widget that is not a message box, look gives empty fields, so a wrong dialog fails the
// expectations instead of crashing.
SeenBox look(QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (!box) return {};
    return {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
            box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton};
}

// One row of the table: the prompter's buttons and icon, the Qt buttons and icon they should
// become, the button to press, and the answer expected back.
struct MessageCase {
    MessageButtons buttons;
    MessageIcon icon;
    QMessageBox::StandardButtons qtButtons;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButton press;
    MessageAnswer expected;
};

// The table maps Exclamation to Qt's Warning icon and None to NoIcon, and each pressed button must
// come back as the matching MessageAnswer.
TEST(QtPrompter, MessageShowsTheButtonsAndIconAskedForAndMapsTheAnswer) {
    const std::vector<MessageCase> cases = {
        {MessageButtons::Ok, MessageIcon::Information, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageIcon::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question,
         QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, MessageIcon::Exclamation, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
         QMessageBox::No, MessageAnswer::No},
        {MessageButtons::YesNo, MessageIcon::Exclamation, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
         QMessageBox::Yes, MessageAnswer::Yes},
        {MessageButtons::YesNoCancel, MessageIcon::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question, QMessageBox::Cancel,
         MessageAnswer::Cancel},
        {MessageButtons::RetryCancel, MessageIcon::Critical, QMessageBox::Retry | QMessageBox::Cancel,
         QMessageBox::Critical, QMessageBox::Retry, MessageAnswer::Retry},
        {MessageButtons::AbortRetryIgnore, MessageIcon::None,
         QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::NoIcon, QMessageBox::Ignore,
         MessageAnswer::Ignore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        // A fresh prompter per case, so no state is carried over from the previous box.
        QtPrompter prompter;
        SeenBox seen;
        onModal([&](QWidget* box) {
            seen = look(box);
            // The pressed button must be one of the case's buttons, since boxButton gives nullptr
            // when the box lacks it.
            test::boxButton(box, c.press)->click();
        });
        EXPECT_EQ(prompter.message("Data has been changed; Save now? ", "SAVE NOW (or lose your changes)!!!", c.icon,
                                   c.buttons),
                  c.expected);
        // message takes the text first and the caption second; the caption becomes the window
        // title.
        EXPECT_EQ(seen.title, "SAVE NOW (or lose your changes)!!!");
        EXPECT_EQ(seen.text, "Data has been changed; Save now? ");
        EXPECT_EQ(seen.buttons, c.qtButtons);
        EXPECT_EQ(seen.icon, c.qtIcon);
    }
}

TEST(QtPrompter, TheFirstButtonIsTheDefaultUnlessAnotherIsNamed) {
    QtPrompter prompter;
    SeenBox first, named;
    onModal([&](QWidget* box) {
        first = look(box);
        // Return presses the box's default button, so the answer shows which button was the
        // default.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(prompter.message("q", "t", MessageIcon::Question, MessageButtons::YesNo), MessageAnswer::Yes);
    EXPECT_EQ(first.defaultButton, QMessageBox::Yes);

    onModal([&](QWidget* box) {
        named = look(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    // messageWithDefault names No as the default, so Return now answers No instead of the first
    // button.
    EXPECT_EQ(prompter.messageWithDefault("Are you sure you want to quit??", "Last chance", MessageIcon::Question,
                                          MessageButtons::YesNo, MessageAnswer::No),
              MessageAnswer::No);
    EXPECT_EQ(named.defaultButton, QMessageBox::No);
}

TEST(QtPrompter, EscapeDismissesOnlyBoxesWithOkOrCancel) {
    QtPrompter prompter;
    // Escape answers Ok on a box with only Ok, and Cancel whenever Cancel is present.
    onModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(prompter.message("t", "c", MessageIcon::Information, MessageButtons::Ok), MessageAnswer::Ok);
    onModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(prompter.message("t", "c", MessageIcon::Question, MessageButtons::OkCancel), MessageAnswer::Cancel);
    onModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(prompter.message("t", "c", MessageIcon::Question, MessageButtons::YesNoCancel), MessageAnswer::Cancel);

    // A Yes/No question must be answered: Escape and the close request leave it up.
    bool stillOpen = false;
    onModal([&](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        // The close request goes through the QWindow, the same path as the title bar's close
        // button.
        box->windowHandle()->close();
        // Visibility is read before Yes is clicked, because the call must still be able to return
        // afterwards.
        stillOpen = box->isVisible();
        test::boxButton(box, QMessageBox::Yes)->click();
    });
    EXPECT_EQ(prompter.message("Data has been changed; Save now? ", "c", MessageIcon::Exclamation, MessageButtons::YesNo),
              MessageAnswer::Yes);
    EXPECT_TRUE(stillOpen);
}

TEST(QtPrompter, MessageTextIsPlainAndItsLineEndsAreShownAsLines) {
    QtPrompter prompter;
    SeenBox seen;
    QMessageBox* seenBox = nullptr;
    Qt::TextFormat format = Qt::AutoText;
    onModal([&](QWidget* box) {
        seen = look(box);
        seenBox = qobject_cast<QMessageBox*>(box);
        format = seenBox->textFormat();
        test::boxButton(box, QMessageBox::Ok)->click();
    });
    // The markup must show as literal text. Each "\r\n" becomes "\n" and a lone "\n" stays, so
    // "\r\n\n" still leaves a blank line.
    prompter.message("<b>one</b>\r\ntwo\r\n\nthree", "c", MessageIcon::None, MessageButtons::Ok);
    EXPECT_EQ(seen.text, "<b>one</b>\ntwo\n\nthree");
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(QtPrompter, InputBoxGivesTheTextOrNothingWhenCancelled) {
    QtPrompter prompter;
    QString title, label, preset;
    onModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QInputDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        label = dialog->labelText();
        preset = dialog->textValue();
        dialog->setTextValue(QStringLiteral("Brontë"));
        dialog->accept();
    });
    // input(label, title, preset) gives back the accepted text, including non-ASCII letters.
    EXPECT_EQ(prompter.input("Name please", "Input", "Bronte"), std::optional<std::string>("Brontë"));
    EXPECT_EQ(title, "Input");
    EXPECT_EQ(label, "Name please");
    EXPECT_EQ(preset, "Bronte");

    onModal([](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); });
    // Rejecting gives nullopt, which is distinct from accepting an empty text.
    EXPECT_EQ(prompter.input("Name please", "Input", ""), std::nullopt);
}

TEST(QtPrompter, InputBoxIsWideEnoughForItsProposedText) {
    // The tree's proposed title shows whole, not scrolled to its end.
    QtPrompter prompter;
    const QString title = QStringLiteral("Family Tree for Thomas Edward ASHDOWN");
    int needed = 0;
    int shown = 0;
    onModal([&](QWidget* widget) {
        auto* edit = widget->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // needed is the title's width in pixels in the edit's own font, and shown is the width of
        // the edit's contents area. The dialog must be wide enough that shown is at least needed.
        needed = edit->fontMetrics().horizontalAdvance(title);
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        shown = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width();
        static_cast<QDialog*>(widget)->reject();
    });
    prompter.input("Enter title for tree", "Tree Title", title.toStdString());
    EXPECT_GT(needed, 0);
    EXPECT_GE(shown, needed);
}

TEST(QtPrompter, OpenDialogUsesCaptionFilterAndStartingFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("family.ged"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is written so that the selected path names a real file in the starting folder.
        file.write("0 HEAD\r\n0 TRLR\r\n");
    }
    QtPrompter prompter;
    QString title, directory;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    onModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        mode = dialog->acceptMode();
        directory = dialog->directory().absolutePath();
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    // The request is caption, filter and starting folder. A ";;" filter is split into separate
    // name filters, and the dialog must open in open mode in that folder.
    const auto chosen = prompter.openFileName({"Open Gedcom file", "Gedcom files (*.ged *.paf);;All files (*)",
                                               folder.path().toStdString()});
    EXPECT_EQ(chosen, std::optional<std::string>(path.toStdString()));
    EXPECT_EQ(title, "Open Gedcom file");
    EXPECT_EQ(filters, QStringList({"Gedcom files (*.ged *.paf)", "All files (*)"}));
    EXPECT_EQ(mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());

    onModal([](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); });
    // An empty starting folder is accepted, and a rejected dialog gives nullopt.
    EXPECT_EQ(prompter.openFileName({"Open Gedcom file", "Gedcom files (*.ged)", ""}), std::nullopt);
}

TEST(QtPrompter, FileDialogFiltersMayAlsoComeAsDescriptionAndPatternPairs) {
    // A description and its patterns, separated by "|", become "description (patterns)". A ";"
    // between patterns becomes a space, a trailing "|" adds nothing, and a filter already in Qt's
    // form passes through unchanged.
    const std::vector<std::pair<std::string, QStringList>> cases = {
        {"Gedcom files|*.ged|", {"Gedcom files (*.ged)"}},
        {"Gedcom files|*.ged;*.paf|Backups|*.bkg|All files|*.*",
         {"Gedcom files (*.ged *.paf)", "Backups (*.bkg)", "All files (*.*)"}},
        {"Text files (*.txt);;All files (*)", {"Text files (*.txt)", "All files (*)"}},
    };
    for (const auto& [filter, expected] : cases) {
        SCOPED_TRACE(filter);
        QtPrompter prompter;
        QStringList filters;
        onModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            dialog->reject();
        });
        // Here the third field is a file name, and the rejected dialog gives nullopt.
        EXPECT_EQ(prompter.saveFileName({"Save", filter, "untitled.ged"}), std::nullopt);
        EXPECT_EQ(filters, expected);
    }
}

TEST(QtPrompter, SaveDialogProposesTheNameAndLeavesTheOverwriteQuestionToTheCaller) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("family.ged"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0 HEAD\r\n");
    }
    QtPrompter prompter;
    bool confirmsOverwrite = true;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList proposed;
    onModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        // DontConfirmOverwrite must be set, so the dialog itself asks nothing when family.ged
        // already exists; the caller asks instead.
        confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        mode = dialog->acceptMode();
        proposed = dialog->selectedFiles();
        static_cast<QDialog*>(dialog)->accept();
    });
    const auto chosen = prompter.saveFileName({"Save Gedcom file", "Gedcom files (*.ged)", existing.toStdString()});
    EXPECT_EQ(chosen, std::optional<std::string>(existing.toStdString()));
    EXPECT_FALSE(confirmsOverwrite);
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    // The third field is the proposed path, and the dialog must preselect exactly it.
    EXPECT_EQ(proposed, QStringList({existing}));
}

// A folder path typed in the file name box: the dialog goes into the folder,
// the list of completions closes so that "Files of type" shows again, and
// the box is empty for the file's name.
TEST(QtPrompter, TypingAFolderPathLeavesFilesOfTypeInView) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString inner = folder.filePath(QStringLiteral("family"));
    ASSERT_TRUE(QDir().mkpath(inner));
    // Two files in the inner folder give the completer entries to list.
    for (const char* name : {"a.ged", "b.ged"}) {
        QFile file(inner + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtPrompter prompter;
    bool popupShownWhileTyping = false;
    bool popupShownAfter = true;
    QString filterShown, nameLeft, directory;
    onModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->clear();
        // Typing a path that ends in "/" is what brings up the completion list.
        QTest::keyClicks(name, inner + QLatin1Char('/'));
        QTest::qWait(200);  // the folder's entries come from a thread
        popupShownWhileTyping = name->completer() && name->completer()->popup()->isVisible();
        // Return takes the dialog into the typed folder (on the offscreen
        // platform the list of completions keeps the key; go there as the
        // dialog does).
        dialog->setDirectory(inner);
        QTest::qWait(200);
        // After the dialog moves into the folder, the list must close so that the "Files of type"
        // combo is visible again.
        popupShownAfter = name->completer() && name->completer()->popup()->isVisible();
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) filterShown = types->currentText();
        nameLeft = name->text();
        directory = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_EQ(prompter.saveFileName({"Save Gedcom file", "Gedcom files (*.ged)", folder.path().toStdString()}),
              std::nullopt);
    // The skip only comes after the call has returned with the dialog rejected. Without a
    // completion popup there is nothing to check.
    if (!popupShownWhileTyping) GTEST_SKIP() << "this platform shows no completions";
    EXPECT_EQ(directory, QDir(inner).absolutePath());
    EXPECT_FALSE(popupShownAfter);
    EXPECT_EQ(filterShown, "Gedcom files (*.ged)");
    EXPECT_EQ(nameLeft, "");
}

TEST(QtPrompter, BusyPointerIsAStateNotACounter) {
    QtPrompter prompter;
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    // Two busy(true) calls are undone by one busy(false), and a further busy(false) leaves no
    // cursor, so no count builds up.
    prompter.busy(true);
    prompter.busy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    prompter.busy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    prompter.busy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// While a box is up, the busy cursor is removed; when the box closes it is put back. When the
// prompter is not busy, nothing is left set afterwards.
TEST(QtPrompter, DialogsShowTheNormalPointerAndPutTheBusyOneBack) {
    QtPrompter prompter;
    prompter.busy(true);
    bool normalWhileOpen = false;
    onModal([&](QWidget* box) {
        normalWhileOpen = QApplication::overrideCursor() == nullptr;
        test::boxButton(box, QMessageBox::Ok)->click();
    });
    prompter.message("t", "c", MessageIcon::Information, MessageButtons::Ok);
    EXPECT_TRUE(normalWhileOpen);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    prompter.busy(false);

    onModal([&](QWidget* box) { test::boxButton(box, QMessageBox::Ok)->click(); });
    prompter.message("t", "c", MessageIcon::Information, MessageButtons::Ok);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// After Retry or OK, the date check and the header form leave the prompter busy, even when it was
// not busy before the call; the pointer is still normal while they are open. The header form's
// Cancel leaves it not busy.
TEST(QtPrompter, DateCheckAndHeaderFormLeaveTheBusyPointerOn) {
    QtPrompter prompter;
    bool normalWhileOpen = false;
    QString message;
    onModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<DateCheckDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        normalWhileOpen = QApplication::overrideCursor() == nullptr;
        message = dialog->messageLabel()->text();
        dialog->textBox()->setPlainText(QStringLiteral("ABT 1850"));
        dialog->retryButton()->click();
    });
    // The message's "\r\n" pairs are turned into "\n" just as in message().
    const DateCheckResult result = prompter.dateCheck("Marriage date \r\n\n1850ish\r\n\n not recognisable!!", "1850ish");
    EXPECT_EQ(result.answer, DateCheckAnswer::Retry);
    EXPECT_EQ(result.text, "ABT 1850");
    EXPECT_EQ(message, "Marriage date \n\n1850ish\n\n not recognisable!!");
    EXPECT_TRUE(normalWhileOpen);
    EXPECT_TRUE(prompter.isBusy());
    prompter.busy(false);

    // Only the name's place in this initializer is checked; the address is then edited in the
    // form.
    HeaderFields fields{"A", "B", "C"};
    onModal([&](QWidget* widget) {
        auto* form = qobject_cast<HeaderForm*>(widget);
        ASSERT_NE(form, nullptr);
        form->addressBox()->setText(QStringLiteral("2 Low Rd"));
        form->okButton()->click();
    });
    EXPECT_TRUE(prompter.headerForm(fields));
    EXPECT_EQ(fields.address, "2 Low Rd");
    EXPECT_EQ(fields.name, "A");
    EXPECT_TRUE(prompter.isBusy());
    prompter.busy(false);

    // Its Cancel answers false, keeps the fields and leaves the pointer normal.
    onModal([&](QWidget* widget) {
        auto* form = qobject_cast<HeaderForm*>(widget);
        ASSERT_NE(form, nullptr);
        form->addressBox()->setText(QStringLiteral("3 Mid Rd"));
        form->cancelButton()->click();
    });
    // Cancel answers false, and the address keeps "2 Low Rd" even though "3 Mid Rd" was typed
    // before cancelling.
    EXPECT_FALSE(prompter.headerForm(fields));
    EXPECT_EQ(fields.address, "2 Low Rd");
    EXPECT_FALSE(prompter.isBusy());
}

TEST(QtPrompter, ChoiceOpensTheOptionDialogAndGivesTheChosenIndex) {
    QtPrompter prompter;
    ChoiceRequest request;
    request.caption = "Large File";
    request.texts = {"Note - Selecting 'A to E' also displays all individuals with unknown surnames"};
    request.choices = {"A to E", "F to Q", "R to Z"};
    // initial preselects the second option; the action then checks the third.
    request.initial = 1;
    QString caption;
    onModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<ChoiceDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        dialog->optionButtons()[2]->setChecked(true);
        dialog->okButton()->click();
    });
    // The result is the zero-based index of the checked option, so the third option gives 2.
    EXPECT_EQ(prompter.choice(request), 2);
    EXPECT_EQ(caption, "Large File");
}

TEST(QtPrompter, PromptLineGoesToTheWindowsHook) {
    QtPrompter prompter;
    QStringList lines;
    // A prompt given before a hook is set is dropped without failing and does not appear in the
    // list afterwards.
    prompter.prompt("before any hook is set");
    prompter.hooks.prompt = [&](const QString& line) { lines << line; };
    prompter.prompt("Click on an individual or ... select from the menu or toolbar");
    prompter.prompt("Loading … 50%");
    // Each line reaches the hook unchanged as a QString, including the non-ASCII ellipsis.
    EXPECT_EQ(lines, QStringList({"Click on an individual or ... select from the menu or toolbar", "Loading … 50%"}));
}

TEST(QtPrompter, AShortOperationNeverShowsTheProgressBar) {
    QtPrompter prompter;
    int shows = 0, hides = 0;
    prompter.hooks.showProgress = [&] { ++shows; };
    prompter.hooks.hideProgress = [&] { ++hides; };
    prompter.progress(0, 100);
    prompter.progress(100, 100);
    // The three calls run back to back, and progress(0, 0) ends the operation before a bar is due,
    // so neither hook runs.
    prompter.progress(0, 0);
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(hides, 0);
}

}  // namespace
}  // namespace gorvane

namespace gorvane {
namespace {

// A box asked for while one of the parent's own windows (a form) is the
// active window stands over that window, so that the focus goes back to the
// form afterwards; otherwise it stands over the parent.
TEST(QtPrompter, ABoxAskedFromAFormStandsOverTheForm) {
    // main is the prompter's parent. form is a Dialog-type window owned by main, and stranger
    // belongs to no one.
    QWidget main;
    main.show();
    QWidget form(&main, Qt::Dialog);
    form.show();
    form.activateWindow();
    // Waiting until the form is active makes sure the prompter sees it as the active window when
    // the box is asked for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QtPrompter prompter(&main);
    QWidget* over = nullptr;
    test::onModal([&](QWidget* box) {
        // The box's parent widget is the window it stands over.
        over = box->parentWidget();
        test::boxButton(box, QMessageBox::Ok)->click();
    });
    // Called without buttons; the action clicks Ok, so the box must have an Ok button.
    prompter.message("A help topic", "Help", MessageIcon::Information);
    EXPECT_EQ(over, &form);

    QWidget stranger;  // a window that is not the parent's
    stranger.show();
    stranger.activateWindow();
    // The same wait for the window that is not the parent's, after which the box falls back to
    // standing over main.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stranger));
    test::onModal([&](QWidget* box) {
        over = box->parentWidget();
        test::boxButton(box, QMessageBox::Ok)->click();
    });
    prompter.message("A help topic", "Help", MessageIcon::Information);
    EXPECT_EQ(over, &main);
}

}  // namespace
}  // namespace gorvane
