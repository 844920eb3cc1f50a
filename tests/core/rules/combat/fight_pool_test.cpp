// The fight pool: every job of a batch once, batches from several callers at once, and a job's
// exception handed back to its caller.
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/rules/combat/fight_pool.h"

namespace Taluma::Core::Combat {
namespace {

TEST(FightPool, RunsEveryJobOnceAtAnyNumberOfThreads) {
    EXPECT_EQ(FightPool(0).Threads(), 1);
    for (int threads : {1, 2, 4, 9}) {
        FightPool pool(threads);
        for (size_t count : {0u, 1u, 2u, 7u, 200u}) {
            std::vector<std::atomic<int>> runs(count);
            pool.Run(count, [&](size_t i) { runs[i].fetch_add(1); });
            for (size_t i = 0; i < count; ++i)
                EXPECT_EQ(runs[i].load(), 1) << threads << " threads, job " << i << " of " << count;
        }
    }
}

TEST(FightPool, CallersShareThePoolWithoutMixingTheirBatches) {
    FightPool pool(3);
    constexpr size_t Jobs = 300;
    std::vector<std::vector<int>> seen(4, std::vector<int>(Jobs, 0));
    std::vector<std::thread> callers;
    for (size_t c = 0; c < seen.size(); ++c)
        callers.emplace_back([&, c] {
            for (int round = 0; round < 5; ++round)
                pool.Run(Jobs, [&](size_t i) { seen[c][i] += 1; });
        });
    for (auto& t : callers)
        t.join();
    for (const auto& batch : seen)
        for (int n : batch)
            EXPECT_EQ(n, 5);
}

TEST(FightPool, AJobsExceptionReachesTheCallerOnceTheRestHaveRun) {
    for (int threads : {1, 4}) {
        FightPool pool(threads);
        std::vector<std::atomic<int>> runs(50);
        EXPECT_THROW(pool.Run(runs.size(),
                              [&](size_t i) {
                                  runs[i].fetch_add(1);
                                  if (i == 3 || i == 40)
                                      throw std::runtime_error("lost");
                              }),
                     std::runtime_error);
        for (const auto& n : runs)
            EXPECT_EQ(n.load(), 1);
        // The pool goes on serving after a failed batch.
        std::atomic<int> after = 0;
        pool.Run(10, [&](size_t) { after.fetch_add(1); });
        EXPECT_EQ(after.load(), 10);
    }
}

} // namespace
} // namespace Taluma::Core::Combat
