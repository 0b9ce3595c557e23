#include "platform/device/Clock.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

struct State {
    bool fixed = false;
    DateTime base;
    double offset = 0;  // seconds added to base, fractions included
    // A set clock that goes on at the system's pace, from this system second.
    bool running = false;
    std::time_t runningSince = 0;
};

State& S() {
    static State s;
    return s;
}

DateTime SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return DateTime();
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    // tm_sec may be 60 on a leap second; the constructor carries it over.
                    local.tm_sec);
}

}  // namespace

DateTime Clock::Now() {
    const State& s = S();
    if (!s.fixed) return SystemNow();
    double since = s.running ? std::difftime(std::time(nullptr), s.runningSince) : 0;
    return s.base.AddSeconds(std::floor(s.offset + since));
}

void Clock::Set(DateTime now) {
    S() = State{true, now, 0, false, 0};
}

void Clock::Advance(double seconds) {
    State& s = S();
    if (!s.fixed) Set(SystemNow());
    if (std::isfinite(seconds)) s.offset += seconds;
}

void Clock::RunOn() {
    State& s = S();
    if (!s.fixed || s.running) return;
    s.running = true;
    s.runningSince = std::time(nullptr);
}

void Clock::UseSystem() {
    S() = State{};
}

}  // namespace engine
