#include "files/gedcom/kept/kept_record_writer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/kept/record_snapshot.h"
#include "database/text.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/gedcom/gedcom_writer_text.h"
#include "files/gedcom/kept/kept_line_text.h"
#include "interfaces/prompter.h"

namespace gorvane {

namespace {

using RankOf = int (*)(std::string_view);

// ---- Writing lines as they are

void printLine(GedcomLines& out, int level, std::string_view text) {
    if (level == kNoLevel) {
        out.line(text);
    } else {
        out.line(level, " ", text);
    }
}

// The lines in order; a line left out takes the lines under it along.
void streamLines(GedcomLines& out, const std::vector<RenderedLine>& lines) {
    int dropBelow = -1;
    for (const RenderedLine& line : lines) {
        if (dropBelow >= 0) {
            if (line.level == kNoLevel || line.level > dropBelow) continue;
            dropBelow = -1;
        }
        if (line.drop) {
            dropBelow = line.level == kNoLevel ? 0 : line.level;
            continue;
        }
        printLine(out, line.level, line.text);
    }
}

// ---- One record's lines as a tree, for rewriting what changed

struct Node {
    int level = 0;
    bool noLevel = false;  // written without a level, as it was read
    std::string text;      // the line after its level and one space
    LineOwner owner = LineOwner::None;
    LineTarget target;
    bool drop = false;          // left out, with everything under it
    bool lostChildren = false;  // an edit took lines from under it
    std::vector<Node> children;
};

std::string_view tagOf(std::string_view text) { return text.substr(0, text.find(' ')); }
std::string_view tagOf(const Node& node) { return tagOf(node.text); }

// Each line keeps its own level, as read or as the writer gives it.
void printNode(GedcomLines& out, const Node& node) {
    if (node.drop) return;
    printLine(out, node.noLevel ? kNoLevel : node.level, node.text);
    for (const Node& child : node.children) printNode(out, child);
}

// The lines as a tree under the record's first line. A line without a
// level stays after the line before it.
Node buildTree(const std::vector<RenderedLine>& lines) {
    Node root;
    root.text = lines.front().text;
    std::vector<Node*> path{&root};
    int previousLevel = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const RenderedLine& line = lines[k];
        Node node;
        node.noLevel = line.level == kNoLevel;
        node.level = node.noLevel ? std::max(previousLevel, 1) : std::max(line.level, 1);
        node.text = line.text;
        node.owner = line.owner;
        node.target = line.target;
        node.drop = line.drop;
        while (path.size() > 1 && path.back()->level >= node.level) path.pop_back();
        path.back()->children.push_back(std::move(node));
        Node* added = &path.back()->children.back();
        path.push_back(added);
        previousLevel = added->level;
    }
    return root;
}

// Every node under `node`, parent first, with its parent.
template <typename F>
void visitChildren(Node& node, F& f) {
    for (Node& child : node.children) {
        f(child, node);
        visitChildren(child, f);
    }
}

void dropOwned(Node& root, LineOwner owner) {
    auto drop = [&](Node& node, Node& parent) {
        if (node.owner == owner && !node.drop) {
            node.drop = true;
            parent.lostChildren = true;
        }
    };
    visitChildren(root, drop);
}

Node programNode(int level, std::string text, LineOwner owner) {
    Node node;
    node.level = level;
    node.text = std::move(text);
    node.owner = owner;
    return node;
}

// Inserts `nodes` among `parent`'s children where the writer would write
// them: after the last child it writes before them.
void insertRanked(Node& parent, std::vector<Node> nodes, int rank, RankOf rankOf) {
    std::size_t at = 0;
    for (std::size_t k = 0; k < parent.children.size(); ++k) {
        const int other = rankOf(tagOf(parent.children[k]));
        if (other != 0 && other <= rank) at = k + 1;
    }
    parent.children.insert(parent.children.begin() + static_cast<std::ptrdiff_t>(at),
                           std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.end()));
}

