/*
 * Implements the Prompter interface with Qt dialogs. Each dialog method opens its dialog over
 * dialogParent() with a NormalPointer on the stack, so the busy cursor is lifted while the dialog
 * runs and restored on return. Message boxes are AnswerBoxes, which refuse Escape and the close
 * button when a question must be answered with a button. prompt and progress reach the main window
 * through hooks. Progress is filtered by ProgressGate, and both methods call repaintIfDue, so the
 * window still paints during long busy operations.
 */
#include "platform/qt_prompter.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QFileSystemModel>
#include <QPointer>
#include <QTimer>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/choice_dialog.h"
#include "platform/date_check_dialog.h"
#include "platform/display_text.h"
#include "platform/header_form.h"

namespace gorvane {

namespace {

// Exclamation maps to Qt's Warning; any other value falls through to NoIcon below.
QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return QMessageBox::NoIcon;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Critical: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The buttons in the order they stand, the first being the usual default.
std::vector<QMessageBox::StandardButton> toQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return {QMessageBox::Ok};
        case MessageButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
        case MessageButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
        case MessageButtons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case MessageButtons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
        case MessageButtons::AbortRetryIgnore: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    }
    return {QMessageBox::Ok};
}

QMessageBox::StandardButton toQtButton(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Ok: return QMessageBox::Ok;
        case MessageAnswer::Cancel: return QMessageBox::Cancel;
        case MessageAnswer::Yes: return QMessageBox::Yes;
        case MessageAnswer::No: return QMessageBox::No;
        case MessageAnswer::Retry: return QMessageBox::Retry;
        case MessageAnswer::Abort: return QMessageBox::Abort;
        case MessageAnswer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::NoButton;
}

// Takes an int because standardButton results are passed in; NoButton, which comes back when
// nothing was clicked, gives nullopt, so the caller picks the dismissing answer.
std::optional<MessageAnswer> fromQtButton(int button) {
    switch (button) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Retry: return MessageAnswer::Retry;
        case QMessageBox::Abort: return MessageAnswer::Abort;
        case QMessageBox::Ignore: return MessageAnswer::Ignore;
        default: return std::nullopt;
    }
}

// Only a box with an O.K. or a Cancel button can be dismissed with Escape or
// the close button: a Yes/No question must be answered, so that closing it
// never counts as "No" (which would drop unsaved changes).
bool canDismiss(MessageButtons buttons) {
    // YesNo and AbortRetryIgnore are the sets left out, so they get no Escape or close.
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ||
           buttons == MessageButtons::YesNoCancel || buttons == MessageButtons::RetryCancel;
}

