/*
 * Finds how two picked people are related by running a fixed chain of tests from run(), each a
 * Finder method that returns true once it has filled the answer and false to let the next one try.
 * The answer is built through small helpers: found() sets the kind and the two people,
 * generations() the counts, show() appends a trimmed message box, and finish() drops the busy
 * pointer and sets the final prompt. The three ancestor tables live in the shared
 * RelationshipSearch. run() builds the two person tables only after the cheap family tests, and
 * throughMarriage rebuilds the spouse table for each partner it tries. commonAncestor may swap the
 * two people inside the search itself.
 */
#include "search/relationship/relationship_finder.h"

#include <utility>

#include "database/family_links.h"
#include "search/relationship/relationship_texts.h"
#include "search/relationship/relationship_words.h"

namespace gorvane {

namespace texts = relationship_texts;

namespace {

// Positions searched for a common ancestor, and on a partner's side.
constexpr int kCommonAncestorPositions = 511;

// One search. It borrows the database, the caller's search state and the progress prompter, and
// collects everything it finds in answer_. findRelationship builds a fresh one for each call, so
// answer_ always starts out empty.
class Finder {
public:
    Finder(const Database& db, RelationshipSearch& search, Prompter& progress)
        : db_(db), s_(search), progress_(progress) {}

    RelationshipAnswer run();

private:
    std::string name(int id) const { return nameOf(db_, id); }
    // N'(x): the name followed by one space (nothing for a person without a name).
    std::string spaced(int id) const {
        std::string text = nameOf(db_, id);
        if (!text.empty()) text += ' ';
        return text;
    }
    bool male(int id) const { return wordedMale(db_, id); }

    // The text is trimmed when it is added, so each stored box already has no spaces at the ends
    // of its lines. The icon is Information unless a step asks for another.
    void show(const std::string& text, const char* caption, MessageIcon icon = MessageIcon::Information) {
        answer_.words.push_back({caption, withTrimmedLines(text), icon});
    }
    // Only changes reach the prompter. The step methods call busy(false) and then finish() calls
    // it again, but the prompter is told only once.
    void busy(bool on) {
        if (on == busy_) return;
        busy_ = on;
        progress_.busy(on);
    }
    // Each call overwrites the kind and both people, so the last step to call it decides what the
    // answer reports.
    void found(RelationshipKind kind, int first, int second) {
        answer_.kind = kind;
        answer_.first = first;
        answer_.second = second;
    }
    void generations(int fromFirst, int fromSecond) {
        answer_.generationsFromFirst = fromFirst;
        answer_.generationsFromSecond = fromSecond;
    }
    // The busy pointer is cleared before the final prompt is stored, so every step that ends
    // through finish also ends the busy state.
    void finish(const char* finalPrompt) {
        busy(false);
        answer_.finalPrompt = finalPrompt;
    }

    bool siblings();
    bool parentOf(int parent, int child);
    bool directLine(int ancestor, int descendant, const AncestorTable& descendantTable);
    bool commonAncestor();
    bool stepSiblings();
    bool married();
    bool throughMarriages(int p, int o, const AncestorTable& otherTable);
    bool throughMarriage(int p, int o, int s, const AncestorTable& otherTable);
    bool twoMarriages();
    void marriedCheck();

