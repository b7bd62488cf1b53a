// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Routines: functions that wait a frame and resume (C++20 coroutines).
//
//   engine::Routine Blinker::blink(int frames) {
//       for (int i = 0; i < frames; ++i) {
//           toggle();
//           co_await engine::nextFrame();
//       }
//   }
//   startRoutine(blink(6));   // runs to its first wait at once
//
// A routine keeps the scene awake while it waits, so it suits work of a few
// frames; a wait for a time is a delayed call (invoke), which lets the scene
// rest until it is due.
//
// The scheduler resumes every waiting routine once per frame, after the
// every-frame calls. A routine ends with its owner component.

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    void resume() {
        if (!done()) handle_.resume();
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// Awaiting this suspends the routine until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

inline NextFrame nextFrame() {
    return {};
}

}  // namespace engine
