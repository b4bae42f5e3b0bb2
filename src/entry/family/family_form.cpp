/*
 * Shows one family at a time in a fixed-size modeless form whose controls are placed by twips
 * positions, and routes its buttons, shortcuts, list clicks and double-clicks to a small set of
 * command methods. showFamily fills the boxes from the database and sets the linking state's
 * current family, and activated then sets which buttons are enabled. Commands that open another
 * form first save the typed fields, setting the context's handover so that save leaves this form
 * visible. Adding and re-ordering children are two-step: this form sets a linking mode and a later
 * click, here or in the selection form, completes it.
 */
#include "entry/family/family_form.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "editing/entry_lines.h"
#include "editing/linking.h"
#include "entry/entry_session.h"
#include "entry/form_keys.h"
#include "entry/individual/individual_form.h"
#include "entry/selection/selection_form.h"
#include "entry/twips.h"
#include "files/gedcom/kept/whole_text.h"
#include "platform/help_texts.h"

namespace gorvane {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The label column is wider than the twips positions give, so that the
// labels fit in today's screen fonts: everything right of it moves over.
constexpr int kLabelShift = 300;
// With the shift of 300 the form area is 6300 twips wide; labels grow by the shift, and controls
// to their right move over by it.
constexpr int kFormWidth = 6000 + kLabelShift;
constexpr int kFormHeight = 6350;
constexpr int kRowHeight = 285;

// A label's caption with its left, top, width and height in twips, before the shift.
struct LabelPlace {
    const char* caption;
    int left, top, width, height;
};
// The static captions, in the form's top-to-bottom order; the inputs themselves are placed
// separately below.
constexpr LabelPlace kLabels[] = {
    {"Family No.", 50, 150, 1200, kRowHeight},
    {"Husband / Male Partner", 50, 480, 1200, 420},
    {"Wife / Female Partner", 50, 900, 1200, 420},
    {"Marriage Date", 50, 1380, 1200, kRowHeight},
    {"Place", 50, 1710, 1200, kRowHeight},
    {"Data Source", 50, 2040, 1200, kRowHeight},
    {"Notes", 50, 2370, 1200, kRowHeight},
    {"Children", 50, 3150, 1200, kRowHeight},
};

}  // namespace

// Controls are built before the keys because several shortcuts are scoped to, or act on, the
// children list.
FamilyForm::FamilyForm(EntrySession& session, QWidget* parent) : QWidget(parent, kFormWindow), session_(session) {
    setObjectName("familyForm");
    setWindowTitle(QStringLiteral("GORVANE-Gedcom Family Form"));
    buildControls();
    installKeys();
}

void FamilyForm::buildControls() {
    // The layout only holds the menu bar and one fixed-size area; every control inside the area is
    // placed absolutely by placeTwips.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    addHelpMenu(bar, HelpMenu::FamilyForm, session_.prompter());
    outer->setMenuBar(bar);
    auto* area = new QWidget(this);
    area->setFixedSize(pixels(kFormWidth), pixels(kFormHeight));
    outer->addWidget(area);

    for (const LabelPlace& place : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(place.caption), area);
        label->setWordWrap(true);
        placeTwips(label, place.left, place.top, place.width + kLabelShift, place.height);
    }
    // Each one-line box is one row high and moved right by the label shift; the number and partner
    // boxes are read-only because they are set from the database.
    auto line = [area](int left, int top, int width, bool readOnly) {
        auto* box = new QLineEdit(area);
        placeTwips(box, left + kLabelShift, top, width, kRowHeight);
        box->setReadOnly(readOnly);
        return box;
    };
    number_ = line(1300, 120, 800, true);
    husband_ = line(1300, 540, 3300, true);
    wife_ = line(1300, 960, 3300, true);
    date_ = line(1300, 1350, 2000, false);
    place_ = line(1300, 1680, 4600, false);
    source_ = line(1300, 2010, 4600, false);
    // Double-clicks on the read-only partner boxes reach eventFilter, which opens that partner.
    husband_->installEventFilter(this);
    wife_->installEventFilter(this);
    notes_ = new QPlainTextEdit(area);
    // Tab moves on to the next control instead of being typed into the notes.
    notes_->setTabChangesFocus(true);
    placeTwips(notes_, 1300 + kLabelShift, 2340, 4600, 700);
    children_ = new QListWidget(area);
    // The list starts under the label column, so it widens by the shift instead of moving.
    placeTwips(children_, 50, 3440, 3800 + kLabelShift, 1900);
    // A single click may complete a pending re-order; a double-click opens that child's individual
    // form.
    connect(children_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { childLineClicked(children_->row(item)); });
    connect(children_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { showChildOfLine(children_->row(item)); });

    // Buttons starting left of 1000 twips sit under the label column and stay put; the others move
    // by the shift, so Cancel at 1250 lands at 1550.
    auto button = [area, this](const char* caption, int left, int top, int width, std::function<void()> action) {
        auto* b = new QPushButton(QString::fromUtf8(caption), area);
        // Buttons never take the default role on focus, so Return keeps meaning "O.K." wherever
        // the focus is.
        b->setAutoDefault(false);
        placeTwips(b, left < 1000 ? left : left + kLabelShift, top, width, 360);
        connect(b, &QPushButton::clicked, this, std::move(action));
        return b;
    };
    showHusband_ = button("Show Details", 4700, 500, 1250, [this] { showPartner(false); });
    showWife_ = button("Show Details", 4700, 920, 1250, [this] { showPartner(true); });
    addChild_ = button("Add Child", 4000, 3440, 1900, [this] { addChild(); });
    deleteChild_ = button("Delete Child", 4000, 3810, 1900, [this] { deleteChild(); });
    reorderChildren_ = button("Re-order Children", 4000, 4180, 1900, [this] { reorderChildren(); });
    showChild_ = button("Show Child's details", 50, 5400, 3800, [this] { showChildButton(); });
    ok_ = button("O.K.", 50, 5880, 1100, [this] { save(); });
    cancel_ = button("Cancel", 1250, 5880, 1100, [this] { cancel(); });
    ok_->setDefault(true);
    // These two stay hidden until setChildButtons finds at least one, or more than one, child
    // line.
    showChild_->hide();
    reorderChildren_->hide();
}

