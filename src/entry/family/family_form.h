// The family form ("GORVANE-Gedcom Family Form"): one family's partners,
// marriage details and children, with the child commands and the way to
// either partner's or a child's individual form. One modeless form at the
// main window's left; hidden, never destroyed.
#pragma once

#include <QWidget>

#include "editing/individual_fields.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace gorvane {

class EntrySession;

class FamilyForm : public QWidget {
    Q_OBJECT
public:
    FamilyForm(EntrySession& session, QWidget* parent);

    // Shows family `f` (it becomes `currentfamily`); for the individual
    // form, the selection steps and the family group builder.
    void showFamily(int f);
    int shownFamily() const;

    // "O.K.", "Cancel".
    void save();
    void cancel();
    // Show the husband (`wife` false) or the wife.
    void showPartner(bool wife);
    // The show-child button; a double-click on a line.
    void showChildButton();
    void showChildOfLine(int row);
    void addChild();
    void deleteChild();
    void reorderChildren();
    void childLineClicked(int row);
    void activated();

    // After a link: the children list or the partner lines rebuilt from
    // the table, and the buttons that depend on them.
    void childrenChanged(bool childJustAdded);
    void partnersChanged();
    bool hasUnsavedTyping() const;

    QLineEdit* numberBox() const { return number_; }
    QLineEdit* husbandBox() const { return husband_; }
    QLineEdit* wifeBox() const { return wife_; }
    QLineEdit* marriageDateBox() const { return date_; }
    QLineEdit* placeBox() const { return place_; }
    QLineEdit* sourceBox() const { return source_; }
    QPlainTextEdit* notesBox() const { return notes_; }
    QListWidget* childrenList() const { return children_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* showHusbandButton() const { return showHusband_; }
    QPushButton* showWifeButton() const { return showWife_; }
    QPushButton* addChildButton() const { return addChild_; }
    QPushButton* deleteChildButton() const { return deleteChild_; }
    QPushButton* reorderChildrenButton() const { return reorderChildren_; }
    QPushButton* showChildButtonWidget() const { return showChild_; }

protected:
    void changeEvent(QEvent* event) override;
    // Return in a one-line box presses "O.K.".
    void keyPressEvent(QKeyEvent* event) override;
    // The title bar's close button is "Cancel".
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void installKeys();
    FamilyFields fieldsFromBoxes() const;
    bool storeFields();
    void setChildButtons(bool childJustAdded);
    int selectedChildRow() const;

    EntrySession& session_;
    QLineEdit* number_ = nullptr;
    QLineEdit* husband_ = nullptr;
    QLineEdit* wife_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* place_ = nullptr;
    QLineEdit* source_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QListWidget* children_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* showHusband_ = nullptr;
    QPushButton* showWife_ = nullptr;
    QPushButton* addChild_ = nullptr;
    QPushButton* deleteChild_ = nullptr;
    QPushButton* reorderChildren_ = nullptr;
    QPushButton* showChild_ = nullptr;
};

}  // namespace gorvane
