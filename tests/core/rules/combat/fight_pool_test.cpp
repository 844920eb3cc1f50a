// The fight pool: every job of a batch once, batches from several callers at once, a job's
// exception handed back to its caller, and a job that runs a batch of its own.
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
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

TEST(FightPool, TheLowestFailingJobsExceptionReachesTheCallerOnceTheRestHaveRun) {
    for (int threads : {1, 4}) {
        FightPool pool(threads);
        std::vector<std::atomic<int>> runs(50);
        // With workers, job 40's failure is in before job 3 throws: job 3 and the jobs after
        // 40 hold until the thread that ran 40 has come back for another job.
        std::atomic<std::thread::id> ranForty;
        std::atomic<bool> fortyIn = threads == 1;
        std::string caught;
        try {
            pool.Run(runs.size(), [&](size_t i) {
                runs[i].fetch_add(1);
                if (i == 40) {
                    ranForty = std::this_thread::get_id();
                    throw std::runtime_error("job 40");
                }
                if (i > 40 && std::this_thread::get_id() == ranForty.load())
                    fortyIn = true;
                if (i == 3 || i > 40)
                    while (!fortyIn)
                        std::this_thread::yield();
                if (i == 3)
                    throw std::runtime_error("job 3");
            });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
        EXPECT_EQ(caught, "job 3") << threads << " threads";
        for (const auto& n : runs)
            EXPECT_EQ(n.load(), 1);
        // The pool goes on serving after a failed batch.
        std::atomic<int> after = 0;
        pool.Run(10, [&](size_t) { after.fetch_add(1); });
        EXPECT_EQ(after.load(), 10);
    }
}

TEST(FightPool, AJobMayRunABatchOfItsOwnOnTheSamePool) {
    // Every thread busy with an outer job that waits on an inner batch: the inner jobs must
    // still be taken, by the waiting callers themselves if need be.
    for (int threads : {1, 2, 4}) {
        FightPool pool(threads);
        std::vector<std::atomic<int>> runs(8 * 16);
        pool.Run(8, [&](size_t outer) {
            pool.Run(16, [&](size_t inner) { runs[outer * 16 + inner].fetch_add(1); });
        });
        for (const auto& n : runs)
            EXPECT_EQ(n.load(), 1) << threads << " threads";
    }
}

} // namespace
} // namespace Taluma::Core::Combat