void FamilyForm::installKeys() {
    QList<QKeySequence> formKeys;
    // Each shortcut fires while focus is anywhere in its scope widget; the ones scoped to the
    // whole form are also collected and handed to previewFormKeys.
    auto key = [this, &formKeys](QKeySequence sequence, QWidget* scope, std::function<void()> action) {
        if (scope == this) formKeys.append(sequence);
        auto* shortcut = new QShortcut(sequence, scope);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    // Two keys each for the husband (F, H) and for the wife (M, W).
    key(QKeySequence(Qt::CTRL | Qt::Key_F), this, [this] { showPartner(false); });
    key(QKeySequence(Qt::CTRL | Qt::Key_H), this, [this] { showPartner(false); });
    key(QKeySequence(Qt::CTRL | Qt::Key_M), this, [this] { showPartner(true); });
    key(QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { showPartner(true); });
    // Ctrl+L and Ctrl+S move into the children list at its first line, and do nothing when the
    // list is empty.
    for (const auto k : {Qt::Key_L, Qt::Key_S}) {
        key(QKeySequence(Qt::CTRL | k), this, [this] {
            if (children_->count() == 0) return;
            children_->setFocus();
            children_->setCurrentRow(0);
        });
    }
    key(QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] { addChild(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_D), this, [this] { deleteChild(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_R), this, [this] { reorderChildren(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_C), this, [this] { showChildButton(); });
    // The same from a text box, whose Ctrl+A and Ctrl+C are its own.
    key(QKeySequence(Qt::ALT | Qt::Key_A), this, [this] { addChild(); });
    key(QKeySequence(Qt::ALT | Qt::Key_C), this, [this] { showChildButton(); });
    // Scoped to the list alone: Ctrl+G opens the current child and Ctrl+X acts as a click on the
    // current line, which can complete a re-order.
    key(QKeySequence(Qt::CTRL | Qt::Key_G), children_, [this] {
        if (children_->currentRow() >= 0) showChildOfLine(children_->currentRow());
    });
    key(QKeySequence(Qt::CTRL | Qt::Key_X), children_, [this] {
        if (children_->currentRow() >= 0) childLineClicked(children_->currentRow());
    });
    key(QKeySequence(Qt::Key_Escape), this, [this] { cancel(); });
    previewFormKeys(this, formKeys);
}

// Keys that pressDefaultOnReturn does not take go on to the normal handling.
void FamilyForm::keyPressEvent(QKeyEvent* event) {
    if (!pressDefaultOnReturn(event, ok_)) QWidget::keyPressEvent(event);
}

// Empty or non-numeric text gives 0, so every caller checks the range before using the number.
int FamilyForm::shownFamily() const { return number_->text().toInt(); }

// Family numbers run from 1 to familyBound; a number outside that range leaves the form and the
// current family unchanged.
void FamilyForm::showFamily(int f) {
    const Database& db = session_.context().database;
    if (f <= 0 || f > db.familyBound()) return;
    session_.linking().currentfamily = f;
    const Family& family = db.family(f);
    number_->setText(QString::number(f));
    husband_->setText(qt(partnerLine(db, family.husband())));
    wife_->setText(qt(partnerLine(db, family.wife())));
    // The marriage fields come as one struct and are shown in the date, place, source and notes
    // boxes.
    const FamilyFields fields = loadFamilyFields(family);
    date_->setText(qt(fields.marriagedate));
    // A date the file gave longer than the box holds is kept whole.
    date_->setToolTip(qt(wholeTextHover(wholeFamilyFileText(db, f, KeptField::Marriagedate))));
    place_->setText(qt(fields.marriageplace));
    source_->setText(qt(fields.marriagesource));
    // A long place shows from its start, not scrolled to its end.
    for (QLineEdit* edit : {date_, place_, source_}) edit->setCursorPosition(0);
    notes_->setPlainText(qt(fields.familynote));
    // The child lines are rebuilt from the database, replacing any list left from the family shown
    // before.
    children_->clear();
    for (const std::string& lineText : childLines(db, f)) children_->addItem(qt(lineText));
    // Places the form near the main window's top-left, then tells the tutorial, when the host
    // provides a callback, where the free space to the right begins and how wide it is: window
    // left 100 and width 1200 with the frame at 110 and 500 wide give 510 and 690.
    const QRect window = session_.windowGeometry();
    move(window.left() + 10, window.top() + 40);
    show();
    raise();
    activateWindow();
    if (session_.host().placeTutorial) {
        const int left = frameGeometry().left() + frameGeometry().width() - window.left();
        session_.host().placeTutorial(left, window.width() - left);
    }
    // Called directly as well, since showing an already active form may bring no activation
    // change.
    activated();
}

// Closing from the title bar only hides the form through cancel, so the widget lives on to be
// shown again.
void FamilyForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    cancel();
}

// Each time the visible form becomes the active window again, for example on returning from an
// individual form, the buttons and focus are reset through activated.
void FamilyForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) activated();
}

