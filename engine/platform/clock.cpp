// The system clock: a steady clock in seconds.
#include "engine/platform/clock.h"

#include <chrono>
#include <thread>

namespace Taluma::Engine {

double SystemClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepUntil(double time) {
    const double wait = time - Now();
    if (wait > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

} // namespace Taluma::Engine
