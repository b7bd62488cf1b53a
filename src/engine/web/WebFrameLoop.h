// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame loop in the browser: frames run on the page's animation frames and
// never block. When a frame says the scene may rest, no frame runs until an
// input or window event comes in or the rest is over, so an idle page costs
// nearly nothing. SDL types stay in the .cpp.

#include <functional>
#include <utility>

namespace engine {

class WebFrameLoop {
public:
    // `frame` runs one frame and returns the seconds the scene may rest (0: busy).
    explicit WebFrameLoop(std::function<double()> frame) : frame_(std::move(frame)) {}
    WebFrameLoop(const WebFrameLoop&) = delete;
    WebFrameLoop& operator=(const WebFrameLoop&) = delete;

    // Runs frames from the next animation frame on, for the life of the page, and
    // returns at once: the loop must live as long as the page.
    void start();
    // Ends a rest at once (an event came in).
    void wake();

private:
    static void runFrame(void* loop);

    std::function<double()> frame_;
    bool resting_ = false;
    long restTimer_ = 0;
};

}  // namespace engine