// Returning true consumes the double-click, so the box never handles it itself.
bool FamilyForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && (watched == husband_ || watched == wife_)) {
        showPartner(watched == wife_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs on each activation, and either passes a pending spouse step on to the individual form or
// resets focus and buttons.
void FamilyForm::activated() {
    LinkingState& linking = session_.linking();
    // While a new child is being picked elsewhere, this form's focus and buttons are left as they
    // are.
    if (linking.entrymode == EntryMode::NewChild2) return;
    // Moves a spouse step from its second stage to its third and hands activation straight back to
    // the individual form.
    if (linking.entrymode == EntryMode::MaleSpouse2 || linking.entrymode == EntryMode::FemaleSpouse2) {
        linking.entrymode =
            linking.entrymode == EntryMode::MaleSpouse2 ? EntryMode::MaleSpouse3 : EntryMode::FemaleSpouse3;
        session_.individualForm().activateWindow();
        return;
    }
    date_->setFocus();
    // A partner line starting with '0' disables that partner's Show Details button.
    showHusband_->setEnabled(!husband_->text().startsWith('0'));
    showWife_->setEnabled(!wife_->text().startsWith('0'));
    setChildButtons(false);
    addChild_->setEnabled(true);
}

// Sets the child buttons from the number of lines: with none, Show and Re-order are hidden and
// Delete disabled.
void FamilyForm::setChildButtons(bool childJustAdded) {
    const int lines = children_->count();
    if (lines > 0) {
        // One line gives "Show Child's Details" after an add and "Show Child's details" otherwise;
        // two or more lines need a selection, so the caption asks for one.
        showChild_->setText(lines == 1 ? (childJustAdded ? QStringLiteral("Show Child's Details")
                                                         : QStringLiteral("Show Child's details"))
                                       : QStringLiteral("Show details for selected child"));
        showChild_->show();
        showChild_->setEnabled(true);
        // Re-ordering is offered only from two lines up.
        reorderChildren_->setVisible(lines > 1);
        deleteChild_->setEnabled(true);
    } else {
        showChild_->hide();
        reorderChildren_->hide();
        deleteChild_->setEnabled(false);
    }
}

// Rebuilds the list from the database for the family in the number box and then sets the buttons
// to match.
void FamilyForm::childrenChanged(bool childJustAdded) {
    children_->clear();
    for (const std::string& lineText : childLines(session_.context().database, shownFamily()))
        children_->addItem(qt(lineText));
    setChildButtons(childJustAdded);
}

// Refills both partner lines from the database and sets their Show Details buttons again; an
// out-of-range number box changes nothing.
void FamilyForm::partnersChanged() {
    const Database& db = session_.context().database;
    const int f = shownFamily();
    if (f <= 0 || f > db.familyBound()) return;
    husband_->setText(qt(partnerLine(db, db.family(f).husband())));
    wife_->setText(qt(partnerLine(db, db.family(f).wife())));
    showHusband_->setEnabled(!husband_->text().startsWith('0'));
    showWife_->setEnabled(!wife_->text().startsWith('0'));
}

// The fields are in the order date, place, source, notes.
FamilyFields FamilyForm::fieldsFromBoxes() const {
    return {date_->text().toStdString(), place_->text().toStdString(), source_->text().toStdString(),
            notes_->toPlainText().toStdString()};
}

// Writes the four typed fields into the shown family inside an edit scope named after it, such as
// "Edit Family 12"; returns false without an edit for an out-of-range number, else what
// storeFamilyFields returns.
bool FamilyForm::storeFields() {
    Database& db = session_.context().database;
    const int f = shownFamily();
    if (f <= 0 || f > db.familyBound()) return false;
    EditScope edit = session_.beginEdit("Edit Family " + std::to_string(f));
    return storeFamilyFields(db.family(f), fieldsFromBoxes());
}

// A hidden form or an out-of-range family never counts as having unsaved typing.
bool FamilyForm::hasUnsavedTyping() const {
    const Database& db = session_.context().database;
    const int f = shownFamily();
    if (isHidden() || f <= 0 || f > db.familyBound()) return false;
    return familyFieldsDiffer(db.family(f), fieldsFromBoxes());
}

// Saves the typed fields, refreshes the root list when the host gives a callback, and ends any
// linking mode.
void FamilyForm::save() {
    EntryContext& c = session_.context();
    storeFields();
    if (session_.host().refreshRootList) session_.host().refreshRootList();
    // The form stays on screen when the save is part of a handover to another form.
    if (c.handover == FormHandover::None) hide();
    c.linking.clearMode();
}

// Nothing is stored; the boxes are refilled the next time a family is shown.
void FamilyForm::cancel() {
    session_.linking().clearMode();
    hide();
}

// Saves with the handover set so the form stays visible, then opens the husband or wife by the
// number at the start of that partner's line.
void FamilyForm::showPartner(bool wife) {
    EntryContext& c = session_.context();
    c.handover = FormHandover::FamilyToIndividual;
    session_.individualForm().hide();
    save();
    c.handover = FormHandover::None;
    const int id = leadingNumber((wife ? wife_ : husband_)->text().toStdString());
    c.currentperson = id;
    // The current person is set even when the line has no number, but no form is opened then.
    if (id == 0) return;
    session_.individualForm().showIndividual(id);
}

// Returns the row of the first selected line, or -1 when nothing is selected.
int FamilyForm::selectedChildRow() const {
    const QList<QListWidgetItem*> selected = children_->selectedItems();
    return selected.isEmpty() ? -1 : children_->row(selected.front());
}

// A single child is opened without needing a selection; with more, the selected line is used or
// the user is told to pick one.
void FamilyForm::showChildButton() {
    EntryContext& c = session_.context();
    if (children_->count() == 1) {
        c.handover = FormHandover::SingleChild;
        showChildOfLine(0);
        return;
    }
    const int row = selectedChildRow();
    if (row < 0) {
        c.prompter.message("To display details of a child, select a child from the list and then click on the 'Show "
                           "Details ...' button",
                           "Show Child's Details", MessageIcon::Information);
        return;
    }
    c.handover = FormHandover::FamilyToIndividual;
    showChildOfLine(row);
}

// Works for a double-click, Ctrl+G and the button alike: it saves, hides the individual form and
// opens the child whose number starts the line.
void FamilyForm::showChildOfLine(int row) {
    EntryContext& c = session_.context();
    if (c.handover != FormHandover::SingleChild) c.handover = FormHandover::FamilyToIndividual;
    save();
    session_.individualForm().hide();
    const int line = c.handover == FormHandover::SingleChild ? 0 : row;
    c.handover = FormHandover::None;
    // The handover is already cleared, so a row outside the list returns without opening anything.
    if (line < 0 || line >= children_->count()) return;
    const int id = leadingNumber(children_->item(line)->text().toStdString());
    c.currentperson = id;
    if (id == 0) return;
    session_.individualForm().showIndividual(id);
}

// Starts a new-child link: the typed fields are stored first, the linking mode becomes NewChild
// and the selection form opens to pick or create the child.
void FamilyForm::addChild() {
    EntryContext& c = session_.context();
    const int f = shownFamily();
    if (f <= 0 || f > c.database.familyBound()) return;
    // A family at kMaxChildren or more is refused and nothing changes.
    if (session_.refused(c.database.family(f).childcount >= kMaxChildren ? LinkRefusal::TooManyChildren
                                                                         : LinkRefusal::None))
        return;
    storeFields();
    c.linking.entrymode = EntryMode::NewChild;
    // Add Child stays disabled until the next ordinary activation of this form enables it again.
    addChild_->setEnabled(false);
    SelectionForm& selection = session_.selectionForm();
    selection.setUp(EntryMode::NewChild);
    const QRect window = session_.windowGeometry();
    // The selection form is placed so its left edge sits back from the window's right edge: window
    // width 1000 and frame width 300 give 1000 - 318 = 682.
    selection.showAt(window.width() - static_cast<int>(1.06 * selection.frameGeometry().width()));
}

// Needs at least one line and a selected line; each failure shows a message and moves focus to
// where the user should act next.
void FamilyForm::deleteChild() {
    EntryContext& c = session_.context();
    if (children_->count() == 0) {
        c.prompter.message("There are no children to delete!!", "Delete Child", MessageIcon::Exclamation);
        ok_->setFocus();
        return;
    }
    const int row = selectedChildRow();
    if (row < 0) {
        c.prompter.message("Select child to be deleted from the list, and then click on 'Delete Child' Button",
                           "Delete Child", MessageIcon::Exclamation);
        children_->setFocus();
        return;
    }
    EditScope edit = session_.beginEdit("Delete Child");
    // Positions in the family are 1-based, so list row 0 is child 1; the call returns the removed
    // child's number, or 0.
    const int child = gorvane::deleteChild(c.database, shownFamily(), row + 1);
    edit.finish();
    IndividualForm& individual = session_.individualForm();
    // If the individual form is showing the removed child, its parent family display is cleared.
    if (individual.isVisible() && child != 0 && individual.shownId() == child) individual.parentFamilyCleared();
    c.linking.clearMode();
    childrenChanged(false);
    // The lists after an edit are refreshed, when the host provides that callback.
    if (session_.host().listsAfterEdit) session_.host().listsAfterEdit(0);
}

// First step of a re-order: records the selected child and its 1-based position in the linking
// state and enters Reorder mode; the next click on a line of this family's list completes the
// move.
void FamilyForm::reorderChildren() {
    EntryContext& c = session_.context();
    const int lines = children_->count();
    if (lines <= 1) {
        c.prompter.message(lines == 1 ? "You cannot re-order children in a single child family!"
                                      : "There are no children to re-order!!",
                           "Re-Order Children", MessageIcon::Exclamation);
        ok_->setFocus();
        return;
    }
    const int row = selectedChildRow();
    if (row < 0) {
        c.prompter.message("Select 'out of order' child from the list, then click on 'Re-Order Children' Button, and "
                           "THEN click on this child's correct place in the list  -  the other children will be moved "
                           "down the list automatically",
                           "Re-Order Children", MessageIcon::Exclamation);
        children_->setFocus();
        return;
    }
    // The child is recorded by the number that starts its line, and its place by row + 1.
    c.linking.reorderitem = leadingNumber(children_->item(row)->text().toStdString());
    c.linking.reorderfirst = row + 1;
    c.linking.reorderlist = ReorderList::Children;
    c.linking.currentfamily = shownFamily();
    c.linking.entrymode = EntryMode::Reorder;
}

void FamilyForm::childLineClicked(int row) {
    EntryContext& c = session_.context();
    LinkingState& linking = c.linking;
    if (linking.entrymode == EntryMode::Reorder && linking.reorderlist == ReorderList::Children &&
        linking.currentfamily == shownFamily()) {
        const int to = row + 1;
        // Clicking the child's own line again moves nothing.
        if (to != linking.reorderfirst) {
            EditScope edit = session_.beginEdit("Re-Order Children");
            moveChild(c.database, shownFamily(), linking.reorderfirst, to);
            edit.finish();
            childrenChanged(false);
        }
    }
    // Every click on a line ends the linking mode, whether or not a move was pending.
    linking.clearMode();
}

}  // namespace gorvane
