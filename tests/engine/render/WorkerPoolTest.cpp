// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/render/offscreen/WorkerPool.h"

using namespace engine;

// Job after job on the same threads: each part runs exactly once, with as many
// parts as threads or more, or with no helper at all.
TEST(WorkerPool, RunsEveryPartOfEveryJobOnceOnTheSameThreads) {
    for (const int helpers : {0, 1, 3}) {
        WorkerPool pool(helpers);
        std::set<std::thread::id> threads;
        std::mutex seen;
        for (int job = 0; job < 200; ++job) {
            const int parts = 1 + job % 7;
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
            pool.run(parts, [&](int i) {
                runs[static_cast<std::size_t>(i)]++;
                std::lock_guard lock(seen);
                threads.insert(std::this_thread::get_id());
            });
            for (int i = 0; i < parts; ++i)
                ASSERT_EQ(runs[static_cast<std::size_t>(i)], 1)
                    << helpers << " " << job << " " << i;
        }
        EXPECT_LE(threads.size(), static_cast<std::size_t>(helpers + 1));
    }
}

// A part that throws, on a helper or on the caller: every other part still
// runs, the caller gets the exception once all are done, and the pool takes
// the next job as before.
TEST(WorkerPool, APartThatThrowsReachesTheCallerAfterTheOthersRan) {
    for (const int helpers : {0, 3}) {
        WorkerPool pool(helpers);
        for (int job = 0; job < 50; ++job) {
            constexpr int kParts = 8;
            std::vector<std::atomic<int>> runs(kParts);
            EXPECT_THROW(pool.run(kParts,
                                  [&](int i) {
                                      runs[static_cast<std::size_t>(i)]++;
                                      if (i % 3 == 1) throw std::runtime_error("part");
                                  }),
                         std::runtime_error);
            for (const auto& r : runs) ASSERT_EQ(r, 1) << helpers << " " << job;
            std::atomic<int> total = 0;
            pool.run(kParts, [&](int) { total++; });
            ASSERT_EQ(total, kParts);
        }
    }
}
