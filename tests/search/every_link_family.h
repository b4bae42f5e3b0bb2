// One hand-made family for the search for every link.
//
// The Gales: Gus and Gina with Fred, Fay and Bo (sex not given; Bo's son
// is Bix). Fred and Wendy have Amy; Wendy and Otto have Sid, Sid's son is
// Tod, Tod's son Hank; Hank married Fay and their son is Bart; Amy's
// daughter is Ivy. So Amy's mother Wendy is Bart's great-great-grandmother,
// while Amy's father's parents are Bart's grandparents.
//
// Old and Olga Root head two lines twelve generations long: L1 .. L12,
// fathers and sons, and R1 .. R12, mothers and daughters (each with an
// assumed partner). L2 and R2, first cousins, married each other.
//
// Parent families marked in the file (see markedRecords()): Ada, born to
// Nat and Nora, adopted by Pat and Pam, whose own daughter is Pia; Fern,
// fostered by Pat and Pam; Sten, in the family of Hugo and Stella, Hugo's
// son and Stella's stepson (Stella is the daughter of Saul and Sara, and
// the mother of Stu by Sven).
//
// Max married Ann, then Bea. Bea and Carl are children of Cole and Cora;
// Ann is Cole's daughter by Dot.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "charts/family_builder.h"
#include "search/all_relationships/parent_families.h"

namespace gorvane::test {

struct EveryLinkFamily {
    FamilyBuilder b;
    int gus, gina, fred, fay, bo, bix, wendy, amy, otto, sid, tod, hank, bart, ivy;
    int old, olga;
    std::array<int, 13> l{};  // l[1] .. l[12]
    std::array<int, 13> r{};
    int nat, nora, pat, pam, pia, ada, fern, hugo, stella, sten, saul, sara, sven, stu;
    int max, ann, bea, carl, cole, cora, dot;
    int natFamily, adoptFamily, hugoFamily;

    EveryLinkFamily() {
        gus = b.man("Gus", "Gale");
        gina = b.woman("Gina", "Gale");
        fred = b.man("Fred", "Gale");
        fay = b.woman("Fay", "Gale");
        bo = b.person("Bo", "Gale", "U");
        b.marry(gus, gina, {fred, fay, bo});
        bix = b.man("Bix", "Gale");
        b.marry(0, bo, {bix});
        wendy = b.woman("Wendy", "Wade");
        amy = b.woman("Amy", "Gale");
        b.marry(fred, wendy, {amy});
        otto = b.man("Otto", "Orr");
        sid = b.man("Sid", "Orr");
        b.marry(otto, wendy, {sid});
        tod = b.man("Tod", "Orr");
        b.marry(sid, 0, {tod});
        hank = b.man("Hank", "Orr");
        b.marry(tod, 0, {hank});
        bart = b.man("Bart", "Orr");
        b.marry(hank, fay, {bart});
        ivy = b.woman("Ivy", "Gale");
        b.marry(0, amy, {ivy});

        old = b.man("Old", "Root");
        olga = b.woman("Olga", "Root");
        for (int k = 1; k <= 12; ++k) {
            l[static_cast<std::size_t>(k)] = b.man("L" + std::to_string(k), "Lane");
            r[static_cast<std::size_t>(k)] = b.woman("R" + std::to_string(k), "Reed");
        }
        b.marry(old, olga, {l[1], r[1]});
        for (std::size_t k = 1; k < 12; ++k) {
            b.marry(l[k], 0, {l[k + 1]});
            b.marry(0, r[k], {r[k + 1]});
        }
        b.marry(l[2], r[2]);

        nat = b.man("Nat", "Nash");
        nora = b.woman("Nora", "Nash");
        pat = b.man("Pat", "Page");
        pam = b.woman("Pam", "Page");
        ada = b.woman("Ada", "Nash");
        pia = b.woman("Pia", "Page");
        fern = b.woman("Fern", "Ford");
        natFamily = b.marry(nat, nora, {ada});
        adoptFamily = b.marry(pat, pam, {pia});
        // Fern's only family is her foster family; the table holds it.
        b.addChild(adoptFamily, fern);

        saul = b.man("Saul", "Sun");
        sara = b.woman("Sara", "Sun");
        stella = b.woman("Stella", "Sun");
        b.marry(saul, sara, {stella});
        sven = b.man("Sven", "Sun");
        stu = b.man("Stu", "Sun");
        b.marry(sven, stella, {stu});
        hugo = b.man("Hugo", "Hale");
        sten = b.man("Sten", "Hale");
        hugoFamily = b.marry(hugo, stella, {sten});

        max = b.man("Max", "Moss");
        ann = b.woman("Ann", "Cobb");
        bea = b.woman("Bea", "Cobb");
        carl = b.man("Carl", "Cobb");
        cole = b.man("Cole", "Cobb");
        cora = b.woman("Cora", "Cobb");
        dot = b.woman("Dot", "Dunn");
        b.marry(cole, cora, {bea, carl});
        b.marry(cole, dot, {ann});
        b.marry(max, ann);
        b.marry(max, bea);
    }

