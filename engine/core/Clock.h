#pragma once

#include <chrono>
#include <string>

namespace engine {

// A local calendar date and time, to the second.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
    static bool TryParse(const std::string& text, DateTime& out);
    // Seconds from a to b (b - a), counted on the proleptic calendar without time zones.
    static long long SecondsBetween(const DateTime& a, const DateTime& b);
    DateTime AddSeconds(long long seconds) const;
};

// Where real time and the wall clock come from. Nothing but the main loop and the tests'
// virtual clock reads the machine's clocks.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started, independent of game time.
    virtual double RealtimeSeconds() const = 0;
    virtual DateTime LocalNow() const = 0;
};

class SystemClock final : public Clock {
public:
    double RealtimeSeconds() const override;
    DateTime LocalNow() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// A clock the tests drive by hand.
class VirtualClock final : public Clock {
public:
    double RealtimeSeconds() const override { return _realtime; }
    DateTime LocalNow() const override;

    // Real time passes without game time (a slow load inside a callback, say).
    void AdvanceRealtime(double seconds) { _realtime += seconds; }
    // Sets the wall clock as it reads now.
    void SetLocalNow(const DateTime& now) {
        _now = now;
        _nowSetAt = _realtime;
    }

private:
    double _realtime = 0;
    DateTime _now{2026, 1, 1, 12, 0, 0};
    double _nowSetAt = 0; // real time at which _now was read

};

} // namespace engine