    const Database& db_;
    RelationshipSearch& s_;
    Prompter& progress_;
    RelationshipAnswer answer_;
    bool busy_ = false;  // the busy pointer is shown from the table building on
};

RelationshipAnswer Finder::run() {
    const int a = s_.firstperson;
    const int b = s_.secondperson;
    // Picking the same person twice ends the search at once. No prompt line is shown, no tables
    // are built and the busy pointer is never turned on.
    if (a == b) {
        found(RelationshipKind::SamePerson, a, b);
        show(texts::kDuplicateText, texts::kDuplicateCaption, MessageIcon::Exclamation);
        answer_.finalPrompt = texts::kCancelledPrompt;
        return answer_;
    }
    progress_.prompt("... relationship between " + name(a) + " and " + name(b));

    // These tests use only family records. B is checked as A's parent before A is checked as B's
    // parent.
    if (siblings() || parentOf(b, a)) return answer_;
    // This is true only when parentOf(a, b) gets past its early exit and compares family numbers.
    // The "searching" prompt is shown only in that case, once the test has failed.
    const bool parentTried = parentFamilyOf(db_, b) >= 1 && !spouseFamiliesOf(db_, a).empty();
    if (parentOf(a, b)) return answer_;
    if (parentTried) {
        progress_.prompt("searching for link between " + name(a) + " and " + name(b) + "... please wait");
    }

    // The busy pointer goes on before the tables are built, because building 1023 positions for
    // each person is the slow part of the search.
    busy(true);
    // The tables are stored in the search state. Every later step reads them there, so these two
    // builds must come first.
    buildAncestorTable(db_, a, kPersonTablePositions, s_.firstancestors);
    buildAncestorTable(db_, b, kPersonTablePositions, s_.secondancestors);

    // A is looked for in B's ancestors before B is looked for in A's. When neither is an ancestor
    // of the other, the search moves on to relatives through a shared ancestor.
    if (directLine(a, b, s_.secondancestors) || directLine(b, a, s_.firstancestors)) return answer_;
    if (commonAncestor() || stepSiblings() || married()) return answer_;
    // B's marriages are compared with A's table first, then A's marriages with B's table. Each
    // call rebuilds spouseancestors for every partner it tries.
    if (throughMarriages(b, a, s_.firstancestors) || throughMarriages(a, b, s_.secondancestors)) return answer_;
    if (twoMarriages()) return answer_;

    busy(false);
    found(RelationshipKind::NoLink, a, b);
    show(texts::kNoLinkText, texts::kNoLinkCaption, MessageIcon::Exclamation);
    finish(texts::kNoLinkPrompt);
    return answer_;
}

// Steps 3 to 5 end the same way: the message, then the final prompt.
bool Finder::siblings() {
    // A parent family of 0 means none is recorded. Without that check, two people who both lack
    // parents would compare equal and be called siblings.
    const int a = s_.firstperson;
    const int b = s_.secondperson;
    const int family = parentFamilyOf(db_, a);
    if (family == 0 || family != parentFamilyOf(db_, b)) return false;
    found(RelationshipKind::Siblings, a, b);
    generations(1, 1);
    show(name(a) + " and " + name(b) + " are siblings.", texts::kSiblingsCaption);
    finish(texts::kCompletedPrompt);
    return true;
}

// The child's parent family is compared with each family in which the parent is a spouse. A match
// means the parent heads the child's family, and the words name the parent first, for example
// "father and daughter".
bool Finder::parentOf(int parent, int child) {
    const int family = parentFamilyOf(db_, child);
    if (family == 0) return false;
    for (int f : spouseFamiliesOf(db_, parent)) {
        if (f != family) continue;
        found(RelationshipKind::ParentAndChild, parent, child);
        generations(0, 1);
        const std::string ending = std::string(" are ") + (male(parent) ? "father" : "mother") + " and " +
                                   (male(child) ? "son." : "daughter.");
        show(name(parent) + " and " + name(child) + ending, texts::kImmediateCaption);
        finish(texts::kCompletedPrompt);
        return true;
    }
    return false;
}

// Steps 7 and 8. A parent found here (generation 1) was linked only one way
// and gets no message of its own.
bool Finder::directLine(int ancestor, int descendant, const AncestorTable& descendantTable) {
    // The whole 1023-position table is searched. An example: position 5 is the mother's father,
    // and generationOf(5) is 2 because 4 <= 5 < 8, which gives "are grandparent and grandchild".
    const int p = descendantTable.find(ancestor, kPersonTablePositions);
    if (p == 0) return false;
    const int g = generationOf(p);
    busy(false);
    found(RelationshipKind::DirectLine, ancestor, descendant);
    generations(0, g);
    if (g >= 2) {
        show(spaced(ancestor) + "and " + spaced(descendant) + directLinePhrase(g) + texts::kBreak,
             texts::kDirectCaption);
    }
    // The married box comes after the link box, so a couple who are also blood relatives get two
    // boxes in that order.
    marriedCheck();
    finish(texts::kCompletePrompt);
    return true;
}

// The search runs over the first person's table in position order, and for each ancestor takes its
// first position in the second table. Position 1 cannot match here, because directLine has already
// searched all 1023 positions for each person.
bool Finder::commonAncestor() {
    const AncestorTable& first = s_.firstancestors;
    const AncestorTable& second = s_.secondancestors;
    for (int i = 1; i <= kCommonAncestorPositions; ++i) {
        const int c = first.at(i);
        if (c == 0) continue;
        // An example: i = 2 (A's father) and j = 4 (B's father's father) give generations 1 and 2.
        // relationshipFromPositions turns that into an uncle or aunt phrase, with A as the uncle
        // or aunt.
        const int j = second.find(c, kCommonAncestorPositions);
        if (j == 0) continue;
        int q1 = i;
        int q2 = j;
        if (j < i) {
            // The nearer person is named first from here on.
            std::swap(s_.firstperson, s_.secondperson);
            // The swap stays in the search state. The caller therefore sees the nearer person as
            // firstperson, and answer_.first matches.
            std::swap(q1, q2);
        }
        const int x = s_.firstperson;
        const int y = s_.secondperson;
        const std::string phrase = relationshipFromPositions(q1, q2, male(x), male(y));
        busy(false);
        found(RelationshipKind::CommonAncestor, x, y);
        generations(generationOf(q1), generationOf(q2));
        answer_.commonAncestor = c;
        show("Common ancestor " + spaced(c) + "is " + ancestorWord(generationOf(q1)) + " of " + spaced(x) + "and " +
                 ancestorWord(generationOf(q2)) + " of " + spaced(y) + texts::kBreak + spaced(x) + "and " +
                 spaced(y) + "are thus " + phrase + "." + texts::kBreak,
             texts::kCommonAncestorCaption);
        marriedCheck();
        finish(texts::kCompletePrompt);
        return true;
    }
    return false;
}

// Position 2 is a person's father and position 3 the mother. The test asks whether A's father
// shares a spouse family with B's mother, or A's mother with B's father. Full and half siblings
// were caught earlier.
bool Finder::stepSiblings() {
    const AncestorTable& first = s_.firstancestors;
    const AncestorTable& second = s_.secondancestors;
    const auto linked = [this](int one, int other) {
        return one > 0 && other > 0 && shareSpouseFamily(db_, one, other);
    };
    if (!linked(first.at(2), second.at(3)) && !linked(first.at(3), second.at(2))) return false;
    busy(false);
    found(RelationshipKind::StepSiblings, s_.firstperson, s_.secondperson);
    generations(1, 1);
    show(name(s_.firstperson) + " and " + name(s_.secondperson) + " are step-siblings.", texts::kStepSiblingsCaption);
    marriedCheck();
    finish(texts::kCompletedPrompt);
    return true;
}

// This is reached only when no blood link was found. When there is one, the marriage is reported
// instead by marriedCheck as a second box.
bool Finder::married() {
    if (!shareSpouseFamily(db_, s_.firstperson, s_.secondperson)) return false;
    busy(false);
    found(RelationshipKind::Married, s_.firstperson, s_.secondperson);
    answer_.marriedPair = {s_.firstperson, s_.secondperson};
    show(name(s_.firstperson) + " and " + name(s_.secondperson) + " are married/partners.", texts::kMarriedCaption);
    finish(texts::kCompletedPrompt);
    return true;
}

// This adds a second box after a blood link and sets alsoMarried. It checks the current
// firstperson and secondperson, which commonAncestor may have swapped; the test gives the same
// result in either order.
void Finder::marriedCheck() {
    if (!shareSpouseFamily(db_, s_.firstperson, s_.secondperson)) return;
    answer_.alsoMarried = true;
    show(name(s_.firstperson) + " and " + name(s_.secondperson) + " are married/partners.", texts::kMarriedCaption);
}

// Step 12: P's marriages in list order, with S the partner in each.
bool Finder::throughMarriages(int p, int o, const AncestorTable& otherTable) {
    // The first marriage in list order that yields any link ends the search. Later marriages of P
    // are not tried.
    for (int f : spouseFamiliesOf(db_, p)) {
        const int s = partnerIn(db_, f, p);
        // An assumed partner is nobody; the partner being O is the marriage
        // itself, which step 11 reports when the link runs both ways.
        if (s == 0 || s == o) continue;
        if (throughMarriage(p, o, s, otherTable)) return true;
    }
    return false;
}

// Steps 13 to 15 for one marriage of P to S, O being the other person.
bool Finder::throughMarriage(int p, int o, int s, const AncestorTable& otherTable) {
    buildAncestorTable(db_, s, kSpouseTablePositions, s_.spouseancestors);
    const AncestorTable& spouseTable = s_.spouseancestors;

    // S is found in O's table. When g is 1, S is O's parent, so P is O's step-parent. For example,
    // position 3 gives "stepmother" or "stepfather". P is named first in the answer.
    if (const int at = otherTable.find(s, kSpouseTablePositions); at != 0) {
        const int g = generationOf(at);
        busy(false);
        found(RelationshipKind::DirectLineByMarriage, p, o);
        generations(0, g);
        answer_.marriedPair = {p, s};
        if (g == 1) {
            show(spaced(p) + "and " + spaced(o) + stepParentPhrase(male(p), male(o)) + texts::kBreak,
                 texts::kDirectByMarriageCaption);
        } else {
            show(spaced(s) + "- spouse/partner of " + spaced(p) + "- and " + spaced(o) + directLinePhrase(g) +
                     texts::kBreak,
                 texts::kDirectByMarriageCaption);
        }
        finish(texts::kCompletePrompt);
        return true;
    }

    // O is found in S's table, so P married a descendant of O. When g is 1, O is P's
    // parent-in-law. O is named first in the answer.
    if (const int at = spouseTable.find(o, kSpouseTablePositions); at != 0) {
        const int g = generationOf(at);
        busy(false);
        found(RelationshipKind::DirectLineByMarriage, o, p);
        generations(0, g);
        answer_.marriedPair = {p, s};
        if (g == 1) {
            show(spaced(o) + "and " + spaced(p) + parentInLawPhrase(male(o), male(p)) + texts::kBreak,
                 texts::kDirectByMarriageCaption);
        } else {
            show(spaced(o) + "and " + spaced(s) + "- spouse/partner of " + spaced(p) + directLineByMarriagePhrase(g) +
                     texts::kBreak,
                 texts::kDirectByMarriageCaption);
        }
        finish(texts::kCompletePrompt);
        return true;
    }

    // Positions 1 in either table hold S and O themselves, and the two tests above already
    // searched for them. So any match here has i and j of at least 2.
    for (int i = 1; i <= kSpouseTablePositions; ++i) {
        const int c = spouseTable.at(i);
        if (c == 0) continue;
        const int j = otherTable.find(c, kSpouseTablePositions);
        if (j == 0) continue;
        // When j >= i, S is at least as near the common ancestor as O, so P is named as the near
        // person. For example, i = 2 and j = 4 make P an uncle or aunt (by marriage) of O, with
        // P's sex choosing the word.
        const bool nearThroughS = j >= i;
        const int q1 = nearThroughS ? i : j;
        const int q2 = nearThroughS ? j : i;
        const int x = nearThroughS ? p : o;
        const int y = nearThroughS ? o : p;
        const std::string& br = texts::kBreak;
        std::string text;
        // Both positions in generation 1 means S and O share a parent, so P and O are in-law
        // siblings rather than half-siblings.
        if (generationOf(q1) == 1 && generationOf(q2) == 1) {
            // O is a brother or sister of S.
            if (nearThroughS) {
                text = "Common ancestor " + spaced(c) + "is parent of " + spaced(o) + "and parent-in-law of " +
                       spaced(p) + br + spaced(o) + "and " + spaced(p) + "are thus " +
                       inLawSiblingPhrase(male(o), male(p)) + "." + br;
            } else {
                text = "Common ancestor " + spaced(c) + "is parent-in-law of " + spaced(p) + "and parent of " +
                       spaced(o) + br + spaced(p) + "and " + spaced(o) + "are thus " +
                       inLawSiblingPhrase(male(p), male(o)) + "." + br;
            }
        } else {
            const std::string phrase = relationshipFromPositions(q1, q2, male(x), male(y));
            const std::string r1 = ancestorWord(generationOf(q1));
            const std::string r2 = ancestorWord(generationOf(q2));
            if (nearThroughS) {
                text = "Common ancestor " + spaced(c) + "is " + r1 + " of " + spaced(s) + "- spouse of " + spaced(p) +
                       "- and " + r2 + " of " + spaced(o) + br + spaced(p) + "and " + spaced(o) + "are thus " +
                       phrase + " (by marriage)." + br;
            } else {
                text = "Common ancestor " + spaced(c) + "is " + r1 + " of " + spaced(o) + "and " + r2 + " of " +
                       spaced(s) + "- spouse of " + spaced(p) + br + spaced(o) + "and " + spaced(p) + "are thus " +
                       phrase + " (by marriage)." + br;
            }
        }
        busy(false);
        found(RelationshipKind::CommonAncestorByMarriage, x, y);
        generations(generationOf(q1), generationOf(q2));
        answer_.commonAncestor = c;
        answer_.marriedPair = {p, s};
        show(text, texts::kLinkByMarriageCaption);
        finish(texts::kCompletePrompt);
        return true;
    }
    return false;
}

// Every partner of A is paired with every partner of B. The same partner means both are married to
// one person. Partners with the same parent family are siblings. Partners from different families
// that share a recorded husband or wife are half-siblings. Any other pair is skipped.
bool Finder::twoMarriages() {
    const int a = s_.firstperson;
    const int b = s_.secondperson;
    // B's families are read once and reused for every family of A.
    const std::vector<int> ofB = spouseFamiliesOf(db_, b);
    for (int fa : spouseFamiliesOf(db_, a)) {
        const int sa = partnerIn(db_, fa, a);
        if (sa == 0) continue;
        for (int fb : ofB) {
            const int sb = partnerIn(db_, fb, b);
            if (sb == 0) continue;
            std::string text;
            if (sa == sb) {
                text = name(a) + " and " + name(b) + " are both partners/spouses of " + name(sa);
            } else {
                const int pa = parentFamilyOf(db_, sa);
                const int pb = parentFamilyOf(db_, sb);
                const std::string pair = name(sa) + " (spouse/partner of " + name(a) + ") and " + name(sb) +
                                         " (spouse/partner of " + name(b) + ")";
                // A parent family of 0 would make two people without parents look like siblings,
                // so pa must be positive.
                if (pa > 0 && pa == pb) {
                    text = pair + " are siblings";
                } else if (pa > 0 && pb > 0 &&
                           ((husbandOf(db_, pa) > 0 && husbandOf(db_, pa) == husbandOf(db_, pb)) ||
                            (wifeOf(db_, pa) > 0 && wifeOf(db_, pa) == wifeOf(db_, pb)))) {
                    text = pair + " are half-siblings";
                }
            }
            if (text.empty()) continue;
            busy(false);
            found(RelationshipKind::TwoMarriages, a, b);
            answer_.marriedPair = {sa, sb};
            show(text, texts::kTwoMarriagesCaption);
            finish(texts::kTwoMarriagesPrompt);
            return true;
        }
    }
    return false;
}

}  // namespace

std::string relationshipFirstPickPrompt(const Database& database, int first) {
    return "... relationship between " + nameOf(database, first) + " and .. (click on second individual)";
}

// The Finder is built fresh for each call, and it changes the caller's search state: it fills the
// tables and may swap the two people.
RelationshipAnswer findRelationship(const Database& database, RelationshipSearch& search, Prompter& progress) {
    return Finder(database, search, progress).run();
}

// Boxes are shown in the order the steps added them, then the final prompt. An answer with no
// boxes shows only the prompt.
void showRelationshipAnswer(const RelationshipAnswer& answer, Prompter& prompter) {
    for (const RelationshipWords& words : answer.words) prompter.message(words.text, words.caption, words.icon);
    prompter.prompt(answer.finalPrompt);
}

// Each CR or LF ends a piece and is kept, so the four characters of kBreak split the text into
// four pieces. For example, "Ann \n\r Bob" becomes "Ann\n\rBob". Empty text gives an empty string.
std::string withTrimmedLines(std::string_view text) {
    std::string tidy;
    std::size_t from = 0;
    // The condition is <= rather than <, so the text after the last break is still handled.
    // Setting from to size + 1 ends the loop.
    while (from <= text.size()) {
        std::size_t end = text.find_first_of("\n\r", from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        tidy += line;
        if (end < text.size()) tidy += text[end];
        from = end + 1;
    }
    return tidy;
}

// Each kBreak becomes one '\n', except a break that ends the text. For example, "A" kBreak "B"
// kBreak becomes "A\nB".
std::string withPlainBreaks(std::string_view text) {
    const std::string_view brk = relationship_texts::kBreak;
    std::string plain;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t at = text.find(brk, from);
        if (at == std::string_view::npos) {
            plain += text.substr(from);
            break;
        }
        plain += text.substr(from, at - from);
        from = at + brk.size();
        if (from < text.size()) plain += '\n';
    }
    return plain;
}

}  // namespace gorvane