    int lane(int k) const { return l[static_cast<std::size_t>(k)]; }
    int reed(int k) const { return r[static_cast<std::size_t>(k)]; }

    static std::string indi(int id) { return "@I" + std::to_string(id) + "@"; }
    static std::string fam(int f) { return "@F" + std::to_string(f) + "@"; }

    // The GEDCOM records that mark parent families, as a file writes them:
    // Ada's two FAMC lines with PEDI (the adoptive family first), Fern's
    // PEDI foster, and the _FREL / _MREL lines of Sten's family.
    std::map<std::string, std::vector<std::string>> markedRecords() const {
        return {
            {indi(ada),
             {"0 " + indi(ada) + " INDI", "1 NAME Ada /Nash/", "1 FAMC " + fam(adoptFamily), "2 PEDI adopted",
              "1 FAMC " + fam(natFamily), "2 PEDI birth"}},
            {indi(fern), {"0 " + indi(fern) + " INDI", "1 FAMC " + fam(adoptFamily), "2 PEDI foster"}},
            {indi(sten), {"0 " + indi(sten) + " INDI", "1 FAMC " + fam(hugoFamily)}},
            {fam(hugoFamily),
             {"0 " + fam(hugoFamily) + " FAM", "1 HUSB " + indi(hugo), "1 WIFE " + indi(stella),
              "1 CHIL " + indi(sten), "2 _FREL Natural", "2 _MREL Step"}},
        };
    }
};

// Kept records from text lines, looked up by the IDs "@I<id>@" and "@F<n>@".
class KeptRecordText : public KeptRecords {
public:
    explicit KeptRecordText(const std::map<std::string, std::vector<std::string>>& records) {
        for (const auto& [id, lines] : records) {
            auto& kept = text_[id];
            kept = lines;
            for (const std::string& line : kept) parsed_[id].push_back(parseRecordLine(line));
        }
    }

    std::span<const RecordLine> individualRecord(int id) const override {
        return lookup("@I" + std::to_string(id) + "@");
    }
    std::span<const RecordLine> familyRecord(std::string_view familyId) const override {
        return lookup(std::string(familyId));
    }
    int familyNumber(std::string_view familyId) const override {
        if (familyId.size() < 4 || familyId.substr(0, 2) != "@F") return 0;
        return std::stoi(std::string(familyId.substr(2)));
    }

private:
    std::span<const RecordLine> lookup(const std::string& id) const {
        const auto found = parsed_.find(id);
        if (found == parsed_.end()) return {};
        return found->second;
    }

    std::map<std::string, std::vector<std::string>> text_;
    std::map<std::string, std::vector<RecordLine>> parsed_;
};

}  // namespace gorvane::test
