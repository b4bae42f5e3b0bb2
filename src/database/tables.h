// The family database: one table of individuals indexed by ID and one table
// of families indexed by family number, plus the file state that travels
// with them. Slot 0 of each table exists and is never used.
//
// Fixed-width fields (forenames 20, surname 25, dates 20 characters) are cut
// when stored through the set* helpers; trailing spaces are never significant.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/field_text.h"
#include "database/kept/kept_lines.h"
#include "database/table_allocator.h"
#include "database/text_slab.h"

namespace gorvane {

inline constexpr std::string_view kUnknownSex = "U";

constexpr std::size_t kForenamesWidth = 20;
constexpr std::size_t kSurnameWidth = 25;
constexpr std::size_t kDateWidth = 20;
constexpr int kMaxSpouseFamilies = 9;
constexpr int kMaxChildren = 20;
constexpr int kFirstIndividualBound = 800;
constexpr int kFirstFamilyBound = 400;
constexpr int kIndividualGrowth = 200;
constexpr int kFamilyGrowth = 100;
constexpr int kHighestNumber = 32767;  // IDs and family numbers are 16-bit

// tagflags bits
constexpr int16_t kTagHideDescendants = 1;
constexpr int16_t kTagHighlight = 2;

struct Individual {
    // The fields every walk over the tables reads come first, so that they
    // share the record's first cache lines.
    FieldText sex;  // "M", "F", or "U" (not known) for a person; empty in an empty slot
    int16_t parentfamily = 0;
    int16_t spousecount = 0;
    int16_t tagflags = 0;
    std::array<int16_t, kMaxSpouseFamilies + 1> spousefamilies{};  // slots 1..9 used
    FieldText forenames;  // fixed 20
    FieldText surname;    // fixed 25, stored as typed
    FieldText birthdate;  // fixed 20
    FieldText deathdate;  // fixed 20
    FieldText birthplace;
    FieldText deathplace;
    FieldText burialplace;
    FieldText birthsource;
    FieldText deathsource;
    FieldText occupation;
    FieldText address;
    FieldText phone;
    FieldText alias;
    FieldText foreignname;
    FieldText treenote;
    FieldText hiddennote;

    void setForenames(std::string_view text);
    void setSurname(std::string_view text);
    void setBirthdate(std::string_view text);
    void setDeathdate(std::string_view text);

    // The slot holds a person: one of known sex or of sex "U".
    bool valid() const { return sex == "M" || sex == "F" || sex == "U"; }
    // Forenames or surname not blank, or a link to a family (a non-zero
    // parent family or spouse family).
    bool hasNameOrLink() const;
    bool highlighted() const { return (tagflags & kTagHighlight) != 0; }
    bool descendantsHidden() const { return (tagflags & kTagHideDescendants) != 0; }
};

// Member slots: 1 husband, 2 wife, 3..22 children (child k in slot k + 2).
constexpr int kHusbandSlot = 1;
constexpr int kWifeSlot = 2;
constexpr int kFirstChildSlot = 3;
constexpr int kLastMemberSlot = 22;

struct Family {
    std::array<int16_t, kLastMemberSlot + 1> members{};  // slot 0 unused
    int16_t childcount = 0;
    FieldText marriagedate;  // fixed 20
    FieldText marriageplace;
    FieldText marriagesource;
    FieldText familynote;

    int16_t& husband() { return members[kHusbandSlot]; }
    int16_t husband() const { return members[kHusbandSlot]; }
    int16_t& wife() { return members[kWifeSlot]; }
    int16_t wife() const { return members[kWifeSlot]; }
    // child(1) .. child(20)
    int16_t& child(int k) { return members[static_cast<std::size_t>(k + 2)]; }
    int16_t child(int k) const { return members[static_cast<std::size_t>(k + 2)]; }

    void setMarriagedate(std::string_view text);

