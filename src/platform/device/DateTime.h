#pragma once
// A local calendar date and time of day with second precision, free of time zones: the
// system's local time enters only through Clock::Now. Arithmetic is plain civil-calendar
// arithmetic (every day has 86400 seconds), so daylight-saving changes never shift it.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/TimeSpan.h"

namespace engine {

class DateTime {
public:
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0;
    int second = 0;

    DateTime() = default;
    // Out-of-range fields carry over like a calendar would: 2026-02-30 becomes 2026-03-02,
    // hour 24 the next day. Results are kept within years 0000-9999 so the text form always
    // parses back.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Both round to the nearest whole second.
    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const;
    auto operator<=>(const DateTime&) const = default;

    // "2026-12-22 20:45:03", the one text form dates are stored in.
    std::string ToString() const;
    // Accepts exactly the form ToString writes, with every field in range; nullopt otherwise.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    int64_t SecondsSinceEpoch() const;
    static DateTime FromSecondsSinceEpoch(int64_t seconds);
};

}  // namespace engine