// Puts `replacement` (the writer's lines for a changed field) in place of
// the field's own lines: at the first of them at `level`, keeping the lines
// under it that are not the field's (they move under the first new line);
// every other line of the field goes. False when the field has no line at
// that level: the caller puts the lines where the writer would.
bool replaceOwned(Node& root, LineOwner owner, int level, std::vector<Node> replacement) {
    Node* anchor = nullptr;
    Node* anchorParent = nullptr;
    auto find = [&](Node& node, Node& parent) {
        if (anchor == nullptr && node.owner == owner && !node.drop && !node.noLevel && node.level == level) {
            anchor = &node;
            anchorParent = &parent;
        }
    };
    visitChildren(root, find);
    if (anchor == nullptr || replacement.empty()) {
        dropOwned(root, owner);
        return anchor != nullptr;
    }
    std::vector<Node> others;
    for (Node& child : anchor->children) {
        if (child.owner != owner) others.push_back(std::move(child));
    }
    anchor->children.clear();
    const auto position = static_cast<std::size_t>(anchor - anchorParent->children.data());
    dropOwned(root, owner);
    for (Node& node : others) replacement.front().children.push_back(std::move(node));
    anchorParent->children.insert(anchorParent->children.begin() + static_cast<std::ptrdiff_t>(position) + 1,
                                  std::make_move_iterator(replacement.begin()),
                                  std::make_move_iterator(replacement.end()));
    return true;
}

// A changed field of the record's own level: in place, or where the writer
// puts it.
void rewriteField(Node& root, LineOwner owner, std::vector<Node> replacement, int rank, RankOf rankOf) {
    std::vector<Node> copy = replacement;
    if (!replaceOwned(root, owner, 1, std::move(replacement)) && !copy.empty()) {
        insertRanked(root, std::move(copy), rank, rankOf);
    }
}

// The note as the writer lays it out: "NOTE" and its CONT / CONC lines.
Node noteNode(std::string_view text, LineOwner owner) {
    const std::string note = escapeAt(text);
    if (note.size() <= kNoteLineChars) return programNode(1, "NOTE " + note, owner);
    const std::vector<NoteLine> lines = noteLines(note);
    Node node = programNode(1, "NOTE " + lines.front().text, owner);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        node.children.push_back(programNode(2, (lines[k].concatenated ? "CONC " : "CONT ") + lines[k].text, owner));
    }
    return node;
}

int individualRank(std::string_view tag) {
    static constexpr std::string_view kOrder[] = {"NAME", "ALIA", "NAMR", "SEX",  "OCCU", "ADDR",
                                                  "BIRT", "DEAT", "BURI", "NOTE", "FAMS", "FAMC"};
    for (std::size_t k = 0; k < std::size(kOrder); ++k) {
        if (tag == kOrder[k]) return static_cast<int>(k) + 1;
    }
    return 0;
}

int familyRank(std::string_view tag) {
    static constexpr std::string_view kOrder[] = {"HUSB", "WIFE", "CHIL", "MARR", "NOTE", "DIV"};
    for (std::size_t k = 0; k < std::size(kOrder); ++k) {
        if (tag == kOrder[k]) return static_cast<int>(k) + 1;
    }
    return 0;
}

int eventFieldRank(std::string_view tag) {
    if (tag == "DATE") return 1;
    if (tag == "PLAC") return 2;
    if (tag == "SOUR") return 3;
    return 0;
}

// ---- Links: the pointers the tables hold, in their order

std::vector<int> ownedTargets(const std::vector<RenderedLine>& lines, LineOwner owner) {
    std::vector<int> targets;
    for (const RenderedLine& line : lines) {
        if (line.owner == owner && line.target.kind != TargetKind::None) targets.push_back(static_cast<int>(line.target.value));
    }
    return targets;
}

