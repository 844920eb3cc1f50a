// The engine log over spdlog's default console logger.
#include "engine/platform/log.h"

#include <mutex>
#include <spdlog/spdlog.h>

namespace Taluma::Engine::Log {
namespace {

// Sends each message to spdlog and then to an optional listener. Info, Warn and Error all pass
// through Write, and the mutex guards the listener against being replaced by SetListener while
// Write copies it.
std::mutex listenerLock;
std::function<void(Level, std::string_view)> listener;

void Write(Level level, std::string_view message) {
    switch (level) {
    case Level::Info:
        spdlog::info("{}", message);
        break;
    case Level::Warn:
        spdlog::warn("{}", message);
        break;
    case Level::Error:
        spdlog::error("{}", message);
        break;
    }
    // The listener is called on a copy, after the lock is released, so it may itself log or call
    // SetListener without deadlocking on the non-recursive mutex.
    std::function<void(Level, std::string_view)> copy;
    {
        std::lock_guard guard(listenerLock);
        copy = listener;
    }
    if (copy) {
        copy(level, message);
    }
}

} // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}
void Warn(std::string_view message) {
    Write(Level::Warn, message);
}
void Error(std::string_view message) {
    Write(Level::Error, message);
}

void SetListener(std::function<void(Level, std::string_view)> next) {
    std::lock_guard guard(listenerLock);
    listener = std::move(next);
}

} // namespace Taluma::Engine::Log
