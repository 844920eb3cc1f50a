// Making things ahead on a thread of their own, one id after another, so that the one who asks
// for one later finds it made instead of making it in a frame.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Taluma::Engine {

class Warmup {
public:
    using Make = std::function<void(std::string_view id)>;

    // Makes each id, in their order, on a thread of its own. `what` names them in the log.
    Warmup(std::string what, std::vector<std::string> ids, Make make);
    // Stops and waits for the thread: nothing of it outlives the warm-up.
    ~Warmup();
    Warmup(const Warmup&) = delete;
    Warmup& operator=(const Warmup&) = delete;

    // No id is begun after this; the one in hand is finished.
    void Stop();
    // Waits until every id is made, or the warm-up stopped.
    void Wait();

    // The first ids, then the rest of `all` that they do not name, each once: the order a
    // warm-up makes them in.
    static std::vector<std::string> Ordered(const std::vector<std::string>& first,
                                            const std::vector<std::string>& all);

private:
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

} // namespace Taluma::Engine
