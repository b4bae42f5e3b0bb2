// "Gedcom File Header Information": the originator's name, address and
// telephone written into a saved file's header, shown by every save. "O.K."
// (the default button, also Return) keeps what was typed and goes on with
// the save; "Cancel" (also Escape and the close button) cancels the save.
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

    // Shows the form modally with `fields`; after "O.K." stores the typed
    // texts back and answers true, after "Cancel" leaves `fields` alone.
    bool edit(HeaderFields& fields);

    void setFields(const HeaderFields& fields);
    HeaderFields fields() const;

    QLineEdit* nameBox() const { return name_; }
    QLineEdit* addressBox() const { return address_; }
    QLineEdit* phoneBox() const { return phone_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QLineEdit* name_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* phone_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace gorvane
