/*
 * Builds the shared copy by parsing the text into a tree, running ShareFilter over it and writing
 * the tree back. ShareFilter first marks records for removal (living people in Exclude mode,
 * private records, and note and media records when asked) and trims living people and their
 * families in place. It then repeats a pass that drops removed records, cuts structures that point
 * to them or name a left-out person, and marks records left orphaned, until a pass marks nothing
 * new. The names for matching come from collectNames, which runs only in Exclude mode, so cutting
 * by name happens only then.
 */
#include "files/gedcom/sharing/share_copy.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "files/gedcom/sharing/living_people.h"
#include "files/gedcom/tree/gedcom_tree.h"

namespace gorvane {

namespace {

using XrefSet = std::set<std::string>;

// Only A-Z change, and the bytes of UTF-8 letters pass through as they are, so a non-ASCII name
// matches only in the case it was written in.
std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Text reduced for finding names in it: lower case, the surname slashes
// and punctuation as spaces, one space between words.
std::string nameSearchForm(std::string_view text) {
    // Leading and trailing spaces make a search for " john smith " match whole words only. For
    // example, " johnny smithers " does not contain it, while "John /Smith/" reduces to exactly "
    // john smith ".
    std::string form = " ";
    for (const char c : lowerAscii(text)) {
        const bool separator = c == ' ' || c == '/' || c == ',' || c == '.' || c == '\t' || c == '\n' ||
                               c == '\r' || c == '(' || c == ')' || c == '"' || c == ';' || c == ':';
        if (separator) {
            if (form.back() != ' ') form += ' ';
        } else {
            form += c;
        }
    }
    if (form.back() != ' ') form += ' ';
    return form;
}

bool isPrivacy(const GedcomNode& node) {
    // Any RESN value containing "privacy" in any ASCII case counts, such as "locked, PRIVACY".
    return node.tag == "RESN" && lowerAscii(node.value).find("privacy") != std::string::npos;
}

bool markedPrivate(const GedcomNode& node) {
    // Only direct children are looked at. A RESN deeper down marks the structure it sits under,
    // and cut tests that structure on its own visit.
    return std::any_of(node.children.begin(), node.children.end(), isPrivacy);
}

bool isNoteTag(std::string_view tag) { return tag == "NOTE" || tag == "SNOTE"; }

// Counts, for each xref, the pointers to it from other records.
std::map<std::string, int> pointerCounts(const GedcomTree& tree) {
    std::map<std::string, int> counts;
    // The recursive lambda takes itself as a parameter. Pointers to the record's own xref are not
    // counted, so a record that points only to itself counts as pointed to by nobody.
    const auto visit = [&](const auto& self, const GedcomNode& node, const std::string& owner) -> void {
        if (node.isPointer() && node.value != owner) ++counts[node.value];
        for (const GedcomNode& child : node.children) self(self, child, owner);
    };
    for (const GedcomNode& record : tree.records) {
        for (const GedcomNode& child : record.children) visit(visit, child, record.xref);
    }
    return counts;
}

class ShareFilter {
public:
    ShareFilter(GedcomTree& tree, const ShareOptions& options) : tree_(tree), options_(options) {}