// The link lines of `owner` for the links the tables hold now: a link still
// there keeps its line (with what is under it), a new link gets a line of
// the writer's form, a link gone loses its line. They go where the first of
// the old ones was, or where the writer writes them.
void rewriteLinks(Node& root, LineOwner owner, const std::vector<int>& links, std::string_view head, TargetKind kind,
                  const SaveXrefs& xrefs, RankOf rankOf) {
    std::vector<Node> old;
    std::size_t position = 0;
    bool found = false;
    for (std::size_t k = 0; k < root.children.size(); ++k) {
        Node& node = root.children[k];
        if (node.owner != owner || node.noLevel) continue;
        if (!found) position = k;
        found = true;
        if (!node.drop) old.push_back(node);
        node.drop = true;
    }
    std::vector<Node> fresh;
    for (int link : links) {
        const auto reused = std::find_if(old.begin(), old.end(), [&](const Node& node) {
            return node.target.value == static_cast<std::uint32_t>(link) && !node.drop;
        });
        if (reused != old.end()) {
            fresh.push_back(*reused);
            reused->drop = true;
            continue;
        }
        const std::optional<std::string> xref = xrefs.pointer({kind, static_cast<std::uint32_t>(link)}, {});
        if (!xref) continue;
        Node node = programNode(1, std::string(head) + *xref, owner);
        node.target = {kind, static_cast<std::uint32_t>(link)};
        fresh.push_back(std::move(node));
    }
    if (!found) {
        insertRanked(root, std::move(fresh), rankOf(tagOf(head)), rankOf);
        return;
    }
    root.children.insert(root.children.begin() + static_cast<std::ptrdiff_t>(position) + 1,
                         std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
}

// ---- Events

struct EventField {
    LineOwner owner;
    std::string_view tag;  // "DATE ", "PLAC ", "SOUR "
    std::string value;     // the writer's text for the field now; empty when cleared
    bool changed = false;
};

// The changed fields of one event: in place, under the event's line when
// new to it, or under a new event line where the writer puts one.
void rewriteEvent(Node& root, LineOwner event, std::string_view eventText, const std::vector<EventField>& fields,
                  RankOf rankOf) {
    std::vector<const EventField*> waiting;
    for (const EventField& field : fields) {
        if (!field.changed) continue;
        std::vector<Node> replacement;
        if (!field.value.empty()) replacement.push_back(programNode(2, std::string(field.tag) + field.value, field.owner));
        if (!replaceOwned(root, field.owner, 2, std::move(replacement)) && !field.value.empty()) waiting.push_back(&field);
    }
    if (!waiting.empty()) {
        auto eventNode = std::find_if(root.children.begin(), root.children.end(), [&](const Node& node) {
            return node.owner == event && !node.drop && !node.noLevel;
        });
        if (eventNode == root.children.end()) {
            insertRanked(root, {programNode(1, std::string(eventText), event)}, rankOf(tagOf(eventText)), rankOf);
            eventNode = std::find_if(root.children.begin(), root.children.end(), [&](const Node& node) {
                return node.owner == event && !node.drop && node.text == eventText && node.children.empty();
            });
        }
        for (const EventField* field : waiting) {
            insertRanked(*eventNode, {programNode(2, std::string(field->tag) + field->value, field->owner)},
                         eventFieldRank(tagOf(field->tag)), eventFieldRank);
        }
    }
    // An event line that an edit left with nothing under it goes too.
    for (Node& node : root.children) {
        if (node.owner != event || node.drop || !node.lostChildren) continue;
        if (std::all_of(node.children.begin(), node.children.end(), [](const Node& child) { return child.drop; })) {
            node.drop = true;
        }
    }
}

bool blank(std::string_view text) { return trim(text).empty(); }

// The first branch person's parent family is not in the branch file.
void dropParentLines(std::vector<RenderedLine>& lines) {
    for (RenderedLine& line : lines) {
        if (line.owner == LineOwner::ParentFamily) line.drop = true;
    }
}

}  // namespace

