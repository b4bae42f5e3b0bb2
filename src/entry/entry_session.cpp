/*
 * Makes and owns the data-entry forms, each built with the session so it can reach the others. It
 * also turns selection outcomes into finishing steps on the screen. The individual, family and
 * selection forms are made at once; the option form is made only when first asked for.
 * finishSelection shows any refusal and stops there. Otherwise it hides the selection form, sets
 * `currentperson`, updates the form that holds the link and refreshes the lists.
 * offerUnsavedTyping asks about each form's unsaved typing and, when data is being replaced, hides
 * the forms and resets the linking state.
 */
#include "entry/entry_session.h"

#include <QListWidget>
#include <QPushButton>

#include "editing/selection_steps.h"
#include "entry/family/family_form.h"
#include "entry/foreign_name/foreign_name_option_form.h"
#include "entry/individual/individual_form.h"
#include "entry/selection/selection_form.h"

namespace gorvane {

EntrySession::EntrySession(EntryContext context, EntryHost host, QWidget* parent)
    : context_(context), host_(std::move(host)), parent_(parent) {
    individual_ = new IndividualForm(*this, parent);
    family_ = new FamilyForm(*this, parent);
    selection_ = new SelectionForm(*this, parent);
}

// A QPointer is null once its window has been destroyed, so the delete does nothing in that case.
EntrySession::~EntrySession() {
    delete option_.data();
    delete selection_.data();
    delete family_.data();
    delete individual_.data();
}

IndividualForm& EntrySession::individualForm() { return *individual_; }
FamilyForm& EntrySession::familyForm() { return *family_; }
SelectionForm& EntrySession::selectionForm() { return *selection_; }

ForeignNameOptionForm& EntrySession::optionForm() {
    if (!option_) option_ = new ForeignNameOptionForm(*this, parent_);
    return *option_;
}

// Falls back to the parent's frame, and to a fixed 1200 by 800 rectangle when there is no parent.
QRect EntrySession::windowGeometry() const {
    if (host_.windowGeometry) return host_.windowGeometry();
    return parent_ ? parent_->frameGeometry() : QRect(0, 0, 1200, 800);
}

bool EntrySession::refused(LinkRefusal refusal) {
    if (refusal == LinkRefusal::None) return false;
    const RefusalMessage message = refusalMessage(refusal);
    context_.prompter.message(message.text, message.caption, MessageIcon::Exclamation);
    return true;
}

void EntrySession::finishSelection(const SelectionOutcome& outcome) {
    // The method returns before hiding, so after a refusal the selection form stays as it was.
    if (refused(outcome.refusal)) return;
    selection_->hide();
    if (outcome.finish == SelectionFinish::None) return;
    context_.currentperson = outcome.person;
    // Only a real person is added (an assumed partner is 0), and only when the outcome says the
    // placeholder joins the lists at once.
    if (outcome.addToLists && outcome.person > 0 && host_.addPersonToLists) host_.addPersonToLists(outcome.person);
    switch (outcome.finish) {
        case SelectionFinish::NewPartner:
            individual_->addMarriageButton()->setEnabled(true);
            individual_->marriagesChanged();
            // The individual form is the active window again: while a
            // partner is being chosen it goes on to the new family.
            if (choosingNewPartner(context_.linking.entrymode)) individual_->activated();
            break;
        case SelectionFinish::NewChild:
            family_->addChildButton()->setEnabled(true);
            family_->childrenChanged(true);
            break;
        case SelectionFinish::Amend:
            individual_->marriagesChanged();
            individual_->amendMarriageButton()->setEnabled(true);
            // The family form is refreshed only when it shows the amended family.
            if (family_->isVisible() && family_->shownFamily() == outcome.family) family_->partnersChanged();
            break;
        case SelectionFinish::None: break;
    }
    // Who is a root of the file may have changed with the link.
    if (host_.listsAfterEdit) host_.listsAfterEdit(0);
}

// Each form is asked on its own; "No" leaves that form's typing unsaved.
void EntrySession::offerUnsavedTyping(bool replacingData) {
    if (individual_->hasUnsavedTyping()) {
        const MessageAnswer answer =
            context_.prompter.message("The Individual Form holds details that have not been saved; Save them now? ",
                                      "Unsaved Details", MessageIcon::Exclamation, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes) individual_->save();
    }
    if (family_->hasUnsavedTyping()) {
        const MessageAnswer answer =
            context_.prompter.message("The Family Form holds details that have not been saved; Save them now? ",
                                      "Unsaved Details", MessageIcon::Exclamation, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes) family_->save();
    }
    if (!replacingData) return;
    // The records the forms showed are about to go.
    selection_->hide();
    family_->hide();
    individual_->hide();
    // The reset stops any pending mode or family number from pointing into the records that are
    // about to be replaced.
    context_.linking = LinkingState{};
}

void EntrySession::applyForeignNameLayout() { individual_->applyForeignNameLayout(); }

}  // namespace gorvane
