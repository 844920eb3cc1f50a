// Password hashing kept off the session thread: how it is done, where it runs, and a pool.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Taluma::Server {

// How passwords are hashed and checked. Both are called from whatever thread runs the work.
struct PasswordHashing {
    std::function<std::string(std::string_view password)> Hash;
    std::function<bool(std::string_view hash, std::string_view password)> Check;
};

// Runs a job somewhere else and returns at once; the job must run exactly once, or never if
// the runner is going away.
using Executor = std::function<void(std::function<void()> job)>;

// A few threads that take jobs in the order given. When destroyed, the jobs still waiting are
// dropped and the running ones finish.
class WorkPool {
public:
    explicit WorkPool(int threads);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    void Submit(std::function<void()> job);
    // Submits to this pool, which must outlive whoever holds the executor.
    Executor Runner() {
        return [this](std::function<void()> job) { Submit(std::move(job)); };
    }

private:
    void Work();

    std::mutex _lock;
    std::condition_variable _ready;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace Taluma::Server