    ShareCounts run() {
        // Taken before any change. A record is later dropped as orphaned only if it had pointers
        // here and has none now, so records that nothing ever pointed to stay.
        const std::map<std::string, int> pointedToBefore = pointerCounts(tree_);
        // In Full mode living_ stays empty, so hasLivingPartner and the names-only step never take
        // effect.
        if (options_.living != LivingPeople::Full) living_ = mayBeLiving(tree_, options_.currentYear);
        if (options_.living == LivingPeople::Exclude) {
            removed_ = living_;
            counts_.peopleLeftOut = static_cast<int>(living_.size());
            // Reads the living people's NAME lines now, before the removal loop erases their
            // records.
            collectNames();
        } else if (options_.living == LivingPeople::NamesOnly) {
            counts_.peopleCut = static_cast<int>(living_.size());
        }
        for (GedcomNode& record : tree_.records) {
            // The contains check stops a living person who is left out and also marked private
            // from being counted a second time.
            if (options_.leaveOutPrivate && !record.xref.empty() && markedPrivate(record) &&
                !removed_.contains(record.xref)) {
                removed_.insert(record.xref);
                ++counts_.privateRecords;
            }
            // Only note and media records with an xref are marked here. Note and media structures
            // inside other records are removed later by cut.
            if (options_.leaveOutNotes && isNoteTag(record.tag) && !record.xref.empty()) removed_.insert(record.xref);
            if (options_.leaveOutMedia && record.tag == "OBJE" && !record.xref.empty()) removed_.insert(record.xref);
            if (record.tag == "INDI" && options_.living == LivingPeople::NamesOnly && living_.contains(record.xref)) {
                keepNamesOnly(record);
            }
            // This runs in every mode that finds a living partner. In Exclude mode the family
            // keeps its member pointers until cut drops the ones to removed people, and a family
            // left with no members is removed by the check below.
            if (record.tag == "FAM" && hasLivingPartner(record)) keepMembersOnly(record);
        }
        // Drop what is removed and what points to it, until nothing more goes:
        // a note only a removed person pointed to goes, and so on.
        for (;;) {
            const std::size_t before = removed_.size();
            // Erasing first means that cut and the orphan check below see only records that are
            // still kept.
            std::erase_if(tree_.records, [&](const GedcomNode& record) {
                return !record.xref.empty() && removed_.contains(record.xref);
            });
            for (GedcomNode& record : tree_.records) {
                // A note record (or any other) whose own text names someone
                // left out goes whole; in the rest only the lines that do.
                if (!names_.empty() && !record.xref.empty() && record.tag != "INDI" &&
                    mentionsLiving(record)) {
                    removed_.insert(record.xref);
                    continue;
                }
                cut(record, record.tag == "INDI");
            }
            // Recounted after the cuts, so pointers that cut removed no longer count.
            const std::map<std::string, int> pointedTo = pointerCounts(tree_);
            for (const GedcomNode& record : tree_.records) {
                if (record.xref.empty()) continue;
                if (record.tag == "FAM") {
                    const bool members = std::any_of(record.children.begin(), record.children.end(),
                                                     [](const GedcomNode& node) {
                                                         return (node.tag == "HUSB" || node.tag == "WIFE" ||
                                                                 node.tag == "CHIL") &&
                                                                node.isPointer();
                                                     });
                    // A family whose HUSB, WIFE and CHIL pointers are all gone is removed,
                    // whatever else it still holds.
                    if (!members) removed_.insert(record.xref);
                    continue;
                }
                // People, submitter and submission records are never dropped for losing their
                // pointers.
                if (record.tag == "INDI" || record.tag == "SUBM" || record.tag == "SUBN") continue;
                if (pointedToBefore.contains(record.xref) && !pointedTo.contains(record.xref)) {
                    removed_.insert(record.xref);
                }
            }
            // removed_ only grows and holds only xrefs of the tree's records, so the loop ends
            // once a pass marks nothing new. That last pass has still erased and cut.
            if (removed_.size() == before) break;
        }
        return counts_;
    }

private:
    bool hasLivingPartner(const GedcomNode& family) const {
        return std::any_of(family.children.begin(), family.children.end(), [&](const GedcomNode& node) {
            // Tests the value without checking isPointer. A value that is not an xref in living_
            // simply does not match.
            return (node.tag == "HUSB" || node.tag == "WIFE") && living_.contains(node.value);
        });
    }

    // A living person kept by name: the names, sex and family links only.
    static void keepNamesOnly(GedcomNode& person) {
        // The lines under SEX, FAMS and FAMC are pruned by the next loop too, because it runs over
        // every kept line.
        std::erase_if(person.children, [](const GedcomNode& node) {
            return node.tag != "NAME" && node.tag != "SEX" && node.tag != "FAMS" && node.tag != "FAMC";
        });
        for (GedcomNode& node : person.children) {
            std::erase_if(node.children, [](const GedcomNode& piece) {
                // CONT and CONC stay with the name pieces, so a NAME value carried over several
                // lines stays whole.
                static const std::set<std::string, std::less<>> kNamePieces{
                    "GIVN", "SURN", "NPFX", "NSFX", "SPFX", "NICK", "TYPE", "CONT", "CONC"};
                return !kNamePieces.contains(piece.tag);
            });
        }
    }

    // A family with a living partner: its members, none of its events.
    static void keepMembersOnly(GedcomNode& family) {
        std::erase_if(family.children, [](const GedcomNode& node) {
            // Every event, note, source and other line goes, while the member lines keep whatever
            // is under them.
            return node.tag != "HUSB" && node.tag != "WIFE" && node.tag != "CHIL";
        });
    }

