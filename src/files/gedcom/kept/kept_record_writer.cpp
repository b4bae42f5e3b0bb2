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

// ---- Names

bool isGivenPiece(std::string_view tag) { return tag == "GIVN" || tag == "NPFX" || tag == "NSFX"; }
bool isSurnamePiece(std::string_view tag) { return tag == "SURN" || tag == "SPFX"; }

// The name's line rewritten for the parts the user changed, the others
// written whole as the file held them (a surname longer than the field
// holds stays whole while only the forenames change). The name pieces under
// it follow the changed parts; other lines under it stay. False when the
// record has no name line of its own to rewrite.
bool rewriteName(Node& root, const Individual& person, const FieldSnapshot& snapshot, bool forenamesChanged,
                 bool surnameChanged) {
    auto name = std::find_if(root.children.begin(), root.children.end(), [](const Node& node) {
        return node.owner == LineOwner::Name && !node.drop && !node.noLevel && tagOf(node) == "NAME";
    });
    if (name == root.children.end()) return false;
    const std::string_view value = std::string_view(name->text).substr(std::min(name->text.size(), std::size_t{5}));
    const std::size_t open = value.find('/');
    if (open == std::string_view::npos) return false;  // no surname part to keep: the writer's form
    const std::size_t close = value.find('/', open + 1);
    const std::string_view fileGiven = value.substr(0, open);
    const std::string_view fileSurname = value.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    const std::string_view fileAfter = close == std::string_view::npos ? std::string_view() : value.substr(close + 1);
    std::string text = "NAME ";
    if (forenamesChanged) {
        text += escapeAt(trimRight(person.forenames));
        text += ' ';
    } else {
        text += fileGiven;
    }
    text += '/';
    if (surnameChanged) {
        text += escapeAt(upperName(trimRight(person.surname)));
    } else {
        text += fileSurname;
    }
    if (close != std::string_view::npos) text += '/';
    // What follows the surname ("Jr") went into the forenames as read: new
    // forenames bring it themselves.
    const bool afterInForenames = !trim(fileAfter).empty() && trimRight(snapshot.value(KeptField::Forenames)).ends_with(trim(fileAfter));
    if (!(forenamesChanged && afterInForenames)) text += fileAfter;
    if (surnameChanged && close == std::string_view::npos) text += '/';
    name->text = std::move(text);
    bool hadGiven = false;
    bool hadSurname = false;
    for (Node& piece : name->children) {
        if (piece.owner != LineOwner::Name || piece.drop) continue;
        const std::string_view tag = tagOf(piece);
        if ((forenamesChanged && isGivenPiece(tag)) || (surnameChanged && isSurnamePiece(tag))) {
            hadGiven = hadGiven || tag == "GIVN";
            hadSurname = hadSurname || tag == "SURN";
            piece.drop = true;
        }
    }
    const int pieceLevel = name->level + 1;
    if (hadGiven && !blank(person.forenames)) {
        name->children.insert(name->children.begin(), programNode(pieceLevel, "GIVN " + escapeAt(trim(person.forenames)), LineOwner::Name));
    }
    if (hadSurname && !blank(person.surname)) {
        name->children.insert(name->children.begin() + (hadGiven && !blank(person.forenames) ? 1 : 0),
                              programNode(pieceLevel, "SURN " + escapeAt(trim(person.surname)), LineOwner::Name));
    }
    return true;
}

// ---- Notes

// A note's lines in the writer's layout, at `level` ("NOTE" and its CONT
// and CONC lines under it).
Node noteNodeAt(int level, std::string_view text, LineOwner owner) {
    Node node = noteNode(text, owner);
    node.level = level;
    for (Node& child : node.children) child.level = level + 1;
    return node;
}

// One note the hidden note was read from: a NOTE line with its own text, or
// one pointing to a shared note record.
struct NotePlace {
    Node* parent = nullptr;
    std::size_t index = 0;  // among the parent's children
    std::string text;       // what it gave the hidden note
};

