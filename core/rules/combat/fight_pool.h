// A small pool of threads that runs a batch of independent headless fights side by side.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Taluma::Core::Combat {

// Each job of a batch writes only its own slot of the caller's results, and the caller reads
// them in index order once the batch is done, so what a batch gives is the same whichever
// thread ran a job and in whatever order they finished. The calling thread works on its own
// batch too: a pool of one thread runs every job on the caller, and batches from several
// callers at once share the workers without waiting on one another's jobs.
class FightPool {
public:
    using Job = std::function<void(size_t index)>;

    // Threads, the caller's included; below 1 counts as 1. The workers start with the first
    // batch that can use them.
    explicit FightPool(int threads);
    // Waits for the workers: a batch never outlives the pool it runs on.
    ~FightPool();
    FightPool(const FightPool&) = delete;
    FightPool& operator=(const FightPool&) = delete;

    int Threads() const { return _threads; }

    // Calls job(i) once for every i below count and returns when all have returned. Once the
    // rest have run, the exception of the lowest-numbered job that threw is thrown again here:
    // the same one at any number of threads, whichever job failed first in time.
    void Run(size_t count, const Job& job);

    // The process's pool for forecasts: up to four threads, fewer on a machine with fewer cores.
    static FightPool& Shared();

private:
    struct Batch {
        const Job* Work = nullptr;
        size_t Count = 0;
        size_t Next = 0;
        size_t Done = 0;
        std::exception_ptr Error;
        size_t ErrorIndex = 0;
    };

    void Start();
    void Serve();
    // Runs job `index` of the batch outside the lock and counts it done; called with `hold`.
    void RunOne(Batch& batch, size_t index, std::unique_lock<std::mutex>& hold);

    const int _threads;
    std::mutex _lock;
    std::condition_variable _work;
    std::condition_variable _finished;
    std::deque<Batch*> _queue;
    std::vector<std::thread> _workers;
    bool _stopping = false;
};

} // namespace Taluma::Core::Combat
