// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"

namespace engine {

void Scheduler::schedule(Component& owner, std::string name, double dueTime,
                         std::function<void()> call) {
    calls_.push_back({&owner, Ref<Component>(owner), std::move(name), dueTime, nextOrder_++,
                      std::move(call), false});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    auto matches = [&](const Call& c) { return c.owner == &owner && c.name == name; };
    std::erase_if(calls_, matches);
    for (Call& c : running_)
        if (matches(c)) c.cancelled = true;
}

void Scheduler::cancelAll(const Component& owner) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner; });
    for (Call& c : running_)
        if (c.owner == &owner) c.cancelled = true;
}

bool Scheduler::isPending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.owner == &owner && c.name == name && c.alive;
    });
}

void Scheduler::start(Component& owner, Routine routine, long frame) {
    routine.resume();
    if (routine.done()) return;
    routines_.push_back({&owner, Ref<Component>(owner), std::move(routine), frame, false});
}

void Scheduler::stopAll(const Component& owner) {
    for (Entry& e : routines_)
        if (e.owner == &owner) e.stopped = true;
    // A routine may stop itself (or its owner) while it runs: it is destroyed after the pass.
    if (!resuming_) std::erase_if(routines_, [](const Entry& e) { return e.stopped; });
}

void Scheduler::resumeRoutines(long frame) {
    resuming_ = true;
    // Index loop: a resumed routine may start others (appended, resumed next frame).
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].startFrame >= frame || routines_[i].stopped || !routines_[i].alive)
            continue;
        // Resumed from a local: the vector may grow while the routine runs.
        Routine r = std::move(routines_[i].routine);
        r.resume();
        routines_[i].routine = std::move(r);
    }
    resuming_ = false;
    std::erase_if(routines_,
                  [](const Entry& e) { return e.stopped || e.routine.done() || !e.alive; });
}

void Scheduler::runDueCalls(double now) {
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->due <= now || !it->alive) {
            running_.push_back(std::move(*it));
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(running_.begin(), running_.end(), [](const Call& a, const Call& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    // The batch stays in place while it runs (new calls go to calls_), so a
    // cancel from one of its calls reaches the later ones.
    for (const Call& c : running_)
        if (!c.cancelled && c.alive && c.owner->alive()) c.fn();
    running_.clear();
}

bool Scheduler::hasLiveRoutines() const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [](const Entry& e) { return !e.stopped && e.alive && !e.routine.done(); });
}

double Scheduler::nextDueTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Call& c : calls_)
        if (c.alive) next = std::min(next, c.due);
    return next;
}

void Scheduler::clear() {
    calls_.clear();
    for (Call& c : running_) c.cancelled = true;
    routines_.clear();
}

}  // namespace engine
