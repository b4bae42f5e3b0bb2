// "Gedcom File Header Information": the originator's name, address and
// telephone written into a saved file's header. It has only "O.K."; the
// Escape key and the close button also close it keeping what was typed,
// since there is nothing to cancel.
#pragma once

#include <QDialog>

#include "interfaces/prompter.h"

class QLineEdit;
class QPushButton;

namespace gorvane {

class HeaderForm : public QDialog {
    Q_OBJECT
public:
    explicit HeaderForm(QWidget* parent = nullptr);

    // Shows the form modally with `fields` and stores the typed texts back.
    void edit(HeaderFields& fields);

    void setFields(const HeaderFields& fields);
    HeaderFields fields() const;

    QLineEdit* nameBox() const { return name_; }
    QLineEdit* addressBox() const { return address_; }
    QLineEdit* phoneBox() const { return phone_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void reject() override;  // Escape and the close button act as "O.K."

private:
    QLineEdit* name_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* phone_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace gorvane
