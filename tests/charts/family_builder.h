// Hand-made families for the chart tests: people and marriages are added in
// code, with both directions of every link kept, and the options start at
// the program defaults.
#pragma once

#include <initializer_list>
#include <string>

#include "database/tables.h"
#include "files/options/entry_options.h"
#include "files/options/options_file.h"
#include "files/options/params.h"
#include "support/fake_fonts.h"

namespace gorvane::test {

class FamilyBuilder {
public:
    Database db;
    Params params;

    FamilyBuilder() {
        db.createEmpty(0, 0);
        db.currentfile = "family.ged";
        db.filedate = "14-Jun-24";
        FakeFonts fonts;
        EntryOptions entry;
        setProgramDefaults(params, fonts, entry);
    }

    int person(const std::string& forenames, const std::string& surname, const std::string& sex) {
        const int id = db.newIndividualId();
        Individual& p = db.person(id);
        p.setForenames(forenames);
        p.setSurname(surname);
        p.sex = sex;
        return id;
    }
    int man(const std::string& forenames, const std::string& surname) { return person(forenames, surname, "M"); }
    int woman(const std::string& forenames, const std::string& surname) { return person(forenames, surname, "F"); }

    // A marriage of husband and wife (either may be 0) with children in order.
    int marry(int husband, int wife, std::initializer_list<int> children = {}) {
        const int f = db.newFamilyNumber();
        Family& family = db.family(f);
        family.husband() = static_cast<int16_t>(husband);
        family.wife() = static_cast<int16_t>(wife);
        for (int partner : {husband, wife}) {
            if (partner == 0) continue;
            Individual& p = db.person(partner);
            p.spousecount = static_cast<int16_t>(p.spousecount + 1);
            p.spousefamilies[static_cast<std::size_t>(p.spousecount)] = static_cast<int16_t>(f);
        }
        for (int child : children) addChild(f, child);
        return f;
    }

    void addChild(int f, int child) {
        Family& family = db.family(f);
        family.childcount = static_cast<int16_t>(family.childcount + 1);
        family.child(family.childcount) = static_cast<int16_t>(child);
        db.person(child).parentfamily = static_cast<int16_t>(f);
    }

    // `count` children with the given surname, forenames "C1", "C2"...
    std::vector<int> children(int count, const std::string& surname, const std::string& prefix = "C") {
        std::vector<int> ids;
        for (int i = 1; i <= count; ++i) ids.push_back(man(prefix + std::to_string(i), surname));
        return ids;
    }
    void addChildren(int f, const std::vector<int>& ids) {
        for (int id : ids) addChild(f, id);
    }

    Individual& operator[](int id) { return db.person(id); }
};

// John Smith and Mary Brown with their children Ann, Bob and Carl Smithson
// (a different surname), IDs 1 to 5 in that order.
struct Family3 {
    FamilyBuilder b;
    int john, mary, ann, bob, carl;
    Family3() {
        john = b.man("John", "Smith");
        mary = b.woman("Mary", "Brown");
        ann = b.woman("Ann", "Smith");
        bob = b.man("Bob", "Smith");
        carl = b.man("Carl", "Smithson");
        b.marry(john, mary, {ann, bob, carl});
    }
};

}  // namespace gorvane::test
