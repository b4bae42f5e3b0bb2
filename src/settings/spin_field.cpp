/*
 * Builds a compound widget of a narrow line edit with stacked up and down arrow buttons, and
 * re-emits the children's clicks and edits as its own signals without touching the text.
 */
#include "settings/spin_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace gorvane {

SpinField::SpinField(QWidget* parent) : QWidget(parent) {
    box_ = new QLineEdit(this);
    box_->setMaximumWidth(60);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // A held arrow repeats its click, so the dialog's step handler runs once per repeat.
    up_->setAutoRepeat(true);
    down_->setAutoRepeat(true);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFixedSize(18, 12);
        // The arrows never take the focus, so clicking them doesn't end editing in the box or emit
        // left.
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(box_);
    row->addLayout(arrows);
    row->addStretch();
    connect(up_, &QToolButton::clicked, this, &SpinField::upPressed);
    connect(down_, &QToolButton::clicked, this, &SpinField::downPressed);
    connect(box_, &QLineEdit::textEdited, this, &SpinField::textEdited);
    connect(box_, &QLineEdit::editingFinished, this, &SpinField::left);
}

QString SpinField::text() const { return box_->text(); }
void SpinField::setText(const QString& text) { box_->setText(text); }

}  // namespace gorvane
