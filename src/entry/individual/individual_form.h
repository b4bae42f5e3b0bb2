// The individual form ("GORVANE-Gedcom Individual Form"): one person's
// boxes, the gender pair, the marriages list and the commands that save,
// delete and link the person. One modeless form, placed at the main window's
// right edge whenever it is shown; hidden, never destroyed.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editing/individual_fields.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace gorvane {

class EntrySession;
class HebrewEntry;

// The text boxes of the form.
enum class IndividualBox {
    Number,
    ParentFamily,
    Forenames,
    Surname,
    ForeignName,
    Alias,
    Address,
    Phone,
    Occupation,
    BirthDate,
    DeathDate,
    BirthPlace,
    DeathPlace,
    BirthSource,
    DeathSource,
    BurialPlace,
    TreeNote,
};

class IndividualForm : public QWidget {
    Q_OBJECT
public:
    IndividualForm(EntrySession& session, QWidget* parent);
    ~IndividualForm() override;

    // ---- Operations other forms and commands use
    // Shows person `id` (0 shows nothing). `setGender`: select the gender
    // pair from the stored sex (a new child keeps the previous selection).
    void showIndividual(int id, bool setGender = true);
    // "Add &New Individual": a blank form for ID maxindividual + 1.
    void addNewIndividual();
    // "O.K.".
    void save();
    // "Cancel".
    void cancel();
    // "&Delete".
    void deletePerson();
    void showParents();
    // Show family on marriages-list line `row` (double-click, Ctrl+G).
    void showFamilyOfLine(int row);
    void showFamilyButton();
    void addMarriage();
    void amendMarriage();
    void deleteMarriage();
    void reorderMarriages();
    void marriageLineClicked(int row);
    // Puts the remembered value k (kRepeat*) into its box.
    void repeat(int k);
    // What the form does each time it becomes the active window.
    void activated();

    // The number in the number box / the parent-family box.
    int shownId() const;
    int parentFamilyShown() const;
    // The form holds typing that "O.K." would store.
    bool hasUnsavedTyping() const;
    // Rebuilds the marriages list from the owner's spouse families and sets
    // the buttons that depend on it (the finishing steps of a link).
    void rebuildMarriages();
    void marriagesChanged();
    // A child removed from its family while this form shows it.
    void parentFamilyCleared();
    // The layout of the religious/foreign name box from the options.
    void applyForeignNameLayout();
    // Places the form at the main window's right edge.
    void placeAtRightEdge();

    // "&Print": prints the shown person's details page.
    void setPrintRoutine(std::function<void(int id)> routine) { print_ = std::move(routine); }

    // ---- The controls (tests drive the form through them)
    QLineEdit* box(IndividualBox which) const;
    QPlainTextEdit* hiddenNoteBox() const { return hiddenNote_; }
    QRadioButton* maleButton() const { return male_; }
    QRadioButton* femaleButton() const { return female_; }
    QListWidget* marriagesList() const { return marriages_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* showParentsButton() const { return showParents_; }
    QPushButton* addMarriageButton() const { return addMarriage_; }
    QPushButton* amendMarriageButton() const { return amendMarriage_; }
    QPushButton* deleteMarriageButton() const { return deleteMarriage_; }
    QPushButton* reorderMarriagesButton() const { return reorderMarriages_; }
    QPushButton* showFamilyButtonWidget() const { return showFamily_; }
    QPushButton* repeatButton(int k) const { return repeats_[static_cast<std::size_t>(k)]; }
    QLabel* foreignNameLabel() const { return foreignLabel_; }
    HebrewEntry& hebrewEntry() const { return *hebrew_; }

protected:
    void changeEvent(QEvent* event) override;
    // Return in a one-line box presses "O.K.".
    void keyPressEvent(QKeyEvent* event) override;
    // The title bar's close button is "Cancel".
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // How far everything right of the label column moves over, so that the
    // widest label fits in the form's font.
    int labelShiftFor(const std::vector<QLabel*>& labels) const;
    // Places a control by its twips rectangle, the label column widened.
    void place(QWidget* widget, int left, int top, int width, int height) const;
    void installKeys();
    IndividualFields fieldsFromBoxes() const;
    void loadBoxes(const IndividualFields& fields, bool setGender);
    void showWholeFileTexts(int id);
    void emptyBoxes();
    void setGender(SexChoice sex);
    SexChoice genderChosen() const;
    bool checkNameAndGender(bool useSkipFlag);
    void showForm();
    void setMarriageButtons();
    void enableAfterLinking();
    void showFamily(int f);
    int selectedMarriageRow() const;
    void finishReorder(int row);
    void refreshRepeatButtons();
    void ensureTableRoom(int id);

    EntrySession& session_;
    std::array<QLineEdit*, 17> boxes_{};
    QPlainTextEdit* hiddenNote_ = nullptr;
    QLabel* surnameLabel_ = nullptr;
    QLabel* parentFamilyLabel_ = nullptr;
    QLabel* occupationLabel_ = nullptr;
    int labelShift_ = 0;
    QLabel* foreignLabel_ = nullptr;
    QWidget* genderFrame_ = nullptr;
    QRadioButton* male_ = nullptr;
    QRadioButton* female_ = nullptr;
    QButtonGroup* gender_ = nullptr;
    QListWidget* marriages_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* showParents_ = nullptr;
    QPushButton* addMarriage_ = nullptr;
    QPushButton* amendMarriage_ = nullptr;
    QPushButton* deleteMarriage_ = nullptr;
    QPushButton* reorderMarriages_ = nullptr;
    QPushButton* showFamily_ = nullptr;
    std::array<QPushButton*, 6> repeats_{};
    HebrewEntry* hebrew_ = nullptr;
    std::function<void(int)> print_;
    bool skipNameCheck_ = false;
};

}  // namespace gorvane
