// The partner and child selection form: the people who can become the new
// partner or child, and the buttons that take the highlighted person, make a
// person whose name is unknown, record a partner assumed to exist, or make a
// person and go on to type the details. Set up afresh for every use; hidden,
// never destroyed.
#pragma once

#include <QWidget>

#include "editing/linking_state.h"

class QListWidget;
class QPushButton;

namespace gorvane {

class EntrySession;

class SelectionForm : public QWidget {
    Q_OBJECT
public:
    SelectionForm(EntrySession& session, QWidget* parent);

    // Fills the list and sets the captions for `mode`.
    void setUp(EntryMode mode);
    // Shows the form with its left edge `left` pixels into the main window.
    void showAt(int left);

    void takeHighlighted();
    void nameUnknown();
    void assumedToExist();
    void enterDetails();
    void cancel();

    // Highlights the line of person `id`; false when it is not listed.
    bool highlight(int id);

    QListWidget* list() const { return list_; }
    QPushButton* takeButton() const { return take_; }
    QPushButton* unknownButton() const { return unknown_; }
    QPushButton* assumedButton() const { return assumed_; }
    QPushButton* enterDetailsButton() const { return enterDetails_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void changeEvent(QEvent* event) override;
    // Return takes the highlighted person, once one is highlighted.
    void keyPressEvent(QKeyEvent* event) override;
    // The title bar's close button is "Cancel".
    void closeEvent(QCloseEvent* event) override;

private:
    int familyOnForm() const;

    EntrySession& session_;
    QListWidget* list_ = nullptr;
    QPushButton* take_ = nullptr;
    QPushButton* unknown_ = nullptr;
    QPushButton* assumed_ = nullptr;
    QPushButton* enterDetails_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace gorvane
