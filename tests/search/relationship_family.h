// One hand-made family for the relationship cases. Zed and Zoe Root head two
// lines ten generations long: the Lane line of fathers and sons (L1 .. L10,
// each married to an assumed wife, partner slot 0) and the Reed line of
// mothers and daughters (R1 .. R10, each with an assumed husband). Around
// them: Zed's second wife Yva with her son Sam by Yves and her son Hal by
// Zed; Wanda (daughter of Walt and Wilma, sister of Wes) married to L3;
// Mick married to R3; R2's son Tom and his daughter Nell; Wes married to Pam;
// Sam married to Sue and Hal to Hana; the cousins L2 and R2 married to each
// other; Bo (sex left blank) with her son Bix; and Olaf, linked to nobody.
#pragma once

#include <array>

#include "charts/family_builder.h"

namespace gorvane::test {

struct RelationshipFamily {
    FamilyBuilder b;
    int zed, zoe, yva, yves, sam, hal, walt, wilma, wanda, wes, mick, tom, nell, pam, sue, hana, bo, bix, olaf;
    std::array<int, 11> l{};  // l[1] .. l[10]
    std::array<int, 11> r{};

    RelationshipFamily() {
        zed = b.man("Zed", "Root");
        zoe = b.woman("Zoe", "Root");
        for (int k = 1; k <= 10; ++k) {
            l[static_cast<std::size_t>(k)] = b.man("L" + std::to_string(k), "Lane");
            r[static_cast<std::size_t>(k)] = b.woman("R" + std::to_string(k), "Reed");
        }
        b.marry(zed, zoe, {l[1], r[1]});
        for (std::size_t k = 1; k < 10; ++k) {
            if (k != 3) b.marry(l[k], 0, {l[k + 1]});
            b.marry(0, r[k], {r[k + 1]});
        }
        yva = b.woman("Yva", "Young");
        yves = b.man("Yves", "Young");
        sam = b.man("Sam", "Young");
        hal = b.man("Hal", "Root");
        b.marry(yves, yva, {sam});
        b.marry(zed, yva, {hal});

        walt = b.man("Walt", "West");
        wilma = b.woman("Wilma", "West");
        wanda = b.woman("Wanda", "West");
        wes = b.man("Wes", "West");
        b.marry(walt, wilma, {wanda, wes});
        b.marry(l[3], wanda, {l[4]});

        mick = b.man("Mick", "Marsh");
        b.marry(mick, r[3]);
        tom = b.man("Tom", "Reed");
        nell = b.woman("Nell", "Reed");
        b.addChild(b.db.person(r[2]).spousefamilies[1], tom);
        b.marry(tom, 0, {nell});

        pam = b.woman("Pam", "Pike");
        b.marry(wes, pam);
        sue = b.woman("Sue", "Shaw");
        b.marry(sam, sue);
        hana = b.woman("Hana", "Hill");
        b.marry(hal, hana);
        b.marry(l[2], r[2]);

        bo = b.person("Bo", "Blank", "");
        bix = b.man("Bix", "Blank");
        b.marry(0, bo, {bix});
        olaf = b.man("Olaf", "Odd");
    }
};

}  // namespace gorvane::test
