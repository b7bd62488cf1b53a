// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/offscreen/WorkerPool.h"

#include <utility>

namespace engine {

WorkerPool::WorkerPool(int helpers) {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::run(int parts, const std::function<void(int)>& part) {
    if (parts <= 0) return;
    {
        std::lock_guard lock(mutex_);
        // A pointer is enough, because run() does not return before the last part is finished.
        part_ = &part;
        parts_ = parts;
        next_ = 0;
        finished_ = 0;
        ++job_;
    }
    wake_.notify_all();
    takeParts();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return finished_ == parts_; });
    part_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerPool::takeParts() {
    std::unique_lock lock(mutex_);
    while (part_ && next_ < parts_) {
        const int i = next_++;
        const std::function<void(int)>& part = *part_;
        lock.unlock();
        // A part that throws does not end a helper thread (which would end the
        // program) nor leave the caller waiting: the others still run and the
        // first failure reaches the caller.
        std::exception_ptr failure;
        try {
            part(i);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_) failure_ = failure;
        if (++finished_ == parts_) done_.notify_all();
    }
}

void WorkerPool::work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
            if (stopping_) return;
            // A helper that wakes late finds part_ null or no part left, and goes back to waiting.
            seen = job_;
        }
        takeParts();
    }
}

}  // namespace engine
