/*
 * Builds one English sentence for each blood or marriage link, taking names from nameOf and the
 * kinship words from link_words. bloodLine picks the direct form when either side is zero
 * generations up, and the common-ancestor form otherwise. marriageLine switches on the link's
 * form, and ThroughMarriage uses the blood link between the partner and the other person. Every
 * sentence ends with a full stop.
 */
#include "search/all_relationships/link_lines.h"

#include "database/family_links.h"
#include "search/all_relationships/link_words.h"

namespace gorvane {

namespace {

using link_words::Sex;

// The first person's kind wins whenever it is not natural. For example, first Adopted and second
// Foster gives Adopted, and only an all-natural link gives Natural.
ParentKind linkKind(const BloodLink& link) {
    return link.firstKind != ParentKind::Natural ? link.firstKind : link.secondKind;
}

// "Common ancestor Zed Root is" or "Common ancestors Zed Root and Zoe Root are".
std::string commonAncestors(const Database& db, const BloodLink& link) {
    // A single ancestor takes "is" and a couple takes "are", with both names in the link's order.
    if (!link.couple()) return "Common ancestor " + nameOf(db, link.ancestors[0]) + " is ";
    return "Common ancestors " + nameOf(db, link.ancestors[0]) + " and " + nameOf(db, link.ancestors[1]) + " are ";
}

std::string ancestorOf(const BloodLink& link, int generations, ParentKind kind) {
    // The word is plural exactly when the ancestor is a couple.
    return link_words::ancestorWord(generations, kind, link.couple());
}

// The direct line of a blood link, the ancestor named first.
std::string directLine(const Database& db, const BloodLink& link, int first, int second) {
    // A direct link has one side at zero generations, and that side's person is the ancestor.
    const bool firstIsAncestor = link.upFromFirst == 0;
    const int ancestor = firstIsAncestor ? first : second;
    const int descendant = firstIsAncestor ? second : first;
    const int generations = firstIsAncestor ? link.upFromSecond : link.upFromFirst;
    return nameOf(db, ancestor) + " and " + nameOf(db, descendant) + " are " +
           link_words::directPhrase(generations, link_words::sexOf(db, ancestor), link_words::sexOf(db, descendant),
                                    linkKind(link)) +
           ".";
}

// The link is seen from the nearer person, so that kinPhrase gets nearUp no greater than farUp.
struct Sides {
    int nearPerson, farPerson, nearUp, farUp;
    ParentKind nearKind, farKind;
};

// The nearer person to the common ancestor first; the first person on a tie.
Sides sides(const BloodLink& link, int first, int second) {
    // Only a strictly nearer second person swaps the sides. For example, upFromFirst 3 and
    // upFromSecond 2 put the second person first, and a tie keeps the first.
    if (link.upFromSecond < link.upFromFirst) {
        return {second, first, link.upFromSecond, link.upFromFirst, link.secondKind, link.firstKind};
    }
    return {first, second, link.upFromFirst, link.upFromSecond, link.firstKind, link.secondKind};
}

std::string commonAncestorLine(const Database& db, const BloodLink& link, int first, int second) {
    const Sides s = sides(link, first, second);
    const std::string nearName = nameOf(db, s.nearPerson);
    const std::string farName = nameOf(db, s.farPerson);
    // For example, nearUp 1 and farUp 2 give "...parent of A and grandparent of B; A and B are
    // thus aunt and niece."
    return commonAncestors(db, link) + ancestorOf(link, s.nearUp, s.nearKind) + " of " + nearName + " and " +
           ancestorOf(link, s.farUp, s.farKind) + " of " + farName + "; " + nearName + " and " + farName +
           " are thus " +
           link_words::kinPhrase(s.nearUp, s.farUp, link_words::sexOf(db, s.nearPerson),
                                 link_words::sexOf(db, s.farPerson), link.half, linkKind(link)) +
           ".";
}

// A link of `partner` (married to `married`) to `other`.
std::string throughMarriageLine(const Database& db, const MarriageLink& m) {
    // The blood link's first side is the partner and its second side is `other`. `p` is the
    // married person and `s` is the partner.
    const BloodLink& link = m.blood;
    const std::string p = nameOf(db, m.married);
    const std::string s = nameOf(db, m.partner);
    const std::string o = nameOf(db, m.other);
    const Sex pSex = link_words::sexOf(db, m.married);
    const Sex oSex = link_words::sexOf(db, m.other);
    const ParentKind kind = linkKind(link);
    if (link.upFromFirst == 0) {  // the partner is an ancestor of the other
        // The partner is a parent of the other, so the married person is the other's step-parent.
        if (link.upFromSecond == 1) {
            return p + " and " + o + " are " + link_words::stepParentPhrase(pSex, oSex) + link_words::kindNote(kind) +
                   ".";
        }
        // For two or more generations the sentence names the partner as the ancestor, not the
        // married person.
        return s + " - spouse/partner of " + p + " - and " + o + " are " +
               link_words::directPhrase(link.upFromSecond, link_words::sexOf(db, m.partner), oSex, kind) + ".";
    }
    if (link.upFromSecond == 0) {  // the other is an ancestor of the partner
        // The other is a parent of the partner, so the other is the married person's
        // parent-in-law.
        if (link.upFromFirst == 1) {
            return o + " and " + p + " are " + link_words::parentInLawPhrase(oSex, pSex) + link_words::kindNote(kind) +
                   ".";
        }
        return o + " and " + s + " - spouse/partner of " + p + " - are " +
               link_words::directPhrase(link.upFromFirst, oSex, link_words::sexOf(db, m.partner), kind) + ".";
    }
    const std::string ancestors = commonAncestors(db, link);
    // Both sides one generation up means the other is the partner's sibling, and the in-law word
    // follows couple().
    if (link.upFromFirst == 1 && link.upFromSecond == 1) {  // the other is a sibling of the partner
        const std::string inLaw = link.couple() ? "parents-in-law" : "parent-in-law";
        return ancestors + ancestorOf(link, 1, link.secondKind) + " of " + o + " and " + inLaw + " of " + p + "; " + o +
               " and " + p + " are thus " + link_words::inLawSiblingPhrase(oSex, pSex, link.half) +
               link_words::kindNote(kind) + ".";
    }
    // On a tie or when the partner is nearer, the partner's side comes first. kinPhrase is given
    // the married person's sex, not the partner's.
    if (link.upFromFirst <= link.upFromSecond) {  // the partner's side is the nearer
        return ancestors + ancestorOf(link, link.upFromFirst, link.firstKind) + " of " + s + " - spouse of " + p +
               " - and " + ancestorOf(link, link.upFromSecond, link.secondKind) + " of " + o + "; " + p + " and " + o +
               " are thus " +
               link_words::kinPhrase(link.upFromFirst, link.upFromSecond, pSex, oSex, link.half, kind) +
               " (by marriage).";
    }
    // The other person is nearer here, so the other is named first and the generation counts are
    // passed in swapped order.
    return ancestors + ancestorOf(link, link.upFromSecond, link.secondKind) + " of " + o + " and " +
           ancestorOf(link, link.upFromFirst, link.firstKind) + " of " + s + " - spouse of " + p + "; " + o + " and " +
           p + " are thus " +
           link_words::kinPhrase(link.upFromSecond, link.upFromFirst, oSex, pSex, link.half, kind) + " (by marriage).";
}

}  // namespace

// A direct link is one where either side is zero generations up.
std::string bloodLine(const Database& database, const BloodLink& link, int first, int second) {
    return link.direct() ? directLine(database, link, first, second)
                         : commonAncestorLine(database, link, first, second);
}

std::string marriageLine(const Database& db, const MarriageLink& link, int first, int second) {
    const std::string a = nameOf(db, first);
    const std::string b = nameOf(db, second);
    // `linked` holds the two people the link runs through: the parents for StepSiblings, and the
    // partners for PartnersSiblings.
    switch (link.form) {
        case MarriageForm::Married: return a + " and " + b + " are married/partners.";
        case MarriageForm::StepSiblings:
            return nameOf(db, link.linked[0]) + " (parent of " + a + ") and " + nameOf(db, link.linked[1]) +
                   " (parent of " + b + ") are married/partners; " + a + " and " + b + " are thus step-siblings.";
        case MarriageForm::ThroughMarriage: return throughMarriageLine(db, link);
        case MarriageForm::SamePartner:
            return a + " and " + b + " are both partners/spouses of " + nameOf(db, link.partner) + ".";
        case MarriageForm::PartnersSiblings:
            return nameOf(db, link.linked[0]) + " (spouse/partner of " + a + ") and " + nameOf(db, link.linked[1]) +
                   " (spouse/partner of " + b + ") are " + (link.half ? "half-siblings." : "siblings.");
    }
    // This is reached only by a form outside the listed cases, which gives an empty line.
    return {};
}

}  // namespace gorvane
