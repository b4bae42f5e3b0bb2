/*
 * Builds and runs the window that the linking commands open: setUp fills the list and captions for
 * an EntryMode, then showAt places and shows it. Each action button makes one named edit, calls a
 * link step on the database and the shared LinkingState, and hands the outcome to the session's
 * finishSelection. List lines carry person IDs that idFromSelectionLine reads back. Cancel, Escape
 * and the close button only hide the form and re-enable the Add Child or Add/Amend Marriage
 * buttons that the caller disabled before opening it.
 */
#include "entry/selection/selection_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "editing/entry_lines.h"
#include "editing/selection_steps.h"
#include "entry/entry_session.h"
#include "entry/form_keys.h"
#include "entry/family/family_form.h"
#include "entry/individual/individual_form.h"

namespace gorvane {

SelectionForm::SelectionForm(EntrySession& session, QWidget* parent) : QWidget(parent, kFormWindow), session_(session) {
    setObjectName("selectionForm");
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setMinimumSize(420, 300);
    layout->addWidget(list_);
    auto button = [this, layout](std::function<void()> action) {
        auto* b = new QPushButton(this);
        // No button becomes default by taking focus, so Return always goes to the Take button set
        // as default below.
        b->setAutoDefault(false);
        layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, std::move(action));
        return b;
    };
    take_ = button([this] { takeHighlighted(); });
    unknown_ = button([this] { nameUnknown(); });
    assumed_ = button([this] { assumedToExist(); });
    enterDetails_ = button([this] { enterDetails(); });
    cancel_ = button([this] { cancel(); });
    cancel_->setText(QStringLiteral("Cancel"));
    take_->setDefault(true);
    // A single click only enables Take; a double click also takes the person.
    connect(list_, &QListWidget::itemClicked, this, [this] { take_->setEnabled(true); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        take_->setEnabled(true);
        takeHighlighted();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { cancel(); });
}

void SelectionForm::keyPressEvent(QKeyEvent* event) {
    if (!pressDefaultOnReturn(event, take_)) QWidget::keyPressEvent(event);
}

// The wait cursor covers the list fill and is restored at the end.
void SelectionForm::setUp(EntryMode mode) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    list_->clear();
    take_->setEnabled(false);
    list_->show();
    if (mode == EntryMode::NewChild) {
        setWindowTitle(QStringLiteral("Select New Child"));
        take_->setText(QStringLiteral("Child is Individual Highlighted in List"));
        unknown_->setText(QStringLiteral("Child's Name is Unknown"));
        enterDetails_->setText(QStringLiteral("Child NOT listed - enter person's details now"));
        // A child has no "assumed to exist" choice, so that button is hidden and disabled.
        assumed_->hide();
        assumed_->setEnabled(false);
    } else {
        const bool amend = amending(mode);
        setWindowTitle(amend ? QStringLiteral("Select Replacement Spouse") : QStringLiteral("Select New Spouse"));
        take_->setText(amend ? QStringLiteral("Exchange with Person Highlighted in List")
                             : QStringLiteral("Partner is Individual Highlighted in List"));
        enterDetails_->setText(QStringLiteral("Partner NOT listed - enter person's details now"));
        unknown_->setText(QStringLiteral("Spouse/Partner's Name is Unknown"));
        assumed_->setText(QStringLiteral("Spouse/Partner is Assumed to Exist"));
        unknown_->show();
        unknown_->setEnabled(true);
        assumed_->show();
        assumed_->setEnabled(true);
    }
    // The lines depend on the kind of selection derived from the mode and on the linking state's
    // current family.
    for (const std::string& line :
         selectionLines(session_.database(), selectionKindFor(mode), session_.linking().currentfamily))
        list_->addItem(QString::fromStdString(line));
    // No row starts selected and Take stays disabled, so Return does nothing until a click or
    // highlight() picks a line.
    list_->setCurrentRow(-1);
    take_->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

void SelectionForm::showAt(int left) {
    const QRect window = session_.windowGeometry();
    adjustSize();
    // A negative left is clamped to 0; the top is always 60 pixels below the main window's top.
    move(window.left() + std::max(0, left), window.top() + 60);
    show();
    raise();
    activateWindow();
    list_->setFocus();
}

void SelectionForm::closeEvent(QCloseEvent* event) {
    // The window is never closed by the title bar; cancel() hides it instead.
    event->ignore();
    cancel();
}

void SelectionForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) list_->setFocus();
}

