/*
 * Turns ball kinds into names and names back into kinds through one table indexed by the kind's
 * number. Both directions leave out slot 0, so 0 can stand for a name that was not found.
 */
#include "level/BallColor.h"

#include <array>

namespace {
// The order has to follow the BallColor enum: slot 8 is "bluepanda" because BallColor::bluepanda
// is 8.
constexpr std::array<std::string_view, kLastBallColor + 1> kNames = {
    "",           "blue",         "green",        "red",         "violet",      "yellow",      "random",
    "centerball", "bluepanda",    "greenpanda",   "redpanda",    "violetpanda", "yellowpanda", "largepanda",
    "bluekey",    "greenkey",     "redkey",       "violetkey",   "yellowkey",   "largekey",    "stone",
    "bluechain",  "greenchain",   "redchain",     "violetchain", "yellowchain", "bluespider",  "greenspider",
    "redspider",  "violetspider", "yellowspider", "plus3",       "fire",        "thunder",     "water",
    "spider"};
}  // namespace

std::string_view BallColorName(int kind) {
    return kind >= 1 && kind <= kLastBallColor ? kNames[static_cast<size_t>(kind)] : std::string_view{};
}

int BallColorFromName(std::string_view name) {
    for (int i = 1; i <= kLastBallColor; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) return i;
    }
    return 0;
}
