// The request client's two clocks: seconds that keep counting while the device sleeps, for
// silence and pings, and the device's UTC time, for the server's clock.
#pragma once

#include <cstdint>

namespace Taluma::Game::Net {

class INetClock {
public:
    virtual ~INetClock() = default;
    // Seconds since an arbitrary start; never goes back, and counts time spent suspended.
    virtual double Seconds() const = 0;
    // The device's UTC time in Unix milliseconds.
    virtual int64_t UtcMs() const = 0;
};

// The device's clocks: the boot-time clock (which, unlike the steady clock, keeps running
// through suspend) and the wall clock.
class DeviceClock final : public INetClock {
public:
    double Seconds() const override;
    int64_t UtcMs() const override;
};

} // namespace Taluma::Game::Net
