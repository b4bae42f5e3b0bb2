/*
 * Runs the step-by-step entry of a new family group from clicks on people, then writes the group
 * to the database as a new family. The step counter in `run.step` and the slots of `groupmembers`
 * are the shared state: step 1 waits for the first partner, step 2 for the second, and later steps
 * for children, with each pick stored in slot step-1 before it is checked. startFamilyGroup begins
 * the run, familyGroupPick and familyGroupUndo move the counter, and familyGroupComplete or
 * cancelFamilyGroup end it with the step back at 0. Each returns whether the run has ended and the
 * family last opened; screen changes go through the prompter and the optional hooks.
 */
#include "search/family_group/family_group.h"

#include <exception>
#include <string>
#include <utility>

#include "database/text.h"
#include "search/family_group/family_group_texts.h"
#include "database/family_links.h"

namespace gorvane {

namespace texts = family_group_texts;

namespace {

// Picks are taken while the step counter is 1 to 19.
constexpr int kLastPickStep = 19;
// The last slot of `groupmembers`.
constexpr int kLastGroupSlot = 20;
constexpr const char* kBreak = "\n\r\n\r";
constexpr const char* kLineEnd = "\n\r";

int member(const FamilyGroupRun& run, int slot) { return run.groupmembers[static_cast<std::size_t>(slot)]; }

std::string name(const FamilyGroupRun& run, int id) { return nameOf(run.database, id); }

void showButton(FamilyGroupRun& run, GroupButton button, bool shown) {
    // An unset hook is skipped and leaves the screen as it is.
    if (run.hooks.showButton) run.hooks.showButton(button, shown);
}

void clearStatus(FamilyGroupRun& run) {
    if (run.hooks.clearStatus) run.hooks.clearStatus();
}

void cancelGroup(FamilyGroupRun& run) {
    // A set cancel hook runs instead of cancelFamilyGroup, so resetting the step and slots is left
    // to the hook.
    if (run.hooks.cancel) {
        run.hooks.cancel();
    } else {
        cancelFamilyGroup(run);
    }
}

void openFamilyForm(FamilyGroupRun& run, int family) {
    // The family is remembered even without a form hook, because resultOf reports it.
    run.family = family;
    if (run.hooks.openFamilyForm) run.hooks.openFamilyForm(family);
}

// The sex code as one stored character: a blank code is a space.
char sexCode(const Individual& person) { return person.sex.empty() ? ' ' : person.sex[0]; }

void warnAlreadySelected(FamilyGroupRun& run, int m) {
    run.prompter.message(name(run, m) + " has already been selected as part of this family group, please select again",
                         texts::kAlreadySelectedCaption, MessageIcon::Exclamation);
    // pickStep stores a pick before checking it, so this undo takes back the slot and step just
    // used.
    familyGroupUndo(run);
}

std::string alreadyLinkedQuestion(const FamilyGroupRun& run, int m, int first) {
    return name(run, m) + " and " + name(run, first) +
           " are already linked in a marriage/parnership.  Do you want to link them in a second "
           "marriage/partnership?" +
           kBreak + "Yes    -   they really did marry each other twice!" + kBreak +
           "No     -   display their existing marriage/partnership, for viewing, modification, or adding children" +
           kBreak + "Cancel -   individuals selected in error - cancel new family group";
}

// The second partner. Returns false when the step ended the pick.
void pickSecondPartner(FamilyGroupRun& run, int m) {
    const int first = member(run, 1);
    if (m == first) {
        warnAlreadySelected(run, m);
        return;
    }
    const Database& db = run.database;
    // Codes are compared as single characters, so two people with blank codes count as the same
    // gender.
    if (sexCode(db.person(m)) == sexCode(db.person(first))) {
        run.prompter.message(name(run, m) + " and " + name(run, first) +
                                 " are coded with the same gender! Please start family group again",
                             texts::kGenderConflictCaption, MessageIcon::Exclamation);
        cancelGroup(run);
        return;
    }
    const Individual& one = db.person(first);
    const Individual& other = db.person(m);
    if (one.spousecount > 0 && other.spousecount > 0) {
        // The question is asked once for each spouse family the two share; Yes moves on to the
        // next and, after the last, accepts the pick as a new marriage.
        for (int f : spouseFamiliesOf(db, first)) {
            for (int g : spouseFamiliesOf(db, m)) {
                if (f != g) continue;
                const MessageAnswer answer =
                    run.prompter.messageWithDefault(alreadyLinkedQuestion(run, m, first), texts::kAlreadyLinkedCaption,
                                                    MessageIcon::Question, MessageButtons::YesNoCancel,
                                                    MessageAnswer::No);
                if (answer == MessageAnswer::Cancel) {
                    cancelGroup(run);
                    return;
                }
                if (answer == MessageAnswer::No) {
                    run.prompter.prompt(texts::kExistingFamilyPrompt);
                    showButton(run, GroupButton::Undo, false);
                    showButton(run, GroupButton::Cancel, false);
                    showButton(run, GroupButton::Complete, false);
                    openFamilyForm(run, f);
                    // Step 0 ends the group: the existing family is shown instead of a new one
                    // being made.
                    run.step = 0;
                    run.prompter.prompt(texts::kSelectPrompt);
                    return;
                }
            }
        }
    }
    run.prompter.prompt("Family group - partner/spouse is " + name(run, m) +
                        " now click on first child or on Complete");
    showButton(run, GroupButton::Undo, true);
    showButton(run, GroupButton::Complete, true);
}

void pickChild(FamilyGroupRun& run, int m) {
    const int step = run.step;
    // The counter was raised before this call, so this pick sits in slot step-1 and earlier picks
    // in slots 1 to step-2. Example: the first child is picked at step 3 and stored in slot 3,
    // step becomes 4, slots 1 and 2 are checked, and the prompt names child 4-3 = 1.
    for (int slot = 1; slot <= step - 2; ++slot) {
        if (member(run, slot) == m) {
            warnAlreadySelected(run, m);
            return;
        }
    }
    // A person holds one parent family, so a child who already has one is refused.
    if (run.database.person(m).parentfamily >= 1) {
        run.prompter.message(name(run, m) + " is already the child of another family, please select again",
                             texts::kAlreadyChildCaption, MessageIcon::Exclamation);
        familyGroupUndo(run);
        return;
    }
    showButton(run, GroupButton::Undo, true);
    showButton(run, GroupButton::Complete, true);
    run.prompter.prompt("Family group - child " + std::to_string(step - 3) + " is " + name(run, m) +
                        " click on Undo, or on next child, or on Complete");
}

void pickStep(FamilyGroupRun& run, int m) {
    const int s = run.step;
    run.step = static_cast<int16_t>(s + 1);
    showButton(run, GroupButton::Undo, true);
    // Slot s takes the pick, so slot 1 is the first partner and slot 2 the second.
    run.groupmembers[static_cast<std::size_t>(s)] = static_cast<int16_t>(m);
    if (run.step == 2) {
        run.prompter.prompt("Family group - first member is " + name(run, m) +
                            " click on Undo if wrong, or on partner/spouse's name");
    } else if (run.step == 3) {
        pickSecondPartner(run, m);
    } else {
        pickChild(run, m);
    }
}

std::string confirmationText(const FamilyGroupRun& run, int lastChildSlot) {
    std::string text = std::string("Confirm selections for new family group") + kBreak + "Partners -" + kLineEnd;
    for (int slot = 1; slot <= 2; ++slot) text += "  " + name(run, member(run, slot)) + kLineEnd;
    if (lastChildSlot >= 3) {
        text += std::string(kLineEnd) + "Children -" + kLineEnd;
        for (int slot = 3; slot <= lastChildSlot; ++slot) text += "  " + name(run, member(run, slot)) + kLineEnd;
    }
    return text;
}

// A partner already in the most spouse families a person can have.
int partnerWithoutRoom(const FamilyGroupRun& run) {
    for (int slot = 1; slot <= 2; ++slot) {
        const int id = member(run, slot);
        if (id > 0 && run.database.person(id).spousecount >= kMaxSpouseFamilies) return id;
    }
    return 0;
}

// A run has ended when its step is 0.
FamilyGroupResult resultOf(const FamilyGroupRun& run) { return {run.step == 0, run.family}; }

}  // namespace

FamilyGroupResult startFamilyGroup(FamilyGroupRun& run) {
    run.step = 1;
    // Slots from an earlier run are cleared, so the checks and undo see only this group's picks.
    run.groupmembers.fill(0);
    run.prompter.prompt(texts::kStartPrompt);
    showButton(run, GroupButton::Cancel, true);
    return resultOf(run);
}

FamilyGroupResult familyGroupPick(FamilyGroupRun& run, int person) {
    // Picks before a start, after the end (step 0) or past step 19 are ignored, as are ids outside
    // the individual table. Step 19 fills slot 19, the last one a pick reaches, so a group holds
    // at most 17 children, in slots 3 to 19.
    if (person < 1 || run.step < 1 || run.step > kLastPickStep) return resultOf(run);
    if (person > run.database.individualBound()) return resultOf(run);
    try {
        pickStep(run, person);
    } catch (const std::exception& error) {
        run.prompter.prompt(std::string("Process cancelled ") + error.what() +
                            " ... Please select from the menu or toolbar");
        cancelGroup(run);
        // The step is forced to 0 even when a cancel hook does not reset it.
        run.step = 0;
    }
    return resultOf(run);
}

FamilyGroupResult familyGroupUndo(FamilyGroupRun& run) {
    clearStatus(run);
    // Undo goes back one step and clears the slot of the last pick. Example: with children in
    // slots 3 and 4 the step is 5; undo makes it 4, clears slot 4 and asks again for child no. 4-2
    // = 2.
    if (run.step > 0) run.step = static_cast<int16_t>(run.step - 1);
    if (run.step >= 0 && run.step <= kLastGroupSlot) {
        run.groupmembers[static_cast<std::size_t>(run.step)] = 0;
    }
    switch (run.step) {
        case 0: break;
        case 1:
            run.prompter.prompt(texts::kUndoFirstPrompt);
            showButton(run, GroupButton::Undo, false);
            break;
        case 2:
            run.prompter.prompt(texts::kUndoSecondPrompt);
            showButton(run, GroupButton::Complete, false);
            break;
        case 3: run.prompter.prompt(texts::kUndoFirstChildPrompt); break;
        default:
            run.prompter.prompt("entry cancelled - click on child no. " + std::to_string(run.step - 2) +
                                " in family, or on complete");
            break;
    }
    return resultOf(run);
}

FamilyGroupResult familyGroupComplete(FamilyGroupRun& run) {
    // Complete is offered once both partners are picked.
    if (run.step < 3 || run.step > kLastGroupSlot) return resultOf(run);
    clearStatus(run);
    Database& db = run.database;
    // Children fill slots 3 to step-1; at step 3 this gives 2, and the group has no children.
    const int lastChildSlot = run.step - 1;
    // A first partner whose sex code, trimmed and uppercased, begins with F is swapped into slot
    // 2, so slot 1 holds the husband.
    if (upper(trim(db.person(member(run, 1)).sex)).starts_with("F")) {
        std::swap(run.groupmembers[1], run.groupmembers[2]);
    }

    // A person holds at most nine spouse families: refuse rather than lose a link.
    if (const int full = partnerWithoutRoom(run); full != 0) {
        run.prompter.message(name(run, full) + " already has " + std::to_string(kMaxSpouseFamilies) +
                                 " marriages/partnerships - no more can be recorded",
                             texts::kTooManyMarriagesCaption, MessageIcon::Exclamation);
        cancelGroup(run);
        return resultOf(run);
    }
    const int f = db.maxfamily + 1;
    // Room for the new family number is checked before the confirmation is shown.
    if (!db.makeRoomForFamily(f)) {
        run.prompter.message("No more families can be recorded", texts::kTooManyMarriagesCaption,
                             MessageIcon::Exclamation);
        cancelGroup(run);
        return resultOf(run);
    }

    const MessageAnswer answer = run.prompter.message(confirmationText(run, lastChildSlot), texts::kConfirmCaption,
                                                      MessageIcon::Question, MessageButtons::OkCancel);
    if (answer == MessageAnswer::Cancel) {
        cancelGroup(run);
        return resultOf(run);
    }
    run.prompter.busy(true);
    run.prompter.prompt(texts::kProcessingPrompt);
    showButton(run, GroupButton::Undo, false);
    showButton(run, GroupButton::Cancel, false);
    showButton(run, GroupButton::Complete, false);

    const int h = member(run, 1);
    const int w = member(run, 2);
    for (int partner : {h, w}) {
        Individual& who = db.person(partner);
        // spousefamilies is filled from index 1: the count is raised first and then used as the
        // index, so a count of 2 puts the family at index 3. The room check above keeps this
        // within kMaxSpouseFamilies.
        who.spousecount = static_cast<int16_t>(who.spousecount + 1);
        who.spousefamilies[static_cast<std::size_t>(who.spousecount)] = static_cast<int16_t>(f);
    }
    // Nothing above `maxfamily` belongs to the file: the new record starts empty.
    Family& family = db.family(f);
    family = Family{};
    // maxfamily is raised only after the record is cleared, and both partners already point to it.
    db.maxfamily = static_cast<int16_t>(f);
    family.husband() = static_cast<int16_t>(h);
    family.wife() = static_cast<int16_t>(w);
    db.datachanged = true;
    for (int slot = 3; slot <= lastChildSlot; ++slot) {
        const int child = member(run, slot);
        // Children are appended the same way, from index 1, and each takes the new family as its
        // parent family.
        family.childcount = static_cast<int16_t>(family.childcount + 1);
        db.person(child).parentfamily = static_cast<int16_t>(f);
        family.child(family.childcount) = static_cast<int16_t>(child);
    }

    openFamilyForm(run, f);
    // Step 0 marks the group as done in the result.
    run.step = 0;
    run.prompter.busy(false);
    return resultOf(run);
}

FamilyGroupResult cancelFamilyGroup(FamilyGroupRun& run) {
    clearStatus(run);
    // Clears every slot and hides all three buttons, so a new group has to begin with
    // startFamilyGroup.
    run.step = 0;
    run.groupmembers.fill(0);
    run.prompter.prompt(texts::kCancelledPrompt);
    showButton(run, GroupButton::Undo, false);
    showButton(run, GroupButton::Complete, false);
    showButton(run, GroupButton::Cancel, false);
    return resultOf(run);
}

}  // namespace gorvane
