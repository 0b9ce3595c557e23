/*
 * Pins the calendar arithmetic of DateTime and TimeSpan and the one text form they are read from
 * and written to. The cases gather around the places where carrying goes wrong: month ends, leap
 * days, year changes and the limits of years 0 and 9999. Parsing is strict and refuses impossible
 * dates, whereas the constructor accepts overflowing fields and carries them on.
 */
#include "platform/device/DateTime.h"

#include <ostream>

#include <gtest/gtest.h>

namespace engine {

// Readable failure messages; identical in every test file that prints dates.
inline void PrintTo(const DateTime& t, std::ostream* os) {
    *os << t.ToString();
}

namespace {

TEST(DateTimeTest, TextRoundTrip) {
    // The first and last printable moments are included, along with 29 February in 2024 and in
    // 2000, a century year that is a leap year.
    for (const char* text : {"2026-12-22 20:45:03", "2024-02-29 00:00:00", "2000-02-29 23:59:59",
                             "0000-01-01 00:00:00", "9999-12-31 23:59:59"}) {
        const auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToString(), text);
    }
    const DateTime t(2026, 12, 22, 20, 45, 3);
    EXPECT_EQ(t.ToString(), "2026-12-22 20:45:03");
    EXPECT_EQ(DateTime::Parse(t.ToString()), t);
}

TEST(DateTimeTest, ParseRejectsBadText) {
    // Besides wrong separators and out-of-range fields, the list holds texts of the right length
    // that a lenient number reader would accept, such as a signed year "-026" or the shifted
    // widths in "2026-1-022".
    for (const char* text : {
             "",
             "2026-12-22",
             "2026-12-22 20:45:03 ",
             " 2026-12-22 20:45:03",
             "2026-12-22 20:45:03\n",
             "2026-12-22T20:45:03",
             "2026/12/22 20:45:03",
             "2026-12-22 20-45-03",
             "-026-12-22 20:45:03",
             "+026-12-22 20:45:03",
             "2026-1-022 20:45:03",
             "2026-12-22 20:45:0x",
             "abcdefghijklmnopqrs",
             "2026-13-01 00:00:00",
             "2026-00-10 00:00:00",
             "2026-12-00 00:00:00",
             "2026-12-32 00:00:00",
             "2026-04-31 00:00:00",
             "2026-02-30 00:00:00",
             "2025-02-29 00:00:00",  // not a leap year
             "1900-02-29 00:00:00",  // century, not a leap year
             "2026-12-22 24:00:00",
             "2026-12-22 23:60:00",
             "2026-12-22 23:59:60",
         }) {
        EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
    }
    // Embedded NUL bytes are not digits either.
    EXPECT_FALSE(DateTime::Parse(std::string_view("2026-12-22 20:45:\0003", 19)));
}

TEST(DateTimeTest, AddDaysCrossesMonthYearAndLeapBoundaries) {
    struct Case {
        DateTime from;
        double days;
        DateTime expected;
    };
    // Omitted trailing fields are zero. The year 2000 has 366 days, so adding 366 lands on 1
    // January 2001, while 2100 is no leap year and goes from 28 February straight to 1 March. Half
    // a day is 12 hours, so 20:00 on the 22nd becomes 08:00 on the 23rd.
    const Case cases[] = {
        {{2026, 1, 31}, 1, {2026, 2, 1}},
        {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},
        {{2100, 2, 28}, 1, {2100, 3, 1}},
        {{2000, 1, 1}, 366, {2001, 1, 1}},
        {{2026, 12, 31, 23}, 1, {2027, 1, 1, 23}},
        {{2024, 3, 1, 6}, -1, {2024, 2, 29, 6}},
        {{2026, 1, 1}, -1, {2025, 12, 31}},
        {{2026, 12, 22, 20}, 0.5, {2026, 12, 23, 8}},
        {{2026, 12, 22, 20, 45, 3}, -365, {2025, 12, 22, 20, 45, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddDays(c.days), c.expected) << c.from.ToString() << " + " << c.days;
    }
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2027, 1, 1).AddSeconds(-1), DateTime(2026, 12, 31, 23, 59, 59));
    // Fractions round to the nearest second instead of being cut off: 0.6 becomes 1.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(0.6), DateTime(2026, 1, 1, 0, 0, 1));
}

TEST(DateTimeTest, ConstructorCarriesOverflowingFieldsAndStaysInPrintableRange) {
    // February 2026 has 28 days, so day 30 is two days past its end and becomes 2 March. The lines
    // below carry an hour of 24, a month of 13 and a second of -1 in the same way.
    EXPECT_EQ(DateTime(2026, 2, 30), DateTime(2026, 3, 2));
    EXPECT_EQ(DateTime(2026, 12, 31, 24), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2026, 13, 1), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, -1), DateTime(2025, 12, 31, 23, 59, 59));

    const DateTime last(9999, 12, 31, 23, 59, 59);
    // Results beyond the range stop at its end instead of wrapping, which keeps the year at four
    // digits.
    EXPECT_EQ(last.AddDays(10), last);
    EXPECT_EQ(DateTime(0, 1, 1).AddDays(-1e300), DateTime(0, 1, 1));
    // Parse takes only well-formed text, so a successful parse shows that even this huge step left
    // a printable date.
    EXPECT_TRUE(DateTime::Parse(DateTime(2026, 1, 1).AddSeconds(1e300).ToString()));
}

TEST(DateTimeTest, OrderingFollowsTime) {
    EXPECT_LT(DateTime(2026, 12, 22, 20, 45, 3), DateTime(2026, 12, 22, 20, 45, 4));
    EXPECT_LT(DateTime(2025, 12, 31, 23, 59, 59), DateTime(2026, 1, 1));
    // The later date has the smaller day and hour, so comparing must start from the larger units.
    EXPECT_GT(DateTime(2026, 2, 1), DateTime(2026, 1, 31, 23));
}

TEST(DateTimeTest, SpanComponents) {
    const DateTime later(2026, 12, 25, 10, 30, 15);
    const DateTime earlier(2026, 12, 22, 20, 45, 3);
    // Two days after the 22nd at 20:45:03 is the 24th at 20:45:03, and 13:45:12 more gives the
    // 25th at 10:30:15.
    const TimeSpan span = later - earlier;  // 2 days 13:45:12
    EXPECT_EQ(span.TotalSeconds(), 2 * 86400 + 13 * 3600 + 45 * 60 + 12);
    // TotalHours covers the whole span, 2 * 24 + 13 = 61 hours plus the fraction, while Hours()
    // below is only the part left after full days.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 61 + 45 / 60.0 + 12 / 3600.0);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 13);
    EXPECT_EQ(span.Minutes(), 45);
    EXPECT_EQ(span.Seconds(), 12);

    // A negative span has every component negative, never a mix.
    const TimeSpan back = earlier - later;
    EXPECT_EQ(back.TotalSeconds(), -span.TotalSeconds());
    EXPECT_EQ(back.Days(), -2);
    EXPECT_EQ(back.Hours(), -13);
    EXPECT_EQ(back.Minutes(), -45);
    EXPECT_EQ(back.Seconds(), -12);

    // Across a year boundary and a leap day.
    EXPECT_EQ((DateTime(2025, 3, 1) - DateTime(2024, 2, 28)).Days(), 367);
    // Adding and subtracting a span must undo the difference it was made from, to the second.
    EXPECT_EQ(earlier + span, later);
    EXPECT_EQ(later - span, earlier);
}

}  // namespace
}  // namespace engine
