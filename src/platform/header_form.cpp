/*
 * Builds a modal three-line form for the header's originator name, address and telephone, with
 * O.K. accepting and Cancel rejecting. edit() loads the given fields, runs the dialog and, only on
 * acceptance, writes back what fields() reads, with each box's text flattened to one line.
 */
#include "platform/header_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace gorvane {

namespace {

// Each field is one header line of the saved file: a pasted line break
// would start a line of its own, so it becomes a space.
std::string oneLine(const QLineEdit* box) {
    QString text = box->text();
    // CRLF is replaced first so a Windows line break becomes one space, not two; for example
    // "a\r\nb" gives "a b".
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.toStdString();
}

}  // namespace

HeaderForm::HeaderForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Gedcom File Header Information"));
    setModal(true);

    name_ = new QLineEdit(this);
    address_ = new QLineEdit(this);
    phone_ = new QLineEdit(this);
    name_->setMinimumWidth(360);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Originator's Name"), name_);
    form->addRow(QStringLiteral("Address"), address_);
    form->addRow(QStringLiteral("Telephone No."), phone_);

    ok_ = new QPushButton(QStringLiteral("O.K."), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    // Keeps Return on O.K. even while Cancel has keyboard focus.
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

bool HeaderForm::edit(HeaderFields& fields) {
    setFields(fields);
    // Focus goes to the name box on every edit, whichever box had it last.
    name_->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted) return false;
    // fields() flattens line breaks, so the stored fields can differ from what was loaded even if
    // nothing was typed.
    fields = this->fields();
    return true;
}

void HeaderForm::setFields(const HeaderFields& fields) {
    name_->setText(QString::fromStdString(fields.name));
    address_->setText(QString::fromStdString(fields.address));
    phone_->setText(QString::fromStdString(fields.phone));
}

HeaderFields HeaderForm::fields() const { return {oneLine(name_), oneLine(address_), oneLine(phone_)}; }

}  // namespace gorvane
