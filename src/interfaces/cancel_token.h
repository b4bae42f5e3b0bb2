// How a long print learns that the user pressed "Cancel Print". A chart asks
// once per printed item; the window's token lets pending events run (so the
// button can be pressed) and answers whether the print was cancelled. Charts
// take a token as an argument instead of reading the window's state.
#pragma once

#include <functional>
#include <utility>

namespace gorvane {

class CancelToken {
public:
    CancelToken() = default;
    // `poll` handles pending events and answers true once the job is cancelled.
    explicit CancelToken(std::function<bool()> poll) : poll_(std::move(poll)) {}

    // True when the work should stop now.
    bool cancelled() {
        if (!stopped_ && poll_) stopped_ = poll_();
        return stopped_;
    }
    void cancel() { stopped_ = true; }

private:
    std::function<bool()> poll_;
    bool stopped_ = false;
};

}  // namespace gorvane
