// "Date Format Checking Routine": asks what to do with a date the normaliser
// cannot read. The caller's message, the date in an editable box, and three
// answers: try the edited text again (default), accept it anyway (also the
// Escape key) or transfer it to the notes. It has no close button: it always
// answers. Its Help menu shows the date help text (F1).
#pragma once

#include <QDialog>
#include <QString>

#include "interfaces/prompter.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QMenuBar;

namespace gorvane {

class DateCheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit DateCheckDialog(QWidget* parent = nullptr);

    // Shows the dialog modally with `message` and `proposed`; returns the answer
    // and the box's text when it closed.
    DateCheckResult ask(const QString& message, const QString& proposed);

    void setMessage(const QString& message);
    void setProposedText(const QString& text);
    DateCheckAnswer answer() const { return answer_; }
    QString text() const;

    QLabel* messageLabel() const { return label1_; }
    QLabel* retryLabel() const { return label2_; }
    QPlainTextEdit* textBox() const { return textBox_; }
    QPushButton* retryButton() const { return retry_; }
    QPushButton* acceptButton() const { return accept_; }
    QPushButton* transferButton() const { return transfer_; }
    QMenuBar* menuBar() const { return menuBar_; }

protected:
    void reject() override;  // Escape: "Accept anyway"
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void finish(DateCheckAnswer answer);

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPlainTextEdit* textBox_ = nullptr;
    QPushButton* retry_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* transfer_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    DateCheckAnswer answer_ = DateCheckAnswer::Accept;
    bool answering_ = false;
};

}  // namespace gorvane
