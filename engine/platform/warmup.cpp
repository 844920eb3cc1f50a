// The warm-up thread.
#include "engine/platform/warmup.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/log.h"

namespace Taluma::Engine {

// Works through the list on one background thread, started by the constructor. A standard
// exception costs only the id it came from, and the loop goes on with the next. The destructor
// sets the stop flag and then joins, because the thread reads that flag through this object.
Warmup::Warmup(std::string what, std::vector<std::string> ids, Make make) {
    _thread = std::thread([this, what = std::move(what), ids = std::move(ids), make = std::move(make)] {
        for (const std::string& id : ids) {
            // Relaxed order is enough, as the flag guards no other data.
            if (_stop.load(std::memory_order_relaxed)) {
                return;
            }
            try {
                make(id);
            } catch (const std::exception& e) {
                // Whoever asks for it later meets the same fault and reports it there.
                std::string message = "[Taluma] " + what;
                message.append(" ").append(id).append(" not made ahead: ").append(e.what());
                Log::Warn(message);
            }
        }
    });
}

Warmup::~Warmup() {
    Stop();
    Wait();
}

void Warmup::Stop() {
    _stop.store(true, std::memory_order_relaxed);
}

void Warmup::Wait() {
    // False after the first join, so the destructor can wait again after a caller's Wait.
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::vector<std::string> Warmup::Ordered(const std::vector<std::string>& first,
                                         const std::vector<std::string>& all) {
    std::vector<std::string> ids;
    for (const std::vector<std::string>* list : {&first, &all}) {
        for (const std::string& id : *list) {
            // First {b} and all {a, b, c} give b, a, c.
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

} // namespace Taluma::Engine
