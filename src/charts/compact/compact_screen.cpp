/*
 * Builds the compact chart as text lines for the screen list. It walks the subject's descendants
 * with ScreenLines as the visitor, and each descendant or marriage call composes one line in a
 * reused buffer. The indentation comes from each level's morechildren and morespouses flags in the
 * walk state. A note adds a second line that keeps the same prefix, and a repeated branch is
 * marked on the line stored last.
 */
#include "charts/compact/compact_screen.h"

#include <charconv>

#include "charts/compact/compact_text.h"
#include "charts/compact/compact_walk.h"
#include "database/text.h"

namespace gorvane {

namespace {

constexpr std::size_t kScreenNoteWidth = 30;

void appendNumber(std::string& text, int n) {
    // Twelve bytes hold any 32-bit int, sign included.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
}

// Builds each line in one reused buffer and stores it with one allocation.
class ScreenLines : public CompactWalkVisitor {
public:
    ScreenLines(const Database& db, const Params& params, const WalkState& walk)
        : db_(db), options_(CompactTextOptions::from(params)), walk_(walk) {
        line_.reserve(256);
        // Every result therefore starts with one empty line before the subject's line.
        lines_.emplace_back();  // the chart's empty first line
    }

    std::vector<std::string> take() { return std::move(lines_); }

    bool descendant(int id, int level) override {
        const Individual& p = db_.person(id);
        line_.clear();
        appendPrefix(level);
        const std::size_t prefixLength = line_.size();
        line_ += "|- ";
        line_ += trimRight(p.forenames);
        if (compactSurnameShown(p, level, walk_, options_)) {
            line_ += ' ';
            line_ += trimRight(p.surname);
        }
        appendIdAndTail(id, p);
        lines_.push_back(line_);
        if (hasNote(p)) {
            // Cutting back to the prefix reuses it for the note line, which then gets "|  " while
            // more children of this level follow, otherwise two spaces.
            line_.resize(prefixLength);
            line_ += walk_.level(level).morechildren == 1 ? "|  " : "  ";
            line_ += cutToWidth(trim(p.treenote), kScreenNoteWidth);
            lines_.push_back(line_);
        }
        return true;
    }

    void marriage(int level, int spouseCount) override {
        const WalkLevel& here = walk_.level(level);
        const Individual& partner = db_.person(here.partner);
        // A partner with blank forenames and surname gets no line at all.
        if (trimRight(partner.forenames).empty() && trimRight(partner.surname).empty()) return;
        line_.clear();
        appendMarriagePrefix(level);
        const std::size_t prefixLength = line_.size();
        line_ += options_.symbol;
        if (marriageNumberShown(here.spouseindex, spouseCount)) appendNumber(line_, here.spouseindex);
        line_ += marriageDatePart(db_.family(here.family), options_);
        line_ += trimRight(partner.forenames);
        line_ += ' ';
        line_ += trimRight(partner.surname);
        appendIdAndTail(here.partner, partner);
        lines_.push_back(line_);
        if (hasNote(partner)) {
            line_.resize(prefixLength);
            line_ += cutToWidth(trim(partner.treenote), kScreenNoteWidth);
            lines_.push_back(line_);
        }
    }

    // Appended to whatever line was stored last, which may be a note line.
    void repeatedBranch(int) override { lines_.back() += " (see above)"; }

private:
    // " [" + ID + "] " + dates + tag marks.
    void appendIdAndTail(int id, const Individual& p) {
        line_ += " [";
        appendNumber(line_, id);
        line_ += "] ";
        appendScreenDates(line_, p, options_);
        line_ += compactTagMark(p);
    }

    void appendPrefix(int level) {
        // Each level above contributes six characters, e.g. a level-3 descendant gets 12
        // characters of prefix before "|- ".
        for (int k = 1; k < level; ++k) {
            line_ += walk_.level(k).morechildren == 1 ? "| " : "  ";
            line_ += walk_.level(k).morespouses == 1 ? ".   " : "    ";
        }
    }

    void appendMarriagePrefix(int level) {
        // Level 1 marriages get three spaces. Deeper levels get a three-character block per level
        // 1..level, with three spaces between blocks; e.g. level 2 makes 9 characters.
        if (level <= 1) {
            line_ += "   ";
            return;
        }
        for (int k = 1; k <= level; ++k) {
            line_ += walk_.level(k).morechildren == 1 ? "| " : "  ";
            line_ += walk_.level(k).morespouses == 1 ? '.' : ' ';
            if (k < level) line_ += "   ";
        }
    }

    bool hasNote(const Individual& p) const {
        return options_.notes && !trim(p.treenote).empty();
    }

    const Database& db_;
    const CompactTextOptions options_;
    const WalkState& walk_;
    std::string line_;
    std::vector<std::string> lines_;
};

}  // namespace

// Tags are not honoured here, as the options are left at their defaults.
std::vector<std::string> compactScreenLines(const Database& db, const Params& params, int subject, WalkState& walk) {
    ScreenLines lines(db, params, walk);
    CompactWalkOptions options;
    options.maxGenerations = compactMaxGenerations(params.num(slot::kTreeGenerations));
    options.repeatBranches = params.on(slot::kShowRepeatedBranches);
    walkCompact(db, subject, options, walk, lines);
    return lines.take();
}

}  // namespace gorvane
