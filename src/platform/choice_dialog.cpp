/*
 * Builds a modal dialog from a ChoiceRequest: each text as a wrapped plain-text label, then one
 * radio button per choice in a button group. An O.K. button is the only way to close it. ask
 * clears the answering flag and runs the dialog. It then returns the checked option's index, or
 * the initial choice if none is checked.
 */
#include "platform/choice_dialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/display_text.h"

namespace gorvane {

ChoiceDialog::ChoiceDialog(const ChoiceRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QString::fromStdString(request.caption));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    for (const auto& text : request.texts) {
        auto* label = new QLabel(displayText(QString::fromStdString(text)), this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMinimumWidth(360);
        layout->addWidget(label);
        labels_.push_back(label);
    }

    auto* group = new QButtonGroup(this);
    auto* options = new QVBoxLayout;
    options->setContentsMargins(24, 6, 0, 6);
    for (std::size_t i = 0; i < request.choices.size(); ++i) {
        auto* option = new QRadioButton(QString::fromStdString(request.choices[i]), this);
        // An empty enabled list enables every option; otherwise an option past its end is
        // disabled. Three choices with enabled {true, false} give enabled, disabled, disabled.
        option->setEnabled(request.enabled.empty() || (i < request.enabled.size() && request.enabled[i]));
        group->addButton(option, static_cast<int>(i));
        options->addWidget(option);
        options_.push_back(option);
    }
    layout->addLayout(options);

    // The preselected choice, or the first enabled one if it cannot be chosen.
    initial_ = -1;
    // Initial 1 with option 1 disabled and options 0 and 2 enabled falls to option 0; if no option
    // is enabled, initial_ stays -1 and nothing is checked.
    if (request.initial >= 0 && request.initial < static_cast<int>(options_.size()) &&
        options_[request.initial]->isEnabled())
        initial_ = request.initial;
    for (int i = 0; initial_ < 0 && i < static_cast<int>(options_.size()); ++i)
        if (options_[i]->isEnabled()) initial_ = i;
    if (initial_ >= 0) options_[initial_]->setChecked(true);

    ok_ = new QPushButton(QStringLiteral("O.K."), this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // Marks the answer as given before accepting, so closeEvent does not refuse a close that
        // follows O.K.
        answering_ = true;
        accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    layout->addLayout(buttons);
}

int ChoiceDialog::ask() {
    answering_ = false;
    exec();
    return chosen();
}

int ChoiceDialog::chosen() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) return static_cast<int>(i);
    // With nothing checked this gives the initial choice, or 0 when no option was enabled, even
    // when there are no options at all.
    return initial_ < 0 ? 0 : initial_;
}

// Left empty, so Escape and any other reject request leave the dialog open.
void ChoiceDialog::reject() {}

void ChoiceDialog::closeEvent(QCloseEvent* event) {
    // Only "O.K." closes it: a close request from elsewhere is refused.
    if (!answering_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ChoiceDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each time it is shown, focus goes to the initial option; with no enabled option Qt's own
    // focus choice stands.
    if (initial_ >= 0) options_[initial_]->setFocus(Qt::OtherFocusReason);
}

}  // namespace gorvane
