/*
 * Turns each button of the selection form into a table edit, plus an outcome that the forms then
 * finish on the screen. The current `entrymode` picks the edit: new-partner modes make a family
 * for `owner` through createFamily, new-child modes add to the family form's family, and amend
 * modes put a new partner into `amendedfamily`. nameUnknown and enterDetailsNow first make a
 * placeholder, then link it in the same way. enterDetailsNow also moves the mode to its "2" step,
 * and moves it back when the link is refused. On a refusal `finish` stays None and the outcome
 * carries only the reason.
 */
#include "editing/selection_steps.h"

#include "database/text.h"

namespace gorvane {

namespace {

// In both steps of taking a new wife, the owner goes in the husband slot. Every other mode, the
// male ones included, puts the owner in the wife slot.
bool ownerIsHusband(EntryMode mode) {
    return mode == EntryMode::FemaleSpouse || mode == EntryMode::FemaleSpouse2;
}

// Only the first and "2" steps count here; FemaleSpouse3 and MaleSpouse3 do not.
bool newPartnerMode(EntryMode mode) {
    return mode == EntryMode::FemaleSpouse || mode == EntryMode::FemaleSpouse2 || mode == EntryMode::MaleSpouse ||
           mode == EntryMode::MaleSpouse2;
}

bool newChildMode(EntryMode mode) { return mode == EntryMode::NewChild || mode == EntryMode::NewChild2; }

// `person` is set even when the link is refused. For example, an owner who already has 9 spouse
// families gets 0 from createFamily with TooManyMarriages, and `family` and `finish` stay unset.
SelectionOutcome linkPartner(Database& db, LinkingState& linking, int partner) {
    SelectionOutcome out;
    out.person = partner;
    const int f = createFamily(db, linking.owner, partner, ownerIsHusband(linking.entrymode), &out.refusal);
    if (f == 0) return out;
    out.family = f;
    out.finish = SelectionFinish::NewPartner;
    return out;
}

SelectionOutcome linkChild(Database& db, int f, int child) {
    SelectionOutcome out;
    out.person = child;
    out.refusal = addChild(db, f, child);
    if (out.refusal != LinkRefusal::None) return out;
    out.family = f;
    out.finish = SelectionFinish::NewChild;
    return out;
}

// The mode picks the slot: AmendFemale replaces the wife and AmendMale the husband. The family
// comes from `amendedfamily`, not from the form.
SelectionOutcome exchange(Database& db, LinkingState& linking, int partner) {
    SelectionOutcome out;
    out.person = partner;
    out.refusal = exchangePartner(db, linking.amendedfamily, linking.entrymode == EntryMode::AmendFemale, partner);
    if (out.refusal != LinkRefusal::None) return out;
    out.family = linking.amendedfamily;
    out.finish = SelectionFinish::Amend;
    return out;
}

// The refusals that can be known before anything is made.
LinkRefusal refusalBefore(const Database& db, const LinkingState& linking, int familyOnForm) {
    // These checks run before any placeholder is made, so a refused step leaves no stray person
    // behind. The child check is skipped when `familyOnForm` is out of range. NoRoom is checked
    // for every mode, because every caller goes on to make a person.
    if (newPartnerMode(linking.entrymode) && !hasRoomForMarriage(db, linking.owner))
        return LinkRefusal::TooManyMarriages;
    if (newChildMode(linking.entrymode) && familyOnForm > 0 && familyOnForm <= db.familyBound() &&
        db.family(familyOnForm).childcount >= kMaxChildren)
        return LinkRefusal::TooManyChildren;
    if (db.maxindividual >= kHighestNumber) return LinkRefusal::NoRoom;
    return LinkRefusal::None;
}

}  // namespace

// The amend modes list the same people as the new-partner modes of the same sex. Every other mode,
// None and Reorder included, lists children.
SelectionKind selectionKindFor(EntryMode mode) {
    switch (mode) {
        case EntryMode::FemaleSpouse:
        case EntryMode::FemaleSpouse2:
        case EntryMode::AmendFemale: return SelectionKind::Wife;
        case EntryMode::MaleSpouse:
        case EntryMode::MaleSpouse2:
        case EntryMode::AmendMale: return SelectionKind::Husband;
        default: return SelectionKind::Child;
    }
}

SelectionOutcome takeHighlightedPerson(Database& db, LinkingState& linking, int person, int familyOnForm) {
    // Setting `person` here keeps the chosen person in the outcome for the modes that link
    // nothing.
    SelectionOutcome out;
    out.person = person;
    switch (linking.entrymode) {
        case EntryMode::FemaleSpouse:
        case EntryMode::MaleSpouse: out = linkPartner(db, linking, person); break;
        case EntryMode::NewChild: out = linkChild(db, familyOnForm, person); break;
        case EntryMode::AmendFemale:
        case EntryMode::AmendMale: out = exchange(db, linking, person); break;
        default: break;
    }
    // `datachanged` is set whenever there is no refusal, even for modes that link nothing.
    if (out.refusal == LinkRefusal::None) db.datachanged = true;
    return out;
}

SelectionOutcome nameUnknown(Database& db, LinkingState& linking, int familyOnForm) {
    const EntryMode mode = linking.entrymode;
    SelectionOutcome out;
    // A mode with no link to make only marks the data changed and returns an empty outcome; no
    // placeholder is made.
    if (!newPartnerMode(mode) && !newChildMode(mode) && !amending(mode)) {
        db.datachanged = true;
        return out;
    }
    out.refusal = refusalBefore(db, linking, familyOnForm);
    if (out.refusal != LinkRefusal::None) return out;

    // Only the male modes give "M"; the child modes, like the female ones, give "F".
    const bool male = mode == EntryMode::MaleSpouse || mode == EntryMode::MaleSpouse2 || mode == EntryMode::AmendMale;
    std::string surname;
    // A new child takes the surname of the husband of the form's family. For example, family 3
    // with husband 12 surnamed "Smith" gives the placeholder "?" "Smith". With no valid husband
    // the surname stays empty.
    if (newChildMode(mode) && familyOnForm > 0 && familyOnForm <= db.familyBound()) {
        const int husband = db.family(familyOnForm).husband();
        if (husband > 0 && husband <= db.individualBound()) surname = db.person(husband).surname;
    }
    const int q = createPlaceholder(db, male ? "M" : "F", surname);
    if (q == 0) {
        out.refusal = LinkRefusal::NoRoom;
        return out;
    }
    // The placeholder joins the lists at once only in the first-step modes and in the amend modes.
    // In the "2" modes the person is being typed in and joins on "O.K." instead.
    if (newPartnerMode(mode)) {
        out = linkPartner(db, linking, q);
        out.addToLists = mode == EntryMode::FemaleSpouse || mode == EntryMode::MaleSpouse;
    } else if (newChildMode(mode)) {
        out = linkChild(db, familyOnForm, q);
        out.addToLists = mode == EntryMode::NewChild;
    } else {
        out = exchange(db, linking, q);
        out.addToLists = true;
    }
    // `datachanged` is set even when the link is refused after this point, because the placeholder
    // is already in the tables.
    db.datachanged = true;
    return out;
}

// Partner 0 records a partner who is assumed to exist. The child modes and the other modes make
// nothing.
SelectionOutcome assumedToExist(Database& db, LinkingState& linking) {
    SelectionOutcome out;
    if (choosingNewPartner(linking.entrymode) || linking.entrymode == EntryMode::FemaleSpouse2 ||
        linking.entrymode == EntryMode::MaleSpouse2) {
        out = linkPartner(db, linking, 0);
    } else if (amending(linking.entrymode)) {
        out = exchange(db, linking, 0);
    }
    if (out.refusal == LinkRefusal::None) db.datachanged = true;
    return out;
}

// The refusal is checked while the mode is still the first step. The move to the "2" step then
// makes nameUnknown leave `addToLists` false. Amend modes keep their mode.
SelectionOutcome enterDetailsNow(Database& db, LinkingState& linking, int familyOnForm) {
    const EntryMode before = linking.entrymode;
    const LinkRefusal refusal = refusalBefore(db, linking, familyOnForm);
    if (refusal != LinkRefusal::None) {
        SelectionOutcome out;
        out.refusal = refusal;
        return out;
    }
    switch (before) {
        case EntryMode::NewChild: linking.entrymode = EntryMode::NewChild2; break;
        case EntryMode::MaleSpouse: linking.entrymode = EntryMode::MaleSpouse2; break;
        case EntryMode::FemaleSpouse: linking.entrymode = EntryMode::FemaleSpouse2; break;
        default: break;
    }
    SelectionOutcome out = nameUnknown(db, linking, familyOnForm);
    // After a refusal the session stays in its choosing step.
    if (out.refusal != LinkRefusal::None) linking.entrymode = before;
    return out;
}

}  // namespace gorvane