    void collectNames() {
        for (const GedcomNode& record : tree_.records) {
            if (record.tag != "INDI" || !living_.contains(record.xref)) continue;
            for (const GedcomNode& name : record.children) {
                if (name.tag != "NAME") continue;
                const std::string value = name.value;
                const std::size_t slash = value.find('/');
                // With no slash, substr(0, npos) takes the whole value. The surname then stays
                // empty and the name is skipped below.
                const std::string given = nameSearchForm(value.substr(0, slash));
                std::string surname;
                if (slash != std::string::npos) {
                    const std::size_t close = value.find('/', slash + 1);
                    surname = nameSearchForm(value.substr(slash + 1, close == std::string::npos
                                                                          ? std::string::npos
                                                                          : close - slash - 1));
                }
                // A form of size 1 is just " ", so a name missing either its given part or its
                // surname is never searched for.
                if (given.size() <= 1 || surname.size() <= 1) continue;
                // " john paul " + "smith " and " john " + "smith ".
                names_.insert(given + surname.substr(1));
                const std::size_t firstEnd = given.find(' ', 1);
                // firstEnd is the space after the first given name (5 in " john paul "), so
                // substr(0, 6) is " john ". For a single given name both inserts give the same
                // entry, which the set keeps once.
                names_.insert(given.substr(0, firstEnd + 1) + surname.substr(1));
            }
        }
    }

    bool mentionsLiving(const GedcomNode& node) const {
        // The text is reduced the same way as the names, so matching ignores case, slashes and
        // punctuation and needs whole words in order.
        const std::string text = nameSearchForm(node.fullText());
        return std::any_of(names_.begin(), names_.end(),
                           [&](const std::string& name) { return text.find(name) != std::string::npos; });
    }

    // Cuts from `node` every structure that points to a removed record, is
    // private, is a note or media left out, or names a living person left
    // out. A person's own names are theirs, never cut.
    void cut(GedcomNode& node, bool personRecord) {
        std::erase_if(node.children, [&](const GedcomNode& child) {
            // The pointer, private, note and media tests come before the NAME exemption, so a
            // person's NAME that is marked private still goes. Only the test on the name's own
            // text spares it.
            if (child.isPointer() && removed_.contains(child.value)) return true;
            if (options_.leaveOutPrivate && markedPrivate(child)) return true;
            if (options_.leaveOutNotes && isNoteTag(child.tag)) return true;
            if (options_.leaveOutMedia && child.tag == "OBJE") return true;
            if (personRecord && child.tag == "NAME") return false;
            return !names_.empty() && mentionsLiving(child);
        });
        for (GedcomNode& child : node.children) {
            // A person's NAME lines are not descended into, so nothing under them is cut. Every
            // other child is cut as part of a non-person record.
            if (!(personRecord && child.tag == "NAME")) cut(child, false);
        }
    }

    GedcomTree& tree_;
    // Held by reference, so the options must outlive the filter, as they do inside makeShareCopy.
    const ShareOptions& options_;
    XrefSet living_;
    XrefSet removed_;
    std::set<std::string> names_;  // the living left out, in nameSearchForm
    ShareCounts counts_;
};

std::string counted(int n, std::string_view one, std::string_view many) {
    // Picks the phrase by the count: 1 gives "1 person who may be living was", 2 gives "2 people
    // who may be living were".
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

SharedCopy makeShareCopy(std::string_view gedcomText, const ShareOptions& options) {
    GedcomTree tree = parseGedcomTree(gedcomText);
    SharedCopy copy;
    // When nothing would change, the counts stay zero and the tree is written back unfiltered. The
    // text still goes through the parse and the write.
    if (!sharesEverything(options)) {
        ShareFilter filter(tree, options);
        copy.counts = filter.run();
    }
    copy.text = writeGedcomTree(tree);
    return copy;
}

bool sharesEverything(const ShareOptions& options) {
    return options.living == LivingPeople::Full && !options.leaveOutPrivate && !options.leaveOutNotes &&
           !options.leaveOutMedia;
}

std::string shareSummary(const ShareCounts& counts) {
    std::string summary;
    // The sentences come in a fixed order, each after the previous one with a single space between
    // them.
    if (counts.peopleLeftOut > 0) {
        summary += counted(counts.peopleLeftOut, "person who may be living was", "people who may be living were") +
                   " left out.";
    }
    if (counts.peopleCut > 0) {
        if (!summary.empty()) summary += ' ';
        summary += counted(counts.peopleCut, "person who may be living was", "people who may be living were") +
                   " kept with the name only.";
    }
    if (counts.privateRecords > 0) {
        if (!summary.empty()) summary += ' ';
        summary += counted(counts.privateRecords, "record marked private was", "records marked private were") +
                   " left out.";
    }
    if (summary.empty()) summary = "Nobody was left out.";
    return summary;
}

}  // namespace gorvane
