/*
 * Converts calendar fields to a signed count of seconds from 1970-01-01 and back, and does all
 * date arithmetic on that count. The constructor and the additions end in FromSecondsSinceEpoch,
 * which limits the range and splits the count into valid fields. Parse takes the other route: it
 * checks the fields and rejects bad ones instead of carrying them over.
 */
#include "platform/device/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

namespace engine {
namespace {

namespace chr = std::chrono;

constexpr int64_t kSecondsPerDay = 86400;

// Rounds towards minus infinity, where plain division rounds towards zero. Second -1 thus falls on
// day -1, leaving 86399 seconds, which is 1969-12-31 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t DaysFromCivil(int64_t year, int month) {
    // Takes the first of the month, which exists for every month from 1 to 12; callers add the day
    // as a plain offset, so day 30 of February runs on into March.
    const chr::year_month_day first{chr::year{static_cast<int>(year)},
                                    chr::month{static_cast<unsigned>(month)}, chr::day{1}};
    return chr::sys_days{first}.time_since_epoch().count();
}

const int64_t kMinSeconds = DaysFromCivil(0, 1) * kSecondsPerDay;
// The last second of year 9999, one before year 10000 begins.
const int64_t kMaxSeconds = DaysFromCivil(10000, 1) * kSecondsPerDay - 1;

// Parses exactly `count` ASCII digits.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

DateTime::DateTime(int y, int mo, int d, int h, int mi, int s) {
    // Carry months into years first, then everything else through a day count.
    int64_t months = static_cast<int64_t>(y) * 12 + (static_cast<int64_t>(mo) - 1);
    // One year beyond each limit is kept, so a date out of range still reaches the clamp in
    // FromSecondsSinceEpoch while the year stays small enough for the chrono type.
    int64_t years = std::clamp<int64_t>(FloorDiv(months, 12), -1, 10000);
    // The remainder is 0 to 11 even for negative months. Month 14 of 2026 makes 24325 months,
    // giving year 2027 and index 1, February.
    const int monthIndex = static_cast<int>(months - FloorDiv(months, 12) * 12);
    const int64_t seconds =
        (DaysFromCivil(years, monthIndex + 1) + (static_cast<int64_t>(d) - 1)) * kSecondsPerDay +
        static_cast<int64_t>(h) * 3600 + static_cast<int64_t>(mi) * 60 + s;
    *this = FromSecondsSinceEpoch(seconds);
}

int64_t DateTime::SecondsSinceEpoch() const {
    return (DaysFromCivil(year, month) + day - 1) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSecondsSinceEpoch(int64_t seconds) {
    seconds = std::clamp(seconds, kMinSeconds, kMaxSeconds);
    const int64_t days = FloorDiv(seconds, kSecondsPerDay);
    // Lies between 0 and 86399 because days was rounded down, so the time fields below come out
    // non-negative before 1970 too.
    const int64_t rest = seconds - days * kSecondsPerDay;
    const chr::year_month_day ymd{chr::sys_days{chr::days{days}}};
    DateTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * 86400.0);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return *this + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // FromSeconds limits its spans to 1e15 seconds, which a double holds exactly, so the trip
    // through TotalSeconds loses nothing for them.
    const int64_t delta = static_cast<int64_t>(span.TotalSeconds());
    return FromSecondsSinceEpoch(SecondsSinceEpoch() + delta);
}

TimeSpan DateTime::operator-(const DateTime& other) const {
    return TimeSpan(SecondsSinceEpoch() - other.SecondsSinceEpoch());
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // "YYYY-MM-DD hh:mm:ss"
    if (text.size() != 19) return std::nullopt;
    // The length test above makes these fixed positions valid to read.
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    DateTime t;
    if (!Digits(text, 0, 4, t.year) || !Digits(text, 5, 2, t.month) || !Digits(text, 8, 2, t.day) ||
        !Digits(text, 11, 2, t.hour) || !Digits(text, 14, 2, t.minute) || !Digits(text, 17, 2, t.second)) {
        return std::nullopt;
    }
    // The calendar check catches what digits alone allow, such as month 13 or February 30.
    const chr::year_month_day ymd{chr::year{t.year}, chr::month{static_cast<unsigned>(t.month)},
                                  chr::day{static_cast<unsigned>(t.day)}};
    if (!ymd.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

}  // namespace engine
