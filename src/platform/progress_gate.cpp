/*
 * Decides from the caller's counts and elapsed times when the progress bar appears, which
 * percentages it shows and when it hides, keeping running_, shown_ and lastPercent_ across one
 * operation's calls.
 */
#include "platform/progress_gate.h"

namespace gorvane {

ProgressStep ProgressGate::advance(long long done, long long total, std::int64_t elapsedMs) {
    ProgressStep step;
    if (total <= 0) {
        step.hide = shown_;
        running_ = false;
        shown_ = false;
        lastPercent_ = -1;
        return step;
    }
    running_ = true;
    if (!shown_ && elapsedMs < kShowAfterMs) return step;
    if (!shown_) {
        shown_ = true;
        step.show = true;
    }
    long long clamped = done < 0 ? 0 : (done > total ? total : done);
    // For example, done 37 of total 200 gives 18; a repeated 18 leaves percent at -1.
    int percent = static_cast<int>(clamped * 100 / total);
    if (percent != lastPercent_) {
        step.percent = percent;
        lastPercent_ = percent;
    }
    return step;
}

}  // namespace gorvane
