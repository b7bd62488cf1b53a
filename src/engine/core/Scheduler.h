// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Delayed calls of named operations and routines, owned by components.
// A call or routine whose owner is destroyed never runs again.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    // Runs `call` once the game clock reaches `dueTime`. Several pending calls
    // of one name may coexist.
    void schedule(Component& owner, std::string name, double dueTime, std::function<void()> call);
    // Drops every pending call of that name on the owner, also one that is
    // due in the batch now running.
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool isPending(const Component& owner, std::string_view name) const;
    std::size_t pendingCount() const { return calls_.size(); }

    // Runs the routine to its first wait, then keeps it for the per-frame resumes,
    // the first of which comes in the frame after `frame` (the current frame number).
    void start(Component& owner, Routine routine, long frame);
    void stopAll(const Component& owner);
    std::size_t routineCount() const { return routines_.size(); }
    // True while a routine waits for its next frame.
    bool hasLiveRoutines() const;
    // Game time of the earliest call still to run; infinity when there is none.
    // Cost: one pass over the pending calls.
    double nextDueTime() const;

    // Frame steps: resume each routine once (not those started in this frame);
    // then run the calls that are due.
    void resumeRoutines(long frame);
    void runDueCalls(double now);

    void clear();

private:
    struct Call {
        const Component* owner;
        Ref<Component> alive;
        std::string name;
        double due;
        long order;
        std::function<void()> fn;
        bool cancelled = false;  // while in the running batch
    };
    struct Entry {
        const Component* owner;
        Ref<Component> alive;
        Routine routine;
        long startFrame;
        bool stopped;  // stopped while routines were being resumed: dropped after the pass
    };
    std::vector<Call> calls_;
    std::vector<Call> running_;  // the due calls of the current runDueCalls, in order
    std::vector<Entry> routines_;
    long nextOrder_ = 0;
    bool resuming_ = false;
};

}  // namespace engine
