/*
 * Carries values between an Individual or Family record and the strings the forms edit. For a
 * person, kFields pairs each form box with its record field and a Rule, so the compare and the
 * store walk the same list and agree on what counts as a change. A store writes only fields that
 * differ, leaves the rest as stored, and reports whether anything was written. Dates are shown
 * through shownDate and compared through sameDate, so a date left as the form shows it is
 * unchanged.
 */
#include "editing/individual_fields.h"

#include "database/text.h"
#include "files/dates/gedcom_date.h"

namespace gorvane {

namespace {

// How one box compares with and is written to its field.
enum class Rule {
    Fixed,  // compared without trailing blanks, stored cut to its width
    Date,   // compared trimmed on both sides, stored cut to 20
    Note,   // compared as typed, stored trimmed
    Plain,  // compared and stored as typed
};

// Example for Fixed: a stored "Ann   " and a typed "Ann" compare equal, so padding alone never
// rewrites a name.
bool differs(Rule rule, const std::string& box, const std::string& stored) {
    switch (rule) {
        case Rule::Fixed: return trimRight(box) != trimRight(stored);
        case Rule::Date: return !sameDate(box, stored);  // a date shown in the program's form is unchanged
        case Rule::Note:
        case Rule::Plain: return box != stored;
    }
    return false;
}

struct FieldRef {
    Rule rule;
    // Member pointers: each entry reads fields.*box and person.*field, so one loop covers every
    // field.
    std::string IndividualFields::*box;
    FieldText Individual::*field;
    // Width is used only by Fixed and Date; the 0 of the other entries is never read.
    std::size_t width;
};

// In the order the form stores them.
const FieldRef kFields[] = {
    {Rule::Fixed, &IndividualFields::forenames, &Individual::forenames, kForenamesWidth},
    {Rule::Fixed, &IndividualFields::surname, &Individual::surname, kSurnameWidth},
    {Rule::Plain, &IndividualFields::birthplace, &Individual::birthplace, 0},
    {Rule::Date, &IndividualFields::deathdate, &Individual::deathdate, kDateWidth},
    {Rule::Date, &IndividualFields::birthdate, &Individual::birthdate, kDateWidth},
    {Rule::Plain, &IndividualFields::deathplace, &Individual::deathplace, 0},
    {Rule::Plain, &IndividualFields::birthsource, &Individual::birthsource, 0},
    {Rule::Plain, &IndividualFields::deathsource, &Individual::deathsource, 0},
    {Rule::Note, &IndividualFields::treenote, &Individual::treenote, 0},
    {Rule::Note, &IndividualFields::alias, &Individual::alias, 0},
    {Rule::Note, &IndividualFields::foreignname, &Individual::foreignname, 0},
    {Rule::Note, &IndividualFields::hiddennote, &Individual::hiddennote, 0},
    {Rule::Plain, &IndividualFields::occupation, &Individual::occupation, 0},
    {Rule::Plain, &IndividualFields::address, &Individual::address, 0},
    {Rule::Plain, &IndividualFields::burialplace, &Individual::burialplace, 0},
    {Rule::Plain, &IndividualFields::phone, &Individual::phone, 0},
};

std::string stored(Rule rule, const std::string& box, std::size_t width) {
    switch (rule) {
        case Rule::Fixed:
        // cutToWidth counts characters, so a stored name or date never ends in half a character.
        case Rule::Date: return cutToWidth(box, width);
        case Rule::Note: return std::string(trim(box));
        case Rule::Plain: return box;
    }
    return box;
}

// Any choice but Male stores "F"; both callers screen out None first.
std::string sexLetter(SexChoice sex) { return sex == SexChoice::Male ? "M" : "F"; }

}  // namespace

IndividualFields loadIndividualFields(const Individual& p) {
    IndividualFields f;
    f.forenames = p.forenames;
    f.surname = p.surname;
    // Note boxes are loaded trimmed, matching how they are stored.
    f.foreignname = std::string(trim(p.foreignname));
    f.alias = std::string(trim(p.alias));
    f.address = p.address;
    f.phone = p.phone;
    f.occupation = p.occupation;
    f.birthdate = shownDate(p.birthdate);
    f.deathdate = shownDate(p.deathdate);
    f.birthplace = p.birthplace;
    f.deathplace = p.deathplace;
    f.birthsource = p.birthsource;
    f.deathsource = p.deathsource;
    f.burialplace = p.burialplace;
    f.treenote = std::string(trim(p.treenote));
    f.hiddennote = std::string(trim(p.hiddennote));
    // Anything other than M or m loads as Female, so a loaded form never holds None.
    f.sex = (p.sex == "M" || p.sex == "m") ? SexChoice::Male : SexChoice::Female;
    return f;
}

bool individualFieldsDiffer(const Individual& person, const IndividualFields& fields) {
    for (const FieldRef& ref : kFields) {
        if (differs(ref.rule, fields.*ref.box, person.*ref.field)) return true;
    }
    // None leaves sex out of the compare; otherwise the compare is exact, so a stored "m" against
    // Male counts as a change and becomes "M".
    return fields.sex != SexChoice::None && sexLetter(fields.sex) != person.sex;
}

bool storeIndividualFields(Individual& person, const IndividualFields& fields) {
    bool written = false;
    for (const FieldRef& ref : kFields) {
        if (!differs(ref.rule, fields.*ref.box, person.*ref.field)) continue;
        person.*ref.field = stored(ref.rule, fields.*ref.box, ref.width);
        written = true;
    }
    if (fields.sex != SexChoice::None && sexLetter(fields.sex) != person.sex) {
        person.sex = sexLetter(fields.sex);
        written = true;
    }
    return written;
}

// Only non-blank boxes are remembered, each into its repeat value, its enable flag and its params
// slot; a blank box leaves the last remembered value. values and slots must stay in the same
// order.
void rememberRepeatValues(const IndividualFields& fields, Params& params, EntryOptions& entry) {
    const std::string* values[kRepeatFieldCount] = {&fields.surname,    &fields.address,    &fields.phone,
                                                    &fields.birthplace, &fields.deathplace, &fields.burialplace};
    const int slots[kRepeatFieldCount] = {slot::kRepeatSurname,    slot::kRepeatAddress,    slot::kRepeatPhone,
                                          slot::kRepeatBirthPlace, slot::kRepeatDeathPlace, slot::kRepeatBurialPlace};
    for (int k = 0; k < kRepeatFieldCount; ++k) {
        const std::string value(trim(*values[k]));
        if (value.empty()) continue;
        entry.repeatValues[static_cast<std::size_t>(k)] = value;
        entry.repeatEnabled[static_cast<std::size_t>(k)] = true;
        params[slots[k]].set(value);
    }
}

FamilyFields loadFamilyFields(const Family& family) {
    return {shownDate(family.marriagedate), family.marriageplace, family.marriagesource, std::string(trim(family.familynote))};
}

bool familyFieldsDiffer(const Family& family, const FamilyFields& fields) {
    return !sameDate(fields.marriagedate, family.marriagedate) || fields.marriageplace != family.marriageplace ||
           fields.marriagesource != family.marriagesource || fields.familynote != family.familynote;
}

bool storeFamilyFields(Family& family, const FamilyFields& fields) {
    bool written = false;
    if (!sameDate(fields.marriagedate, family.marriagedate)) {
        // Written only when sameDate finds a real difference, so a date in shown form keeps the
        // stored text.
        family.setMarriagedate(fields.marriagedate);
        written = true;
    }
    if (fields.marriageplace != family.marriageplace) {
        family.marriageplace = fields.marriageplace;
        written = true;
    }
    if (fields.marriagesource != family.marriagesource) {
        family.marriagesource = fields.marriagesource;
        written = true;
    }
    if (fields.familynote != family.familynote) {
        // The note compares as typed but is stored trimmed, matching how loadFamilyFields shows
        // it.
        family.familynote = std::string(trim(fields.familynote));
        written = true;
    }
    return written;
}

}  // namespace gorvane
