#pragma once
// A signed length of time with second precision. Components follow the sign of the span
// (minus 90 minutes is Hours() == -1, Minutes() == -30), so they never mix signs.
#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t seconds) : seconds_(seconds) {}

    // Rounded to the nearest second.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    double TotalSeconds() const { return static_cast<double>(seconds_); }
    double TotalHours() const { return static_cast<double>(seconds_) / 3600.0; }
    double TotalDays() const { return static_cast<double>(seconds_) / 86400.0; }

    int Days() const { return static_cast<int>(seconds_ / 86400); }
    int Hours() const { return static_cast<int>(seconds_ / 3600 % 24); }
    int Minutes() const { return static_cast<int>(seconds_ / 60 % 60); }
    int Seconds() const { return static_cast<int>(seconds_ % 60); }

    TimeSpan operator-() const { return TimeSpan(-seconds_); }
    TimeSpan operator+(TimeSpan o) const { return TimeSpan(seconds_ + o.seconds_); }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan(seconds_ - o.seconds_); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t seconds_ = 0;
};

}  // namespace engine
