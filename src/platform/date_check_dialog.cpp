/*
 * Builds the modal date check dialog: a message label, a three-line editable text box, and Retry,
 * Accept and Transfer buttons that each close it through finish with their answer. ask fills in
 * the message and text, runs the dialog, and returns the answer with the box's final text. Escape
 * counts as Accept, and any close not made through finish is refused. An event filter makes Enter
 * in the box click Retry, and a Help menu sits above the layout.
 */
#include "platform/date_check_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/display_text.h"
#include "platform/help_texts.h"

namespace gorvane {

namespace {

// Enter in the text box presses the default button, as in a one-line box:
// a date has no line breaks, and the user expects Enter to try the text.
class EnterPressesDefault : public QObject {
public:
    EnterPressesDefault(QPushButton* button, QObject* parent) : QObject(parent), button_(button) {}

protected:
    // Plain Enter or Return clicks the button and is consumed; with Control or Shift held, the key
    // goes on to the text box as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
                button_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* button_;
};

}  // namespace

DateCheckDialog::DateCheckDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Date Format Checking Routine"));
    setModal(true);

    menuBar_ = new QMenuBar(this);
    addHelpMenu(menuBar_, HelpMenu::DateCheck, this);

    label1_ = new QLabel(this);
    label1_->setTextFormat(Qt::PlainText);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setMinimumWidth(320);

    textBox_ = new QPlainTextEdit(this);
    textBox_->setTabChangesFocus(true);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Three lines of the box's font plus 12 pixels: a 16-pixel line spacing gives 60 pixels.
    textBox_->setFixedHeight(textBox_->fontMetrics().lineSpacing() * 3 + 12);

    label2_ = new QLabel(QStringLiteral("Text for retry, acceptance, or transfer ..."), this);

    retry_ = new QPushButton(QStringLiteral("Try new text"), this);
    accept_ = new QPushButton(QStringLiteral("Accept anyway"), this);
    transfer_ = new QPushButton(QStringLiteral("Transfer to Notes"), this);
    retry_->setDefault(true);
    connect(retry_, &QPushButton::clicked, this, [this] { finish(DateCheckAnswer::Retry); });
    connect(accept_, &QPushButton::clicked, this, [this] { finish(DateCheckAnswer::Accept); });
    connect(transfer_, &QPushButton::clicked, this, [this] { finish(DateCheckAnswer::Transfer); });
    // The filter is parented to the dialog, which deletes it along with itself.
    textBox_->installEventFilter(new EnterPressesDefault(retry_, this));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(retry_);
    buttons->addWidget(accept_);
    buttons->addWidget(transfer_);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar_);
    layout->addWidget(label1_);
    layout->addWidget(label2_);
    layout->addWidget(textBox_);
    layout->addLayout(buttons);
}

DateCheckResult DateCheckDialog::ask(const QString& message, const QString& proposed) {
    setMessage(message);
    setProposedText(proposed);
    // Accept is the default answer, and the flag is cleared on each run, so one dialog can be
    // asked again.
    answer_ = DateCheckAnswer::Accept;
    answering_ = false;
    exec();
    // The text is read after exec returns, so it is what the box held when a button or Escape
    // closed the dialog.
    return {answer_, text().toStdString()};
}

void DateCheckDialog::setMessage(const QString& message) { label1_->setText(displayText(message)); }

void DateCheckDialog::setProposedText(const QString& text) {
    textBox_->setPlainText(text);
    // The cursor goes to the end, so typing adds to the proposed date.
    textBox_->moveCursor(QTextCursor::End);
}

QString DateCheckDialog::text() const { return textBox_->toPlainText(); }

// Escape goes through finish like the Accept button, so the flag is set and the close is allowed.
void DateCheckDialog::reject() { finish(DateCheckAnswer::Accept); }

void DateCheckDialog::closeEvent(QCloseEvent* event) {
    // Only its buttons close it: a close request from elsewhere is refused.
    if (!answering_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void DateCheckDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to the text box every time the dialog is shown, so the user can edit at once.
    textBox_->setFocus(Qt::OtherFocusReason);
}

void DateCheckDialog::finish(DateCheckAnswer answer) {
    answer_ = answer;
    answering_ = true;
    // ask ignores exec's result code, so answer_ alone carries the choice; QDialog::accept is
    // called directly because reject is overridden.
    QDialog::accept();
}

}  // namespace gorvane
