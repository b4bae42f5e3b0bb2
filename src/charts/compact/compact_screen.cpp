#include "charts/compact/compact_screen.h"

#include "charts/compact/compact_text.h"
#include "charts/compact/compact_walk.h"
#include "database/text.h"

namespace gorvane {

namespace {

constexpr std::size_t kScreenNoteWidth = 30;

class ScreenLines : public CompactWalkVisitor {
public:
    ScreenLines(const Database& db, const Params& params, const WalkState& walk)
        : db_(db), params_(params), walk_(walk) {
        lines_.emplace_back();  // the chart's empty first line
    }

    std::vector<std::string> take() { return std::move(lines_); }

    bool descendant(int id, int level) override {
        const Individual& p = db_.person(id);
        std::string name(trimRight(p.forenames));
        if (compactSurnameShown(p, level, walk_, params_)) name += " " + std::string(trimRight(p.surname));
        name += " [" + std::to_string(id) + "]";
        const std::string prefix = compactPrefix(walk_, level);
        lines_.push_back(prefix + "|- " + name + " " + compactScreenDates(p, params_) + compactTagMark(p));
        if (const std::string note = noteOf(p); !note.empty()) {
            lines_.push_back(prefix + (walk_.level(level).morechildren == 1 ? "|  " : "  ") + note);
        }
        return true;
    }

    void marriage(int level, int spouseCount) override {
        const WalkLevel& here = walk_.level(level);
        const Individual& partner = db_.person(here.partner);
        if (trimRight(partner.forenames).empty() && trimRight(partner.surname).empty()) return;
        const Family& family = db_.family(here.family);
        const std::string prefix = compactMarriagePrefix(walk_, level);
        std::string line = prefix + params_.text(slot::kMarriageSymbol);
        if (marriageNumberShown(here.spouseindex, spouseCount)) line += std::to_string(here.spouseindex);
        line += marriageDatePart(family, params_);
        line += std::string(trimRight(partner.forenames)) + " " + std::string(trimRight(partner.surname));
        line += " [" + std::to_string(here.partner) + "] " + compactScreenDates(partner, params_) +
                compactTagMark(partner);
        lines_.push_back(std::move(line));
        if (const std::string note = noteOf(partner); !note.empty()) lines_.push_back(prefix + note);
    }

    void repeatedBranch(int) override { lines_.back() += " (see above)"; }

private:
    std::string noteOf(const Individual& p) const {
        if (params_.num(slot::kShowNotes) != 1 || trim(p.treenote).empty()) return {};
        return cutToWidth(trim(p.treenote), kScreenNoteWidth);
    }

    const Database& db_;
    const Params& params_;
    const WalkState& walk_;
    std::vector<std::string> lines_;
};

}  // namespace

std::string compactPrefix(const WalkState& walk, int level) {
    std::string prefix;
    for (int k = 1; k < level; ++k) {
        prefix += walk.level(k).morechildren == 1 ? "| " : "  ";
        prefix += walk.level(k).morespouses == 1 ? ".   " : "    ";
    }
    return prefix;
}

std::string compactMarriagePrefix(const WalkState& walk, int level) {
    if (level <= 1) return "   ";
    std::string prefix;
    for (int k = 1; k <= level; ++k) {
        prefix += walk.level(k).morechildren == 1 ? "| " : "  ";
        prefix += walk.level(k).morespouses == 1 ? "." : " ";
        if (k < level) prefix += "   ";
    }
    return prefix;
}

std::vector<std::string> compactScreenLines(const Database& db, const Params& params, int subject, WalkState& walk) {
    ScreenLines lines(db, params, walk);
    CompactWalkOptions options;
    options.maxGenerations = compactMaxGenerations(params.num(slot::kTreeGenerations));
    options.repeatBranches = params.num(slot::kShowRepeatedBranches) == 1;
    walkCompact(db, subject, options, walk, lines);
    return lines.take();
}

}  // namespace gorvane
