// Hand-made ancestries for the ancestry chart tests.
#pragma once

#include <map>
#include <string>

#include "family_builder.h"

namespace gorvane::test {

// A complete ancestry `depth` generations deep above the subject: the
// person at Ahnentafel position n is called "P<n>" with the surname "Line",
// so position n's father is P<2n> and mother P<2n+1>. `ids` maps every
// position to the person's ID.
struct FullAncestry {
    FamilyBuilder b;
    std::map<int, int> ids;
    int subject = 0;

    explicit FullAncestry(int depth) { subject = make(1, depth); }

private:
    int make(int position, int depth) {
        const int id = position % 2 == 0 || position == 1 ? b.man("P" + std::to_string(position), "Line")
                                                            : b.woman("P" + std::to_string(position), "Line");
        ids[position] = id;
        if (depth > 0) {
            const int father = make(2 * position, depth - 1);
            const int mother = make(2 * position + 1, depth - 1);
            b.marry(father, mother, {id});
        }
        return id;
    }
};

// Kit Smith (the subject) with his father Bob and mother Eve, Bob's parents
// John Smith and Mary Brown, and Eve's father Adam Green without a wife.
struct SmallAncestry {
    FamilyBuilder b;
    int kit, bob, eve, john, mary, adam;
    SmallAncestry() {
        john = b.man("John", "Smith");
        mary = b.woman("Mary", "Brown");
        adam = b.man("Adam", "Green");
        bob = b.man("Bob", "Smith");
        eve = b.woman("Eve", "Green");
        kit = b.man("Kit", "Smith");
        b.marry(john, mary, {bob});
        b.marry(adam, 0, {eve});
        b.marry(bob, eve, {kit});
        b[john].setBirthdate("3 Mar 1850");
        b[john].setDeathdate("1920");
        b[mary].setBirthdate("1855");
        b[adam].setDeathdate("1901");
    }
};

}  // namespace gorvane::test