void writeKeptIndividual(GedcomLines& out, KeptWriteContext& c, int id) {
    Individual& person = c.db.person(id);
    const KeptLines& kept = c.db.kept;
    const FieldSnapshot snapshot = kept.individualSnapshot(id);
    const auto changed = [&](KeptField field) { return fieldChanged(person, snapshot, field); };

    // Only a changed date goes through the date check: a date as read is
    // written as read, whatever its form.
    const std::string name = writtenName(person);
    if (changed(KeptField::Birthdate)) c.dates.check(person.birthdate, DateKind::Birth, name, person.treenote);
    if (changed(KeptField::Deathdate)) c.dates.check(person.deathdate, DateKind::Death, name, person.treenote);

    const std::string xref = "@I" + std::to_string(c.selection.personNumber(id)) + "@";
    std::vector<RenderedLine> lines = renderKeptLines(kept, kept.individual(id), snapshot, c.xrefs, xref);
    if (c.selection.branch && id == c.selection.firstBranchPerson) dropParentLines(lines);

    std::vector<int> spouses;
    for (int k = 1; k <= std::min<int>(person.spousecount, kMaxSpouseFamilies); ++k) {
        if (const int f = person.spousefamilies[static_cast<std::size_t>(k)]; f != 0) spouses.push_back(f);
    }
    std::vector<int> parents;
    if (person.parentfamily != 0) parents.push_back(person.parentfamily);
    const bool nameChanged = changed(KeptField::Forenames) || changed(KeptField::Surname);
    const bool noteChanged = changed(KeptField::Treenote) || changed(KeptField::Hiddennote);
    const bool spousesChanged = ownedTargets(lines, LineOwner::SpouseFamily) != spouses;
    const bool parentsChanged = ownedTargets(lines, LineOwner::ParentFamily) != parents;
    bool anything = nameChanged || noteChanged || spousesChanged || parentsChanged;
    for (int k = static_cast<int>(KeptField::Sex); k <= static_cast<int>(KeptField::Burialplace); ++k) {
        anything = anything || changed(static_cast<KeptField>(k));
    }
    if (!anything) {
        streamLines(out, lines);
        return;
    }

    Node root = buildTree(lines);
    const auto simple = [&](KeptField field, LineOwner owner, std::string_view tag, std::string value) {
        if (!changed(field)) return;
        std::vector<Node> replacement;
        if (!value.empty()) replacement.push_back(programNode(1, std::string(tag) + escapeAt(value), owner));
        rewriteField(root, owner, std::move(replacement), individualRank(tagOf(tag)), individualRank);
    };
    if (nameChanged) {
        rewriteField(root, LineOwner::Name, {programNode(1, "NAME " + escapeAt(writtenName(person)), LineOwner::Name)},
                     individualRank("NAME"), individualRank);
    }
    simple(KeptField::Alias, LineOwner::Alias, "ALIA ", std::string(trim(person.alias)));
    simple(KeptField::Foreignname, LineOwner::Foreignname, "NAMR ", std::string(trim(person.foreignname)));
    if (changed(KeptField::Sex)) {
        const bool knownSex = person.sex == "M" || person.sex == "F";
        const std::string sex(knownSex ? std::string_view(person.sex) : kUnknownSex);
        rewriteField(root, LineOwner::Sex, {programNode(1, "SEX " + sex, LineOwner::Sex)}, individualRank("SEX"),
                     individualRank);
    }
    simple(KeptField::Occupation, LineOwner::Occupation, "OCCU ", std::string(trimRight(person.occupation)));
    simple(KeptField::Address, LineOwner::Address, "ADDR ", std::string(trimRight(person.address)));
    if (changed(KeptField::Phone)) {
        // The phone sits under the address; a person with none gets an empty one.
        std::vector<Node> replacement;
        const std::string phone(trimRight(person.phone));
        if (!phone.empty()) replacement.push_back(programNode(2, "PHON " + escapeAt(phone), LineOwner::Phone));
        if (!replaceOwned(root, LineOwner::Phone, 2, replacement) && !phone.empty()) {
            auto address = std::find_if(root.children.begin(), root.children.end(),
                                        [](const Node& node) { return !node.drop && tagOf(node) == "ADDR"; });
            if (address == root.children.end()) {
                insertRanked(root, {programNode(1, "ADDR", LineOwner::None)}, individualRank("ADDR"), individualRank);
                address = std::find_if(root.children.begin(), root.children.end(), [](const Node& node) {
                    return !node.drop && node.text == "ADDR" && node.children.empty();
                });
            }
            address->children.push_back(std::move(replacement.front()));
        }
    }
    const auto eventText = [](std::string_view text) { return blank(text) ? std::string() : escapeAt(trimRight(text)); };
    rewriteEvent(root, LineOwner::Birth, "BIRT",
                 {{LineOwner::Birthdate, "DATE ", escapeAt(trimRight(person.birthdate)), changed(KeptField::Birthdate)},
                  {LineOwner::Birthplace, "PLAC ", eventText(person.birthplace), changed(KeptField::Birthplace)},
                  {LineOwner::Birthsource, "SOUR ", eventText(trim(person.birthsource)), changed(KeptField::Birthsource)}},
                 individualRank);
    rewriteEvent(root, LineOwner::Death, "DEAT",
                 {{LineOwner::Deathdate, "DATE ", escapeAt(trimRight(person.deathdate)), changed(KeptField::Deathdate)},
                  {LineOwner::Deathplace, "PLAC ", eventText(person.deathplace), changed(KeptField::Deathplace)},
                  {LineOwner::Deathsource, "SOUR ", eventText(trim(person.deathsource)), changed(KeptField::Deathsource)}},
                 individualRank);
    rewriteEvent(root, LineOwner::Burial, "BURI ",
                 {{LineOwner::Burialplace, "PLAC ", eventText(person.burialplace), changed(KeptField::Burialplace)}},
                 individualRank);
    if (noteChanged) {
        std::string note(trim(person.treenote));
        if (!note.empty()) note += '/';
        note += trim(person.hiddennote);
        note = oneLine(note);
        std::vector<Node> replacement;
        if (!trim(note).empty()) replacement.push_back(noteNode(trim(note), LineOwner::Note));
        rewriteField(root, LineOwner::Note, std::move(replacement), individualRank("NOTE"), individualRank);
    }
    if (spousesChanged) rewriteLinks(root, LineOwner::SpouseFamily, spouses, "FAMS ", TargetKind::Family, c.xrefs, individualRank);
    if (parentsChanged && !(c.selection.branch && id == c.selection.firstBranchPerson)) {
        rewriteLinks(root, LineOwner::ParentFamily, parents, "FAMC ", TargetKind::Family, c.xrefs, individualRank);
    }
    printNode(out, root);
}

