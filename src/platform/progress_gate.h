// When a long load or save shows its progress bar. The first progress call
// of an operation starts its clock; once the operation has run for half a
// second the bar is shown and follows the percentage; a call with total 0
// ends the operation and hides the bar if it was shown. Times are given by
// the caller, so the rule is a plain function of its inputs.
#pragma once

#include <cstdint>

namespace gorvane {

struct ProgressStep {
    bool show = false;     // show the bar now
    bool hide = false;     // hide the bar now
    int percent = -1;      // set the bar to this value (-1: leave it)
};

class ProgressGate {
public:
    static constexpr std::int64_t kShowAfterMs = 500;

    // `elapsedMs`: time since the operation's first call (0 on that call).
    ProgressStep advance(long long done, long long total, std::int64_t elapsedMs);

    bool running() const { return running_; }
    bool barShown() const { return shown_; }
    // True when the next advance() starts a new operation (start your clock).
    bool startsNext() const { return !running_; }

private:
    bool running_ = false;
    bool shown_ = false;
    int lastPercent_ = -1;
};

}  // namespace gorvane
