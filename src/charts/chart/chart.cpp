/*
 * Names the chart kinds, reads the looks and default generations from the options, and passes a
 * ChartRequest to the chart kind's own maker. makeChart rejects a bad subject before any layout,
 * then settles the generations (the request's when positive, otherwise the kind's option) and
 * chooses the maker by kind; only the fan maker also takes fullCircle, from the request or else
 * from the options.
 */
#include "charts/chart/chart.h"

#include <array>
#include <utility>

#include "charts/chart/chart_kinds.h"
#include "charts/fan/fan_chart.h"

namespace gorvane {

namespace {

// The one table both name lookups scan, so a name and its kind cannot drift apart; an unknown name
// gives nullopt and a kind missing here gives an empty view.
constexpr std::array<std::pair<ChartKind, std::string_view>, 4> kNames{{
    {ChartKind::Tree, "tree"},
    {ChartKind::Compact, "compact"},
    {ChartKind::Ancestry, "ancestry"},
    {ChartKind::Fan, "fan"},
}};

// The tree and compact charts share one slot; the fan's count comes from fanGenerations instead of
// a slot read here. Slot values are truncated to int.
int optionGenerations(const Params& params, ChartKind kind) {
    switch (kind) {
        case ChartKind::Tree:
        case ChartKind::Compact: return static_cast<int>(params.num(slot::kTreeGenerations));
        case ChartKind::Ancestry: return static_cast<int>(params.num(slot::kAncestryGenerations));
        case ChartKind::Fan: return fanGenerations(params);
    }
    return 0;
}

}  // namespace

std::optional<ChartKind> chartKindNamed(std::string_view name) {
    for (const auto& [kind, text] : kNames) {
        if (text == name) return kind;
    }
    return std::nullopt;
}

std::string_view chartKindName(ChartKind kind) {
    for (const auto& [k, text] : kNames) {
        if (k == kind) return text;
    }
    return {};
}

ChartLook screenLook(const Params& params) {
    // On the screen an option value of 1 means Classic and anything else Modern.
    return params.num(slot::kScreenLook) == 1 ? ChartLook::Classic : ChartLook::Modern;
}

ChartLook printedLook(const Params& params) {
    // On paper the sense is the reverse of screenLook: 1 means Modern and anything else Classic.
    return params.num(slot::kPrintedLook) == 1 ? ChartLook::Modern : ChartLook::Classic;
}

bool generationsAllowed(ChartKind kind, int generations) {
    switch (kind) {
        // All ranges are inclusive at both ends.
        case ChartKind::Tree: return generations >= 3 && generations <= 20;
        case ChartKind::Compact: return generations >= 1 && generations <= 20;
        case ChartKind::Ancestry: return generations >= 3 && generations <= 7;
        case ChartKind::Fan: return generations >= kFanFewestGenerations && generations <= kFanMostGenerations;
    }
    return false;
}

std::unique_ptr<Chart> makeChart(const Database& db, const Params& params, const ChartRequest& request,
                                 DrawingSurface& measure) {
    const int subject = request.subject;
    // A subject outside 1..individualBound or not valid gives null before any maker runs.
    if (subject < 1 || subject > db.individualBound() || !db.person(subject).valid()) return nullptr;
    // A request of 0 or less falls back to the kind's option value.
    const int generations = request.generations > 0 ? request.generations : optionGenerations(params, request.kind);
    switch (request.kind) {
        case ChartKind::Tree: return makeTreeChart(db, params, subject, generations, request.look, measure);
        case ChartKind::Compact: return makeCompactChart(db, params, subject, generations, request.look, measure);
        case ChartKind::Ancestry: return makeAncestryChart(db, params, subject, generations, request.look, measure);
        case ChartKind::Fan:
            return makeFanChart(db, params, subject, generations, request.fullCircle.value_or(fanFullCircle(params)),
                                request.look);
    }
    return nullptr;
}

}  // namespace gorvane