// A note structure's text as a load joins it: the value, CONT lines after a
// line break, CONC lines straight on, every line break then one space.
std::string noteStructureText(std::string_view value, const std::vector<std::pair<std::string_view, std::string_view>>& more) {
    std::string text(value);
    for (const auto& [tag, piece] : more) {
        if (tag == "CONT") text += '\n';
        text += piece;
    }
    std::string out(trim(text));
    for (char& c : out) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    std::string unescaped;
    unescaped.reserve(out.size());
    for (std::size_t k = 0; k < out.size(); ++k) {
        unescaped += out[k];
        if (out[k] == '@' && k + 1 < out.size() && out[k + 1] == '@') ++k;
    }
    return unescaped;
}

std::pair<std::string_view, std::string_view> tagAndValue(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return {text, {}};
    return {text.substr(0, space), text.substr(space + 1)};
}

// The text of the shared note record a NOTE line points to.
std::string sharedNoteText(const KeptWriteContext& c, LineTarget target) {
    if (target.kind != TargetKind::Record || target.value >= c.db.kept.recordCount()) return {};
    const std::vector<RenderedLine> lines =
        renderKeptLines(c.db.kept, c.db.kept.record(target.value), FieldSnapshot(), c.xrefs, "@");
    if (lines.empty()) return {};
    const auto [tag, value] = tagAndValue(tagAndValue(lines.front().text).second);
    if (tag != "NOTE") return {};
    std::vector<std::pair<std::string_view, std::string_view>> more;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (lines[k].level != 1) continue;
        const auto [moreTag, moreValue] = tagAndValue(lines[k].text);
        if (moreTag == "CONT" || moreTag == "CONC") more.emplace_back(moreTag, moreValue);
    }
    return noteStructureText(value, more);
}

void collectNotes(const KeptWriteContext& c, Node& parent, std::vector<NotePlace>& places) {
    for (std::size_t k = 0; k < parent.children.size(); ++k) {
        Node& node = parent.children[k];
        if (node.drop) continue;
        if (node.owner == LineOwner::Note && tagOf(node) == "NOTE") {
            NotePlace place{&parent, k, {}};
            const std::string_view value = tagAndValue(node.text).second;
            if (node.target.kind != TargetKind::None) {
                place.text = sharedNoteText(c, node.target);
            } else {
                std::vector<std::pair<std::string_view, std::string_view>> more;
                for (const Node& child : node.children) {
                    const auto [tag, piece] = tagAndValue(child.text);
                    if (child.owner == LineOwner::Note && (tag == "CONT" || tag == "CONC")) more.emplace_back(tag, piece);
                }
                place.text = noteStructureText(value, more);
            }
            places.push_back(std::move(place));
            continue;
        }
        collectNotes(c, node, places);
    }
}

// Where `text` begins with `piece` followed by its end or a space: the
// length taken, with the space; npos otherwise.
std::size_t takesFront(std::string_view text, std::string_view piece) {
    if (!text.starts_with(piece)) return std::string_view::npos;
    if (text.size() == piece.size()) return piece.size();
    return text[piece.size()] == ' ' ? piece.size() + 1 : std::string_view::npos;
}

std::size_t takesBack(std::string_view text, std::string_view piece) {
    if (!text.ends_with(piece)) return std::string_view::npos;
    if (text.size() == piece.size()) return piece.size();
    return text[text.size() - piece.size() - 1] == ' ' ? piece.size() + 1 : std::string_view::npos;
}