class AnswerBox : public QMessageBox {
public:
    AnswerBox(bool dismissable, QWidget* parent) : QMessageBox(parent), dismissable_(dismissable) {
        // A title bar without the close button hint shows no close button.
        if (!dismissable_) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // QMessageBox closes itself after a click, so answered_ lets that close through
        // closeEvent.
        connect(this, &QMessageBox::buttonClicked, this, [this] { answered_ = true; });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Escape is swallowed, so QMessageBox's own escape handling never sees it.
        if (!dismissable_ && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // Closing by any other means, such as the window manager's shortcut, is refused until a
        // button was clicked.
        if (!dismissable_ && !answered_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool dismissable_;
    bool answered_ = false;
};

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Shows the normal arrow while a dialog is up and puts the busy pointer back
// afterwards if it was on.
class QtPrompter::NormalPointer {
public:
    // busy_ is read before busy(false) changes it.
    explicit NormalPointer(QtPrompter& prompter) : prompter_(prompter), wasBusy_(prompter.busy_) {
        prompter_.busy(false);
    }
    ~NormalPointer() { prompter_.busy(wasBusy_); }
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

private:
    QtPrompter& prompter_;
    bool wasBusy_;
};

QtPrompter::QtPrompter(QWidget* parent) : parent_(parent) {}

QtPrompter::~QtPrompter() { busy(false); }

// The active window is used when it is parent_ or one of parent_'s descendants; otherwise parent_.
// With no parent_ set, the active window is used, which may be null.
QWidget* QtPrompter::dialogParent() const {
    QWidget* active = QApplication::activeWindow();
    if (!parent_) return active;
    for (QWidget* w = active; w; w = w->parentWidget()) {
        if (w == parent_) return active;
    }
    return parent_;
}

MessageAnswer QtPrompter::message(std::string_view text, std::string_view caption, MessageIcon icon,
                                  MessageButtons buttons) {
    const auto qtButtons = toQtButtons(buttons);
    // The first button is the default; for YesNoCancel that is Yes. Every button toQtButtons
    // yields maps back, so the dereference has a value.
    return messageWithDefault(text, caption, icon, buttons, *fromQtButton(qtButtons.front()));
}

MessageAnswer QtPrompter::messageWithDefault(std::string_view text, std::string_view caption, MessageIcon icon,
                                             MessageButtons buttons, MessageAnswer defaultAnswer) {
    NormalPointer normal(*this);
    AnswerBox box(canDismiss(buttons), dialogParent());
    box.setWindowTitle(fromUtf8(caption));
    box.setTextFormat(Qt::PlainText);
    // Plain text, so markup-like characters in the message show as typed.
    box.setText(displayText(fromUtf8(text)));
    box.setIcon(toQtIcon(icon));
    const auto qtButtons = toQtButtons(buttons);
    for (auto button : qtButtons) box.addButton(button);
    // A default that is not among the buttons, such as No on OkCancel, finds no button and falls
    // back to the first.
    QAbstractButton* defaultButton = box.button(toQtButton(defaultAnswer));
    if (!defaultButton) defaultButton = box.button(qtButtons.front());
    box.setDefaultButton(qobject_cast<QPushButton*>(defaultButton));
    // An Ok box answers Ok to Escape, and any box with Cancel answers Cancel; YesNo and
    // AbortRetryIgnore get no escape button, matching AnswerBox's refusal.
    if (buttons == MessageButtons::Ok) box.setEscapeButton(box.button(QMessageBox::Ok));
    else if (box.button(QMessageBox::Cancel)) box.setEscapeButton(box.button(QMessageBox::Cancel));
    box.exec();
    if (auto answer = fromQtButton(box.standardButton(box.clickedButton()))) return *answer;
    // Nothing clicked (the box was closed another way): the dismissing answer.
    if (box.button(QMessageBox::Cancel)) return MessageAnswer::Cancel;
    // Reached only when nothing was clicked and there is no Cancel, so closing an Ok box still
    // answers Ok.
    return *fromQtButton(qtButtons.front());
}

namespace {

// Widens an input box's text box to show its proposed text whole (a tree's
// title, for instance), measured in the text box's own font; at most most
// of the screen's width.
void fitTextBox(QInputDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>();
    if (!edit) return;
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    const int inner = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width();
    const int outer = edit->sizeHint().width();
    // The width is the text's advance, plus the frame and padding (size hint minus contents
    // width), plus two average characters of slack. For example, text 300 px with a hint of 150
    // and contents of 140, at 7 px a character, needs 300 + 10 + 14 = 324.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + (outer - std::min(inner, outer)) +
                       edit->fontMetrics().averageCharWidth() * 2;
    const QScreen* screen = dialog.screen();
    // The width is capped at nine tenths of the screen; with no screen there is no cap.
    const int most = screen ? screen->availableGeometry().width() * 9 / 10 : needed;
    edit->setMinimumWidth(std::min(needed, most));
}

}  // namespace

std::optional<std::string> QtPrompter::input(std::string_view prompt, std::string_view caption,
                                             std::string_view defaultText) {
    NormalPointer normal(*this);
    QInputDialog dialog(dialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(fromUtf8(caption));
    dialog.setLabelText(displayText(fromUtf8(prompt)));
    dialog.setTextValue(fromUtf8(defaultText));
    fitTextBox(dialog);
    // Cancel or closing gives nullopt, while an accepted empty box gives "", so the caller can
    // tell them apart.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

namespace {

// The dialog's filters from "Gedcom files (*.ged);;All files (*)", or from
// the older "Gedcom files|*.ged|All files|*.*|" pairs.
QStringList nameFilters(const std::string& filter) {
    const QString text = QString::fromStdString(filter);
    // The ";;" form is used when ";;" appears or there is no '|'; an empty filter gives an empty
    // list, and the dialog then keeps its own filters.
    if (text.contains(QStringLiteral(";;")) || !text.contains(QLatin1Char('|')))
        return text.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    const QStringList parts = text.split(QLatin1Char('|'));
    QStringList filters;
    // The text is read as label/pattern pairs, and a trailing '|' leaves an unpaired empty part
    // that the i + 1 bound skips. For example, "Gedcom files|*.ged;*.gedcom|" gives "Gedcom files
    // (*.ged *.gedcom)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    }
    return filters;
}

// A folder path typed in the file name box takes the dialog into that folder;
// the box's list of completions would then stay open over "Files of type"
// (which looks blank behind it). The list closes, and the box is emptied for
// the file's name.
void closeCompletionsOnEnteringAFolder(QFileDialog& dialog) {
    auto* folders = dialog.findChild<QFileSystemModel*>();
    // A QPointer, because the deferred call below may run after the line edit is gone.
    QPointer<QLineEdit> name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!folders || !name) return;
    QObject::connect(folders, &QFileSystemModel::rootPathChanged, &dialog, [name](const QString& folder) {
        // After the dialog has finished with the key that took it there.
        QTimer::singleShot(0, name, [name, folder] {
            if (!name) return;
            const QFileInfo typed(name->text());
            // Acts only when the typed text names the folder just entered; paths are compared
            // canonically, so "docs/" and "docs" match.
            if (name->text().isEmpty() || !typed.isDir() ||
                typed.canonicalFilePath() != QFileInfo(folder).canonicalFilePath()) {
                return;
            }
            if (QCompleter* completer = name->completer(); completer && completer->popup()) completer->popup()->hide();
            name->clear();
        });
    });
}

std::optional<std::string> runFileDialog(const FileDialogRequest& request, QWidget* parent, bool save) {
    QFileDialog dialog(parent, QString::fromStdString(request.caption));
    closeCompletionsOnEnteringAFolder(dialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The save command asks its own overwrite question (and makes the backup).
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.initialName.empty()) {
        const QString initial = QString::fromStdString(request.initialName);
        const QFileInfo info(initial);
        // A folder opens the dialog there with no name. A path with a separator sets both folder
        // and name. A bare name only fills the name box, in the dialog's default folder.
        if (info.isDir()) {
            dialog.setDirectory(initial);
        } else {
            if (initial.contains(QLatin1Char('/')) || initial.contains(QLatin1Char('\\')))
                dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // No selection, or an empty one, counts as cancelling.
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return QFileInfo(files.front()).absoluteFilePath().toStdString();
}

}  // namespace

std::optional<std::string> QtPrompter::openFileName(const FileDialogRequest& request) {
    NormalPointer normal(*this);
    return runFileDialog(request, dialogParent(), false);
}

std::optional<std::string> QtPrompter::saveFileName(const FileDialogRequest& request) {
    NormalPointer normal(*this);
    return runFileDialog(request, dialogParent(), true);
}

DateCheckResult QtPrompter::dateCheck(std::string_view message, std::string_view proposed) {
    DateCheckResult result;
    {
        // The inner scope restores the earlier pointer state before busy(true) below, so the busy
        // pointer is on afterwards whatever it was before.
        NormalPointer normal(*this);
        DateCheckDialog dialog(dialogParent());
        result = dialog.ask(fromUtf8(message), fromUtf8(proposed));
    }
    busy(true);  // each of its buttons leaves the busy pointer on
    return result;
}

bool QtPrompter::headerForm(HeaderFields& fields) {
    bool accepted = false;
    {
        NormalPointer normal(*this);
        HeaderForm form(dialogParent());
        accepted = form.edit(fields);
    }
    if (accepted) busy(true);  // "O.K." leaves the busy pointer on
    return accepted;
}

int QtPrompter::choice(const ChoiceRequest& request) {
    NormalPointer normal(*this);
    ChoiceDialog dialog(request, dialogParent());
    return dialog.ask();
}

void QtPrompter::prompt(std::string_view text) {
    if (hooks.prompt) hooks.prompt(fromUtf8(text));
    repaintIfDue();
}

void QtPrompter::busy(bool on) {
    // Qt's override cursor is a stack, so each set must be paired with one restore; the guard
    // stops repeated calls from pushing or popping twice.
    if (on == busy_) return;
    busy_ = on;
    if (on) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else QApplication::restoreOverrideCursor();
}

void QtPrompter::progress(long long done, long long total) {
    // The clock restarts at the first call of each operation, so elapsed is about 0 on that call,
    // as advance expects.
    if (gate_.startsNext()) clock_.start();
    const ProgressStep step = gate_.advance(done, total, clock_.elapsed());
    // Show comes before the percentage, so the bar is visible when it is set, and hide comes last.
    if (step.show && hooks.showProgress) hooks.showProgress();
    if (step.percent >= 0 && hooks.setProgress) hooks.setProgress(step.percent);
    if (step.hide && hooks.hideProgress) hooks.hideProgress();
    repaintIfDue();
}

// A long operation runs on the one thread without returning to the event
// loop; let the window paint the prompt line and the bar now and then.
void QtPrompter::repaintIfDue() {
    // Repaints only while busy, and at most once every 100 ms. User input is excluded, so clicks
    // and keys are not handled in the middle of an operation, while paint events still run.
    if (!busy_) return;
    if (repaintClock_.isValid() && repaintClock_.elapsed() < kRepaintIntervalMs) return;
    repaintClock_.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace gorvane
