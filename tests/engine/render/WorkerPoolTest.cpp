#include <gtest/gtest.h>

#include <atomic>
#include <set>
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
