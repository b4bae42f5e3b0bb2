// The option-button dialog behind Prompter::choice (the list partition
// dialogs): explanatory texts, one option button per choice (some may be
// disabled), the initial choice selected and focused, and "O.K.". It has no
// close button and ignores Escape: it always answers.
#pragma once

#include <QDialog>
#include <vector>

#include "interfaces/prompter.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace gorvane {

class ChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChoiceDialog(const ChoiceRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally; returns the index of the chosen option.
    int ask();
    int chosen() const;

    const std::vector<QLabel*>& textLabels() const { return labels_; }
    const std::vector<QRadioButton*>& optionButtons() const { return options_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void reject() override;  // Escape does nothing
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<QLabel*> labels_;
    std::vector<QRadioButton*> options_;
    QPushButton* ok_ = nullptr;
    int initial_ = 0;
    bool answering_ = false;
};

}  // namespace gorvane
