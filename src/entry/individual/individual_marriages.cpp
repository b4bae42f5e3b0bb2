// The individual form's marriage commands: Add, Amend, Delete and Re-order
// Marriages, and a click on a marriages-list line.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editing/entry_lines.h"
#include "editing/linking.h"
#include "database/text.h"
#include "entry/entry_session.h"
#include "entry/family/family_form.h"
#include "entry/individual/individual_form.h"
#include "entry/selection/selection_form.h"

namespace gorvane {

namespace {

// True only for an ID inside the individual table whose stored sex, uppercased, is "M". A zero,
// negative or out-of-range ID gives false, so callers treat that owner as not male and look for a
// male spouse.
bool ownerIsMale(const Database& db, int id) {
    return id > 0 && id <= db.individualBound() && upper(db.person(id).sex) == "M";
}

}  // namespace

// Stores the shown person first, creating them when the number box holds maxindividual + 1. It
// then records that person as the linking owner and opens the selection form for a spouse of the
// other sex; the selection form's buttons finish the link.
void IndividualForm::addMarriage() {
    EntryContext& c = session_.context();
    Database& db = c.database;
    const int id = shownId();
    // An empty or zero number box leaves nothing to link, so the form is only hidden.
    if (id <= 0) {
        hide();
        return;
    }
    if (!checkNameAndGender(false)) return;
    // A number past the next free ID is neither a stored nor a new person, so nothing happens. For
    // example, with maxindividual 40, a box showing 42 returns here.
    if (id > db.maxindividual + 1) return;
    if (id > kHighestNumber) {  // every ID number is taken: nothing is stored
        session_.prompter().message(std::string(kNoMoreIndividualsMessage), std::string(kNumbersUsedUpCaption),
                                    MessageIcon::Exclamation);
        return;
    }
    // Only an existing person can already hold too many marriages, so a new person (ID
    // maxindividual + 1) skips this check; a refusal ends the command.
    if (id <= db.maxindividual && session_.refused(hasRoomForMarriage(db, id) ? LinkRefusal::None
                                                                               : LinkRefusal::TooManyMarriages))
        return;
    // Called before the person's record is written at the next steps.
    ensureTableRoom(id);
    // The new/edit choice is made while maxindividual still excludes the new ID, which is why this
    // comparison must come before the increment below.
    EditScope edit = session_.beginEdit(std::string(id == db.maxindividual + 1 ? "New Individual " : "Edit Individual "));
    const bool stored = storeIndividualFields(db.person(id), fieldsFromBoxes());
    // The name is appended after storing, so the Edit menu names the person as the boxes just
    // stored them.
    edit.rename(edit.name() + displayName(std::as_const(db).person(id)));
    // A new person raises maxindividual to their ID, closes the edit, is added to the lists and
    // enables Delete. An existing person refreshes the lists only when storeIndividualFields
    // reports a change.
    if (id == db.maxindividual + 1) {
        db.maxindividual = static_cast<int16_t>(id);
        edit.finish();
        if (session_.host().addPersonToLists) session_.host().addPersonToLists(id);
        delete_->setEnabled(true);
    } else if (stored && session_.host().listsAfterEdit) {
        session_.host().listsAfterEdit(id);
    }
    c.linking.owner = id;
    c.linking.entrymode = ownerIsMale(db, id) ? EntryMode::FemaleSpouse : EntryMode::MaleSpouse;
    // Add Marriage stays disabled while the selection form is open; SelectionForm::cancel enables
    // it again.
    addMarriage_->setEnabled(false);
    session_.familyForm().hide();
    session_.selectionForm().setUp(c.linking.entrymode);
    session_.selectionForm().showAt(0);
}

// The first step of a spouse exchange. It records the family on the selected line as amendedfamily
// and opens the selection form in an Amend mode, where the chosen person replaces that family's
// spouse.
void IndividualForm::amendMarriage() {
    EntryContext& c = session_.context();
    if (marriages_->count() == 0) {
        c.prompter.message("There are no marriages to correct!", "Amend Marriage", MessageIcon::Exclamation);
        ok_->setFocus();
        return;
    }
    const int row = selectedMarriageRow();
    if (row < 0) {
        c.prompter.message("Select 'erroneous' spouse from the list, then click on 'Amend Marriages' Button, and THEN "
                           "select 'correct' spouse from the new window which appears",
                           "Amend Marriage", MessageIcon::Exclamation);
        marriages_->setFocus();
        return;
    }
    // leadingNumber reads the family number that begins a marriages-list line.
    c.linking.amendedfamily = leadingNumber(marriages_->item(row)->text().toStdString());
    c.linking.owner = shownId();
    c.linking.entrymode = ownerIsMale(c.database, shownId()) ? EntryMode::AmendFemale : EntryMode::AmendMale;
    amendMarriage_->setEnabled(false);
    session_.selectionForm().setUp(c.linking.entrymode);
    session_.selectionForm().showAt(0);
}

void IndividualForm::deleteMarriage() {
    EntryContext& c = session_.context();
    Database& db = c.database;
    if (marriages_->count() == 0) {
        c.prompter.message("There are no marriages to delete!!", "Delete Marriage", MessageIcon::Exclamation);
        ok_->setFocus();
        return;
    }
    const int row = selectedMarriageRow();
    if (row < 0) {
        c.prompter.message("Select marriage to be deleted from the list, and then click on 'Delete Marriage' Button",
                           "Delete Marriage", MessageIcon::Exclamation);
        marriages_->setFocus();
        return;
    }
    const int f = leadingNumber(marriages_->item(row)->text().toStdString());
    // The child count is read only for a family number inside the family table.
    if (f > 0 && f <= db.familyBound() && db.family(f).childcount > 0) {
        c.prompter.message("You cannot delete a marriage where there are children.  Either use 'Amend Marriage' to "
                           "change the spouse, or double click on the spouse (revealing the Family Form) and delete "
                           "the children first.",
                           "Delete Marriage", MessageIcon::Exclamation);
        c.linking.clearMode();
        return;
    }
    {
        EditScope edit = session_.beginEdit("Delete Marriage");
        gorvane::deleteMarriage(db, f, shownId());
    }
    FamilyForm& family = session_.familyForm();
    // A family form still showing the deleted family is hidden.
    if (family.isVisible() && family.shownFamily() == f) family.hide();
    c.linking.clearMode();
    marriagesChanged();
    if (session_.host().listsAfterEdit) session_.host().listsAfterEdit(0);
}

// The first of two steps. It records the family on the selected line and its 1-based place, then
// enters Reorder mode; the move happens in marriageLineClicked. For example, selecting row 2 sets
// reorderfirst to 3.
void IndividualForm::reorderMarriages() {
    EntryContext& c = session_.context();
    const int lines = marriages_->count();
    if (lines <= 1) {
        c.prompter.message(lines == 1 ? "You cannot re-order spouses in a single marriage family!"
                                      : "There are no marriages to re-order!!",
                           "Re-Order Marriages", MessageIcon::Exclamation);
        ok_->setFocus();
        return;
    }
    const int row = selectedMarriageRow();
    if (row < 0) {
        c.prompter.message("Select 'out of order' spouse from the list, then click on 'Re-Order Marriages' Button, "
                           "and THEN click on this spouse's correct place in the list  -  the other spouses will be "
                           "moved down the list automatically",
                           "Re-Order Marriages", MessageIcon::Exclamation);
        marriages_->setFocus();
        return;
    }
    c.linking.reorderitem = leadingNumber(marriages_->item(row)->text().toStdString());
    c.linking.owner = shownId();
    c.linking.reorderfirst = row + 1;
    c.linking.reorderlist = ReorderList::Marriages;
    c.linking.entrymode = EntryMode::Reorder;
}

// Every click enables Show Family. In Reorder mode for marriages, the clicked line's 1-based place
// is the target. For example, with reorderfirst 3, a click on row 0 gives to = 1, and
// moveSpouseFamily moves that family from place 3 to place 1.
void IndividualForm::marriageLineClicked(int row) {
    LinkingState& linking = session_.linking();
    showFamily_->setEnabled(true);
    if (linking.entrymode == EntryMode::Reorder && linking.reorderlist == ReorderList::Marriages) {
        const int to = row + 1;
        // A click on the same line, or while another person is shown than the owner who started
        // the reorder, moves nothing.
        if (to != linking.reorderfirst && linking.owner == shownId()) {
            EditScope edit = session_.beginEdit("Re-Order Marriages");
            moveSpouseFamily(session_.context().database, linking.owner, linking.reorderfirst, to);
            edit.finish();
            rebuildMarriages();
        }
    }
    // The mode ends after this click, whether or not a move happened, unless typingNewPerson says
    // a new person is being typed.
    if (!typingNewPerson(linking.entrymode)) linking.clearMode();
}

}  // namespace gorvane
