/*
 * Turns GEDCOM text into a tree of nodes and back. parseGedcomTree reads lines through
 * LineSplitter, parses each with parseLine and hangs it under the open structure one level up.
 * writeGedcomTree walks the records depth first with writeNode, which takes each level from the
 * nesting rather than from the level that was read. The node helpers read a parsed node's value
 * and direct children.
 */
#include "files/gedcom/tree/gedcom_tree.h"

#include <charconv>

#include "files/gedcom/line_splitter.h"

namespace gorvane {

// Linear search over direct children only; when a tag repeats, the earliest child wins.
const GedcomNode* GedcomNode::child(std::string_view childTag) const {
    for (const GedcomNode& node : children) {
        if (node.tag == childTag) return &node;
    }
    return nullptr;
}

// Only direct CONT and CONC children count, in order; other children are skipped. Example: value
// "a", then CONT "b" and CONC "c", gives "a\nbc".
std::string GedcomNode::fullText() const {
    std::string text = value;
    for (const GedcomNode& node : children) {
        if (node.tag == "CONT") {
            text += '\n';
            text += node.value;
        } else if (node.tag == "CONC") {
            text += node.value;
        }
    }
    return text;
}

// "@I1@" qualifies; "@@x@" fails the second-character test, "@I 1@" fails the space test, and "@@"
// is too short.
bool GedcomNode::isPointer() const {
    return value.size() >= 3 && value.front() == '@' && value.back() == '@' && value[1] != '@' &&
           value.find(' ') == std::string::npos;
}

namespace {

struct ParsedLine {
    int level = 0;
    GedcomNode node;
};

// Leading blanks are skipped and a byte-order mark after them is dropped. Example: "0 @I1@ INDI"
// gives level 0, xref "@I1@", tag "INDI" and an empty value. An xref must be followed by a space
// and a tag, so "0 @I1@" alone fails.
bool parseLine(std::string_view line, ParsedLine& parsed) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.size() >= 3 && static_cast<unsigned char>(line[0]) == 0xEF &&
        static_cast<unsigned char>(line[1]) == 0xBB && static_cast<unsigned char>(line[2]) == 0xBF) {
        line.remove_prefix(3);
    }
    // from_chars accepts a leading minus, so a negative level parses and later starts a record.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), parsed.level);
    if (error != std::errc() || end == line.data()) return false;
    std::string_view rest = line.substr(static_cast<std::size_t>(end - line.data()));
    if (rest.empty() || rest.front() != ' ') return false;
    rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '@') {
        const std::size_t close = rest.find('@', 1);
        if (close == std::string_view::npos || close + 1 >= rest.size() || rest[close + 1] != ' ') return false;
        parsed.node.xref = std::string(rest.substr(0, close + 1));
        rest.remove_prefix(close + 2);
    }
    const std::size_t space = rest.find(' ');
    parsed.node.tag = std::string(rest.substr(0, space));
    if (parsed.node.tag.empty()) return false;
    // The value keeps any further spaces as written; a tag followed by a single space gets an
    // empty value.
    if (space != std::string_view::npos) parsed.node.value = std::string(rest.substr(space + 1));
    return true;
}

void writeNode(std::string& out, const GedcomNode& node, int level) {
    out += std::to_string(level);
    out += ' ';
    if (!node.xref.empty()) {
        out += node.xref;
        out += ' ';
    }
    out += node.tag;
    // An empty value is written without its space, so a line read as "1 TAG " comes back as "1
    // TAG".
    if (!node.value.empty()) {
        out += ' ';
        out += node.value;
    }
    out += "\r\n";
    for (const GedcomNode& child : node.children) writeNode(out, child, level + 1);
}

}  // namespace

GedcomTree parseGedcomTree(std::string_view text) {
    GedcomTree tree;
    // The open structure at each level, as indices from the record down.
    std::vector<GedcomNode*> open;
    LineSplitter lines(text);
    std::string_view line;
    while (lines.next(line)) {
        ParsedLine parsed;
        if (!parseLine(line, parsed)) {
            // Unparsable lines before the first record are dropped; later ones become _TEXT
            // children of the deepest open structure.
            if (open.empty()) continue;
            parsed.level = static_cast<int>(open.size());
            parsed.node.tag = "_TEXT";
            parsed.node.value = std::string(line);
        }
        // A level-0 line, or the first line of any level, starts a record, and open then holds
        // just that record.
        if (parsed.level <= 0 || open.empty()) {
            tree.records.push_back(std::move(parsed.node));
            open.assign(1, &tree.records.back());
            continue;
        }
        // Example: with open holding a record and its level-1 child, a level-5 line gets depth 2
        // and becomes a child of the level-1 node. Trimming open before push_back keeps pointers
        // valid: only the parent's children vector grows, and pointers to its old children have
        // already been dropped.
        const std::size_t depth = std::min(static_cast<std::size_t>(parsed.level), open.size());
        open.resize(depth);
        GedcomNode* parent = open.back();
        parent->children.push_back(std::move(parsed.node));
        open.push_back(&parent->children.back());
    }
    return tree;
}

std::string writeGedcomTree(const GedcomTree& tree) {
    std::string out;
    for (const GedcomNode& record : tree.records) writeNode(out, record, 0);
    return out;
}

}  // namespace gorvane