void writeKeptFamily(GedcomLines& out, KeptWriteContext& c, int f) {
    Family& family = c.db.family(f);
    const KeptLines& kept = c.db.kept;
    const FieldSnapshot snapshot = kept.familySnapshot(f);
    const auto changed = [&](KeptField field) { return fieldChanged(family, snapshot, field); };
    if (changed(KeptField::Marriagedate)) c.dates.check(family.marriagedate, DateKind::Marriage, {}, family.familynote);

    const std::string xref = "@F" + std::to_string(c.selection.familyNumber(f)) + "@";
    const std::vector<RenderedLine> lines = renderKeptLines(kept, kept.family(f), snapshot, c.xrefs, xref);
    const auto one = [](int id) { return id == 0 ? std::vector<int>{} : std::vector<int>{id}; };
    std::vector<int> children;
    for (int k = 1; k <= kMaxChildren; ++k) {
        if (family.child(k) != 0) children.push_back(family.child(k));
    }
    const bool husbandChanged = ownedTargets(lines, LineOwner::Husband) != one(family.husband());
    const bool wifeChanged = ownedTargets(lines, LineOwner::Wife) != one(family.wife());
    const bool childrenChanged = ownedTargets(lines, LineOwner::Child) != children;
    bool anything = husbandChanged || wifeChanged || childrenChanged;
    for (int k = static_cast<int>(kFirstFamilyField); k <= static_cast<int>(kLastFamilyField); ++k) {
        anything = anything || changed(static_cast<KeptField>(k));
    }
    if (!anything) {
        streamLines(out, lines);
        return;
    }

    Node root = buildTree(lines);
    if (husbandChanged) rewriteLinks(root, LineOwner::Husband, one(family.husband()), "HUSB ", TargetKind::Individual, c.xrefs, familyRank);
    if (wifeChanged) rewriteLinks(root, LineOwner::Wife, one(family.wife()), "WIFE ", TargetKind::Individual, c.xrefs, familyRank);
    if (childrenChanged) rewriteLinks(root, LineOwner::Child, children, "CHIL ", TargetKind::Individual, c.xrefs, familyRank);
    const auto eventText = [](std::string_view text) { return blank(text) ? std::string() : escapeAt(trim(text)); };
    rewriteEvent(root, LineOwner::Marriage, "MARR",
                 {{LineOwner::Marriagedate, "DATE ", escapeAt(trimRight(family.marriagedate)), changed(KeptField::Marriagedate)},
                  {LineOwner::Marriageplace, "PLAC ", eventText(family.marriageplace), changed(KeptField::Marriageplace)},
                  {LineOwner::Marriagesource, "SOUR ", eventText(family.marriagesource), changed(KeptField::Marriagesource)}},
                 familyRank);
    if (changed(KeptField::Familynote)) {
        std::vector<Node> replacement;
        if (!blank(family.familynote)) replacement.push_back(programNode(1, "NOTE " + escapeAt(oneLine(trim(family.familynote))), LineOwner::Familynote));
        if (family.divorced()) replacement.push_back(programNode(1, "DIV ", LineOwner::Familynote));
        rewriteField(root, LineOwner::Familynote, std::move(replacement), familyRank("NOTE"), familyRank);
    }
    printNode(out, root);
}

