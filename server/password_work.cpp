// The password work pool: plain threads over one queue.
#include "server/password_work.h"

#include <algorithm>

namespace Taluma::Server {

// Runs submitted jobs on a fixed set of threads, at least one, that sleep on a shared queue until
// a job arrives or the pool stops.
WorkPool::WorkPool(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i)
        _threads.emplace_back([this] { Work(); });
}

WorkPool::~WorkPool() {
    {
        std::lock_guard lock(_lock);
        // Set under the lock, or a worker between its test and its sleep could miss the wake-up.
        _stopping = true;
        _jobs.clear();
    }
    _ready.notify_all();
    for (auto& t : _threads)
        t.join();
}

void WorkPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(_lock);
        if (_stopping)
            return;
        _jobs.push_back(std::move(job));
    }
    _ready.notify_one();
}

void WorkPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_lock);
            _ready.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping)
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Called without the lock, so other threads can submit or take jobs meanwhile.
        job();
    }
}

} // namespace Taluma::Server