    // Present when it has a husband, a wife or a first child.
    bool present() const { return husband() != 0 || wife() != 0 || child(1) != 0; }
    // A family note containing "DIV" in any case marks a divorce.
    bool divorced() const;
};

class RecordCapture;

// The capture of the edit under way (record_capture.h), if any. A copy of
// the tables starts without one, and tables assigned to keep theirs.
struct CaptureLink {
    RecordCapture* target = nullptr;
    CaptureLink() = default;
    CaptureLink(const CaptureLink&) {}
    CaptureLink& operator=(const CaptureLink&) { return *this; }
};

struct Database {
    // Where a load keeps the longer texts it reads into these tables. It is
    // declared first so that it goes last, after every field.
    OwnedTextSlab texts;
    std::vector<Individual, TableAllocator<Individual>> individuals;  // index = ID; size = upper bound + 1
    std::vector<Family, TableAllocator<Family>> families;              // index = family number
    int16_t maxindividual = 0;
    int16_t maxfamily = 0;
    std::string currentfile;
    // Changes not yet saved. The editing layer sets it after each edit, an
    // undo or a redo; a load, a save and a new file clear it.
    bool datachanged = false;
    std::string filedate;
    std::string originatorname;
    std::string originatoraddress;
    std::string originatorphone;
    // The lines of the file the tables were read from (none for a new file).
    KeptLines kept;
    CaptureLink capture;

    TextSlab& textSlab();

    // Empty tables for IDs 0..800 and families 0..400; counters as given.
    void createEmpty(int16_t firstMaxIndividual, int16_t firstMaxFamily);
    bool empty() const { return individuals.empty(); }

    int individualBound() const { return static_cast<int>(individuals.size()) - 1; }
    int familyBound() const { return static_cast<int>(families.size()) - 1; }

    void growIndividuals();
    void growFamilies();

    // Makes room for storing ID / family number n with at most one growth
    // step. Returns false when n is out of reach (beyond one step or 32767).
    bool makeRoomForIndividual(int n);
    bool makeRoomForFamily(int n);
    // Makes room for n (as makeRoomFor... does) in as many growth steps as
    // it takes. False only beyond 32767.
    bool reachIndividual(int n);
    bool reachFamily(int n);

    // maxindividual + 1 (growing the table first when needed). 0 when the
    // numbers are used up (32767 is the highest): nothing changes then, and
    // the caller shows kNoMoreIndividualsMessage or kNoMoreFamiliesMessage.
    int16_t newIndividualId();
    int16_t newFamilyNumber();
    bool individualNumbersUsedUp() const { return maxindividual >= kHighestNumber; }
    bool familyNumbersUsedUp() const { return maxfamily >= kHighestNumber; }

    bool isValidPerson(int id) const {
        return id > 0 && id < static_cast<int>(individuals.size()) && individuals[static_cast<std::size_t>(id)].valid();
    }
    bool isPresentFamily(int f) const {
        return f > 0 && f < static_cast<int>(families.size()) && families[static_cast<std::size_t>(f)].present();
    }

    // Reaching a record through tables that are not const is how an edit
    // writes it: the capture under way (if any) copies it first.
    Individual& person(int id) {
        if (capture.target) noteTouchedPerson(id);
        return individuals[static_cast<std::size_t>(id)];
    }
    const Individual& person(int id) const { return individuals[static_cast<std::size_t>(id)]; }
    Family& family(int f) {
        if (capture.target) noteTouchedFamily(f);
        return families[static_cast<std::size_t>(f)];
    }
    const Family& family(int f) const { return families[static_cast<std::size_t>(f)]; }
    // A deleted record's kept lines are not written back; an undo gives them back.
    void forgetKeptIndividual(int id);
    void forgetKeptFamily(int f);

private:
    void noteTouchedPerson(int id);
    void noteTouchedFamily(int f);
};

// What a command that would add a person or a family says when the
// numbers are used up; it then changes nothing.
inline constexpr std::string_view kNumbersUsedUpCaption = "File is full";
inline constexpr std::string_view kNoMoreIndividualsMessage =
    "No more individuals can be added: ID numbers cannot go above 32767";
inline constexpr std::string_view kNoMoreFamiliesMessage =
    "No more families can be added: family numbers cannot go above 32767";

// forenames trimmed, one space, surname trimmed.
std::string displayName(const Individual& person);

// A date counts as present when its trimmed text is not empty and its first
// character is not NUL.
bool datePresent(std::string_view date);

}  // namespace gorvane