// The note fields mapped onto the NOTE lines they came from: a new tree
// note is a NOTE line of its own, before the others; in the hidden note,
// the notes at its start and end that are as they were keep their lines
// (shared note records and all), and only the notes between are rewritten.
// False when the notes the record holds do not give the hidden note as read
// (the caller then writes the note whole).
bool rewriteNotes(Node& root, const KeptWriteContext& c, const Individual& person, const FieldSnapshot& snapshot) {
    if (!trim(snapshot.value(KeptField::Treenote)).empty()) return false;
    std::vector<NotePlace> places;
    collectNotes(c, root, places);
    std::vector<std::size_t> pieces;  // the places that gave the hidden note something
    std::string joined;
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (places[k].text.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += places[k].text;
        pieces.push_back(k);
    }
    const std::string_view asRead = trim(snapshot.value(KeptField::Hiddennote));
    if (joined != asRead) return false;

    struct Change {
        NotePlace place;
        bool insertBefore = false;  // a new note before the place's node
        bool insertAfter = false;   // a new note after it
        std::optional<std::string> text;  // the node's new text (empty: dropped)
    };
    std::vector<Change> changes;
    const std::string hidden = oneLine(trim(person.hiddennote));
    if (hidden != asRead) {
        std::string_view rest = hidden;
        std::size_t front = 0;
        while (front < pieces.size()) {
            const std::size_t taken = takesFront(rest, places[pieces[front]].text);
            if (taken == std::string_view::npos) break;
            rest.remove_prefix(taken);
            ++front;
        }
        std::size_t back = 0;
        while (front + back < pieces.size()) {
            const std::size_t taken = takesBack(rest, places[pieces[pieces.size() - 1 - back]].text);
            if (taken == std::string_view::npos) break;
            rest.remove_suffix(taken);
            ++back;
        }
        const std::string middle(trim(rest));
        if (front + back < pieces.size()) {
            for (std::size_t k = front; k + back < pieces.size(); ++k) {
                Change change{places[pieces[k]], false, false, std::string()};
                if (k == front) change.text = middle;
                changes.push_back(std::move(change));
            }
        } else if (!middle.empty()) {
            if (front > 0) {
                changes.push_back(Change{places[pieces[front - 1]], false, true, middle});
            } else if (!pieces.empty()) {
                changes.push_back(Change{places[pieces[front]], true, false, middle});
            } else {
                insertRanked(root, {noteNode(middle, LineOwner::Note)}, individualRank("NOTE"), individualRank);
            }
        }
    }
    // Only one change inserts a node (a note new between those kept), so
    // the places of the others stay where they were.
    for (Change& change : changes) {
        std::vector<Node>& siblings = change.place.parent->children;
        Node& node = siblings[change.place.index];
        const int level = node.level;
        if (change.insertBefore || change.insertAfter) {
            const std::size_t at = change.place.index + (change.insertAfter ? 1 : 0);
            siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), noteNodeAt(level, *change.text, LineOwner::Note));
        } else if (change.text && !change.text->empty()) {
            node = noteNodeAt(level, *change.text, LineOwner::Note);
        } else {
            node.drop = true;
        }
    }
    // The tree note, "/", as a note of its own before the others.
    const std::string tree = oneLine(trim(person.treenote));
    if (!tree.empty()) {
        const auto first = std::find_if(root.children.begin(), root.children.end(), [](const Node& node) {
            return node.owner == LineOwner::Note && !node.drop && tagOf(node) == "NOTE";
        });
        Node note = noteNode(tree + "/", LineOwner::Note);
        if (first != root.children.end()) {
            root.children.insert(first, std::move(note));
        } else {
            insertRanked(root, {std::move(note)}, individualRank("NOTE"), individualRank);
        }
    }
    return true;
}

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
    if (nameChanged && !rewriteName(root, person, snapshot, changed(KeptField::Forenames), changed(KeptField::Surname))) {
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
    if (noteChanged && !rewriteNotes(root, c, person, snapshot)) {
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

bool headerLineOfTheSave(std::string_view tag) {
    return tag == "SOUR" || tag == "DATE" || tag == "CHAR" || tag == "FILE" || tag == "GEDC";
}

std::string writeKeptHeader(GedcomLines& out, const KeptWriteContext& c, bool ownSubmitter,
                            const std::function<void(std::string_view tag)>& own) {
    static constexpr std::string_view kOwnTags[] = {"SOUR", "DATE", "CHAR", "SUBM", "FILE", "GEDC"};
    const KeptLines& kept = c.db.kept;
    std::vector<RenderedLine> lines;
    if (kept.header() != nullptr) lines = renderKeptLines(kept, kept.header(), FieldSnapshot(), c.xrefs, {});
    // A GEDCOM 7 file keeps its version lines: the save writes it as GEDCOM 7.
    bool gedcom7 = false;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        if (lines[k].level == 1 && tagOf(lines[k].text) == "GEDC" && lines[k + 1].level == 2 &&
            lines[k + 1].text.starts_with("VERS 7")) {
            gedcom7 = true;
        }
    }
    const auto ofTheSave = [&](std::string_view tag) {
        if (gedcom7 && tag == "GEDC") return false;
        return headerLineOfTheSave(tag) || (ownSubmitter && tag == "SUBM");
    };
    std::vector<std::string_view> written;
    const auto writeOwn = [&](std::string_view tag) {
        if (std::find(written.begin(), written.end(), tag) != written.end()) return;
        written.push_back(tag);
        own(tag);
    };
    // The program that wrote the file comes first, as GEDCOM has it.
    const bool hasSource = std::any_of(lines.begin(), lines.end(), [](const RenderedLine& line) {
        return line.level == 1 && tagOf(line.text) == "SOUR";
    });
    if (!hasSource) writeOwn("SOUR");
    const bool namesSubmitter = std::any_of(lines.begin(), lines.end(), [](const RenderedLine& line) {
        return line.level == 1 && tagOf(line.text) == "SUBM" && !line.drop;
    });
    std::string charset;
    std::vector<RenderedLine> kept1;
    kept1.reserve(lines.size());
    bool skipping = false;  // under a line the save writes itself
    for (RenderedLine& line : lines) {
        if (line.level == 1) {
            const std::string_view tag = tagOf(line.text);
            skipping = ofTheSave(tag);
            if (tag == "CHAR" && charset.empty()) charset = trim(std::string_view(line.text).substr(tag.size()));
            if (skipping) {
                streamLines(out, kept1);
                kept1.clear();
                writeOwn(tag);
                continue;
            }
        } else if (skipping && (line.level == kNoLevel || line.level > 1)) {
            continue;
        }
        skipping = false;
        kept1.push_back(std::move(line));
    }
    streamLines(out, kept1);
    for (std::string_view tag : kOwnTags) {
        if (ofTheSave(tag) || (tag == "SUBM" && !namesSubmitter)) writeOwn(tag);
    }
    return charset;
}

void writeKeptSubmitter(GedcomLines& out, const KeptWriteContext& c, std::size_t index,
                        const HeaderFields& originator) {
    const KeptLines& kept = c.db.kept;
    const std::vector<RenderedLine> lines =
        renderKeptLines(kept, kept.record(index), FieldSnapshot(), c.xrefs, c.xrefs.recordXref(index));
    const KeptOriginator& asRead = kept.originator();
    const bool nameChanged = originator.name != asRead.name;
    const bool addressChanged = originator.address != asRead.address;
    const bool phoneChanged = originator.phone != asRead.phone;
    if (!nameChanged && !addressChanged && !phoneChanged) {
        streamLines(out, lines);
        return;
    }
    Node root = buildTree(lines);
    const auto rank = [](std::string_view tag) { return tag == "NAME" ? 1 : tag == "ADDR" ? 2 : 0; };
    // A field emptied takes its line away: no empty line is written.
    const auto lineOf = [](std::string_view head, const std::string& value, LineOwner owner, int level) {
        std::vector<Node> nodes;
        if (!trim(value).empty()) nodes.push_back(programNode(level, std::string(head) + escapeAt(value), owner));
        return nodes;
    };
    if (nameChanged) rewriteField(root, LineOwner::OriginatorName, lineOf("NAME ", originator.name, LineOwner::OriginatorName, 1), 1, rank);
    if (addressChanged) {
        rewriteField(root, LineOwner::OriginatorAddress, lineOf("ADDR ", originator.address, LineOwner::OriginatorAddress, 1), 2, rank);
    }
    if (phoneChanged && trim(originator.phone).empty()) {
        dropOwned(root, LineOwner::OriginatorPhone);
    } else if (phoneChanged) {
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
}

}  // namespace gorvane