// Scans from the top and selects the first line whose ID matches, also enabling Take.
bool SelectionForm::highlight(int id) {
    for (int row = 0; row < list_->count(); ++row) {
        if (idFromSelectionLine(list_->item(row)->text().toStdString()) == id) {
            list_->setCurrentRow(row);
            take_->setEnabled(true);
            return true;
        }
    }
    return false;
}

namespace {

// What the Edit menu calls the link the form is making.
std::string linkEditName(EntryMode mode) {
    // NewChild and NewChild2 are child links and amending modes are exchanges; every other mode is
    // named as adding a marriage.
    if (mode == EntryMode::NewChild || mode == EntryMode::NewChild2) return "Add Child";
    if (amending(mode)) return "Amend Marriage";
    return "Add Marriage";
}

}  // namespace

// The family number shown on the family form, passed to the link steps that need it.
int SelectionForm::familyOnForm() const { return session_.familyForm().shownFamily(); }

void SelectionForm::takeHighlighted() {
    const QListWidgetItem* item = list_->currentItem();
    // Nothing happens unless a line is current and Take is enabled; a line without a positive ID
    // is ignored.
    if (!item || !take_->isEnabled()) return;
    const int person = idFromSelectionLine(item->text().toStdString());
    if (person <= 0) return;
    session_.context().currentperson = person;
    EditScope edit = session_.beginEdit(linkEditName(session_.linking().entrymode));
    session_.finishSelection(takeHighlightedPerson(session_.database(), session_.linking(), person, familyOnForm()));
}

void SelectionForm::nameUnknown() {
    EditScope edit = session_.beginEdit(linkEditName(session_.linking().entrymode));
    session_.finishSelection(gorvane::nameUnknown(session_.database(), session_.linking(), familyOnForm()));
}

void SelectionForm::assumedToExist() {
    EditScope edit = session_.beginEdit(linkEditName(session_.linking().entrymode));
    session_.finishSelection(gorvane::assumedToExist(session_.database(), session_.linking()));
}

// Makes a person through enterDetailsNow, links them like the other buttons, and then shows that
// person on the individual form so their details can be typed.
void SelectionForm::enterDetails() {
    LinkingState& linking = session_.linking();
    EditScope edit = session_.beginEdit(linkEditName(linking.entrymode));
    const SelectionOutcome outcome = enterDetailsNow(session_.database(), linking, familyOnForm());
    session_.finishSelection(outcome);
    // A new child's form keeps the gender it showed: the child is made so,
    // so that what is stored is what the form shows even before "O.K.".
    IndividualForm& form = session_.individualForm();
    if (outcome.refusal == LinkRefusal::None && outcome.person > 0 && linking.entrymode == EntryMode::NewChild2 &&
        (form.maleButton()->isChecked() || form.femaleButton()->isChecked()))
        session_.database().person(outcome.person).sex = form.maleButton()->isChecked() ? "M" : "F";
    edit.finish();
    // A refused link, or one that made no person, leaves the individual form as it was.
    if (outcome.refusal != LinkRefusal::None || outcome.person == 0) return;
    // placeholder records the person just made for the details that follow.
    linking.placeholder = outcome.person;
    IndividualForm& individual = session_.individualForm();
    const bool newChild = linking.entrymode == EntryMode::NewChild2;
    // A new child's form is hidden and then shown again with setGender false, so the gender pair
    // is not reloaded from the stored sex.
    if (newChild) individual.hide();
    individual.showIndividual(outcome.person, !newChild);
}

void SelectionForm::cancel() {
    hide();
    // Only NewChild re-enables Add Child; any other mode, NewChild2 included, re-enables Add and
    // Amend Marriage on the individual form.
    if (session_.linking().entrymode == EntryMode::NewChild) {
        session_.familyForm().addChildButton()->setEnabled(true);
    } else {
        session_.individualForm().addMarriageButton()->setEnabled(true);
        session_.individualForm().amendMarriageButton()->setEnabled(true);
    }
}

}  // namespace gorvane
