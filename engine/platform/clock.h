// Clocks: the real one for the game, a hand-driven one for tests and headless runs.
#pragma once

namespace Taluma::Engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary start; never goes back.
    virtual double Now() const = 0;
    // Waits until Now() has reached the given time (a hand-driven clock jumps there).
    virtual void SleepUntil(double time) = 0;
};

class SystemClock final : public IClock {
public:
    double Now() const override;
    void SleepUntil(double time) override;
};

class ManualClock final : public IClock {
public:
    explicit ManualClock(double start = 0) : _now(start) {}
    double Now() const override { return _now; }
    void SleepUntil(double time) override {
        if (time > _now) {
            _now = time;
        }
    }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now;
};

} // namespace Taluma::Engine