void writeKeptRecord(GedcomLines& out, const KeptWriteContext& c, std::size_t index) {
    const KeptLines& kept = c.db.kept;
    streamLines(out, renderKeptLines(kept, kept.record(index), FieldSnapshot(), c.xrefs, c.xrefs.recordXref(index)));
}

void writeKeptHeaderLines(GedcomLines& out, const KeptWriteContext& c) {
    const KeptLines& kept = c.db.kept;
    if (kept.header() == nullptr) return;
    streamLines(out, renderKeptLines(kept, kept.header(), FieldSnapshot(), c.xrefs, {}));
}

bool writeKeptSubmitter(GedcomLines& out, const KeptWriteContext& c, const HeaderFields& originator) {
    const KeptLines& kept = c.db.kept;
    const long index = kept.submitterRecord();
    if (index < 0) return false;
    const std::vector<RenderedLine> lines =
        renderKeptLines(kept, kept.record(static_cast<std::size_t>(index)), FieldSnapshot(), c.xrefs, kSubmitterXref);
    const KeptOriginator& asRead = kept.originator();
    const bool nameChanged = originator.name != asRead.name;
    const bool addressChanged = originator.address != asRead.address;
    const bool phoneChanged = originator.phone != asRead.phone;
    if (!nameChanged && !addressChanged && !phoneChanged) {
        streamLines(out, lines);
        return true;
    }
    Node root = buildTree(lines);
    const auto rank = [](std::string_view tag) { return tag == "NAME" ? 1 : tag == "ADDR" ? 2 : 0; };
    if (nameChanged) {
        rewriteField(root, LineOwner::OriginatorName, {programNode(1, "NAME " + escapeAt(originator.name), LineOwner::OriginatorName)}, 1, rank);
    }
    if (addressChanged) {
        rewriteField(root, LineOwner::OriginatorAddress,
                     {programNode(1, "ADDR " + escapeAt(originator.address), LineOwner::OriginatorAddress)}, 2, rank);
    }
    if (phoneChanged) {
        std::vector<Node> replacement{programNode(2, "PHON " + escapeAt(originator.phone), LineOwner::OriginatorPhone)};
        if (!replaceOwned(root, LineOwner::OriginatorPhone, 2, replacement)) {
            auto address = std::find_if(root.children.begin(), root.children.end(),
                                        [](const Node& node) { return !node.drop && tagOf(node) == "ADDR"; });
            if (address == root.children.end()) {
                root.children.push_back(programNode(1, "ADDR", LineOwner::None));
                address = root.children.end() - 1;
            }
            address->children.push_back(std::move(replacement.front()));
        }
    }
    printNode(out, root);
    return true;
}

}  // namespace gorvane
