// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed set of threads that share the parts of one job with the thread that
// asks, started once and reused for every job (starting threads for each
// frame costs more than small frames take to draw).

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // `helpers` threads besides the caller (0: the caller does everything).
    explicit WorkerPool(int helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int helpers() const { return static_cast<int>(threads_.size()); }
    // Runs part(i) for each i in [0, parts) on the helpers and the caller, each
    // part once, and returns when all are done. Should parts throw, the others
    // still run and the first exception is rethrown once all are done. Not
    // reentrant.
    void run(int parts, const std::function<void(int)>& part);

private:
    void work();
    // Takes parts of the present job until none is left.
    void takeParts();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* part_ = nullptr;
    int parts_ = 0;
    int next_ = 0;      // the next part to take
    int finished_ = 0;  // parts done
    std::uint64_t job_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;  // the present job's first
};

}  // namespace engine
