// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handlers called in the order they were added. A handler may add or remove
// handlers, itself included, and may even destroy the list's owner: a call
// walks the handlers present when it began, skips those removed since, and
// stops once the list itself is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;
    ~HandlerList() { clear(); }

    // Returns the id that removes this handler again.
    Id add(Handler handler) {
        entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(handler)}));
        return nextId_++;
    }
    void remove(Id id) {
        std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    void clear() {
        for (const auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // Cost: a copy of the list of handlers, then one call each.
    void call(Args... args) const {
        const auto walk = entries_;
        for (const auto& e : walk)
            if (!e->removed) e->handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Id nextId_ = 1;
};
