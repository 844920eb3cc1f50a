// The device's clocks.
#include "game/net/net_clock.h"

#include <chrono>
#include <ctime>

namespace Taluma::Game::Net {

// Reads the system's clocks: elapsed seconds from the boot-time clock where it exists and answers,
// otherwise from the monotonic one, and UTC milliseconds from the wall clock.
double DeviceClock::Seconds() const {
    timespec now{};
#ifdef CLOCK_BOOTTIME
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
    // Reached when boot time is unavailable; on Linux this clock stands still during suspend.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int64_t DeviceClock::UtcMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace Taluma::Game::Net
