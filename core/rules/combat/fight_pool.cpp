// The fight pool's workers and its batches.
#include "core/rules/combat/fight_pool.h"

#include <algorithm>

namespace Taluma::Core::Combat {

FightPool::FightPool(int threads) : _threads(std::max(1, threads)) {}

FightPool::~FightPool() {
    {
        std::lock_guard hold(_lock);
        _stopping = true;
    }
    _work.notify_all();
    for (auto& worker : _workers)
        worker.join();
}

FightPool& FightPool::Shared() {
    // A forecast is a dozen fights or a few dozen: four threads take most of the wait off a
    // press without crowding the frame's own thread or the warm-ups.
    static FightPool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)));
    return pool;
}

void FightPool::Start() {
    // Called with the lock held, so two first batches do not both start the workers.
    if (!_workers.empty() || _threads < 2)
        return;
    _workers.reserve(static_cast<size_t>(_threads - 1));
    for (int i = 1; i < _threads; ++i)
        _workers.emplace_back([this] { Serve(); });
}

void FightPool::RunOne(Batch& batch, size_t index, std::unique_lock<std::mutex>& hold) {
    hold.unlock();
    std::exception_ptr error;
    try {
        (*batch.Work)(index);
    } catch (...) {
        error = std::current_exception();
    }
    hold.lock();
    if (error && (!batch.Error || index < batch.ErrorIndex)) {
        batch.Error = error;
        batch.ErrorIndex = index;
    }
    // Past this count the caller may return and free the batch: nothing here reads it after.
    if (++batch.Done == batch.Count)
        _finished.notify_all();
}

void FightPool::Serve() {
    std::unique_lock hold(_lock);
    for (;;) {
        _work.wait(hold, [this] { return _stopping || !_queue.empty(); });
        if (_stopping)
            return;
        Batch& batch = *_queue.front();
        const size_t index = batch.Next++;
        if (batch.Next == batch.Count)
            _queue.pop_front();
        RunOne(batch, index, hold);
    }
}

void FightPool::Run(size_t count, const Job& job) {
    if (count == 0)
        return;
    Batch batch{.Work = &job, .Count = count};
    std::unique_lock hold(_lock);
    if (_threads < 2 || count == 1) {
        while (batch.Next < batch.Count)
            RunOne(batch, batch.Next++, hold);
        if (batch.Error)
            std::rethrow_exception(batch.Error);
        return;
    }
    Start();
    _queue.push_back(&batch);
    _work.notify_all();
    // The caller takes jobs of its own batch alongside the workers.
    while (batch.Next < batch.Count) {
        const size_t index = batch.Next++;
        if (batch.Next == batch.Count)
            _queue.erase(std::find(_queue.begin(), _queue.end(), &batch));
        RunOne(batch, index, hold);
    }
    _finished.wait(hold, [&] { return batch.Done == batch.Count; });
    if (batch.Error)
        std::rethrow_exception(batch.Error);
}

} // namespace Taluma::Core::Combat
