// The server's sense of time: Unix milliseconds from a clock the caller gives.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Taluma::Server {

using Clock = std::function<int64_t()>;

// Wall-clock UTC, for the real server; tests pass their own.
inline int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace Taluma::Server
