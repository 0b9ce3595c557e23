#pragma once
#include <array>
#include <string_view>

// The kind of a ball, as the level files number their cells. Plain colours are 1 to 5; the
// grouped kinds (panda, key, chain, spider) carry a plain base colour in the same position of
// their range.
enum class BallColor : int {
    none = 0,
    blue = 1,
    green,
    red,
    violet,
    yellow,
    random,
    centerball,
    bluepanda,
    greenpanda,
    redpanda,
    violetpanda,
    yellowpanda,
    largepanda,
    bluekey,
    greenkey,
    redkey,
    violetkey,
    yellowkey,
    largekey,
    stone,
    bluechain,
    greenchain,
    redchain,
    violetchain,
    yellowchain,
    bluespider,
    greenspider,
    redspider,
    violetspider,
    yellowspider,
    plus3,
    fire,
    thunder,
    water,
    spider,
};

constexpr int kLastBallColor = 35;

constexpr int Code(BallColor c) {
    return static_cast<int>(c);
}

namespace ballcolor_detail {
// Also the tags of the kinds: a ball is tagged with its base colour's name.
inline constexpr std::array<std::string_view, kLastBallColor + 1> kNames = {
    "",           "blue",         "green",        "red",         "violet",      "yellow",      "random",
    "centerball", "bluepanda",    "greenpanda",   "redpanda",    "violetpanda", "yellowpanda", "largepanda",
    "bluekey",    "greenkey",     "redkey",       "violetkey",   "yellowkey",   "largekey",    "stone",
    "bluechain",  "greenchain",   "redchain",     "violetchain", "yellowchain", "bluespider",  "greenspider",
    "redspider",  "violetspider", "yellowspider", "plus3",       "fire",        "thunder",     "water",
    "spider"};
constexpr bool InRange(int kind, BallColor first) {
    return kind >= Code(first) && kind < Code(first) + 5;
}
}  // namespace ballcolor_detail

// "red" for 3; "" for values outside 1..35.
constexpr std::string_view BallColorName(int kind) {
    return kind >= 1 && kind <= kLastBallColor ? ballcolor_detail::kNames[static_cast<size_t>(kind)]
                                               : std::string_view{};
}
constexpr std::string_view BallColorName(BallColor c) {
    return BallColorName(Code(c));
}
// The kind whose name is `name`, or 0.
constexpr int BallColorFromName(std::string_view name) {
    for (int i = 1; i <= kLastBallColor; ++i) {
        if (ballcolor_detail::kNames[static_cast<size_t>(i)] == name) return i;
    }
    return 0;
}

// The five plain colours, blue to yellow.
constexpr bool IsColour(int kind) {
    return kind >= Code(BallColor::blue) && kind <= Code(BallColor::yellow);
}
constexpr bool IsPanda(int kind) {
    return ballcolor_detail::InRange(kind, BallColor::bluepanda);
}
constexpr bool IsKey(int kind) {
    return ballcolor_detail::InRange(kind, BallColor::bluekey);
}
constexpr bool IsChain(int kind) {
    return ballcolor_detail::InRange(kind, BallColor::bluechain);
}
constexpr bool IsSpider(int kind) {
    return ballcolor_detail::InRange(kind, BallColor::bluespider);
}
// The big pieces of a level: fire and thunder never take them, and they are drawn above the
// ordinary balls next to them.
constexpr bool IsProtected(int kind) {
    return kind == Code(BallColor::centerball) || kind == Code(BallColor::largepanda) ||
           kind == Code(BallColor::largekey);
}

// The group of a grouped kind, in the numbering the ball record keeps (`PandaKeyBall`).
enum class BallGroup : int { none = 0, panda = 1, key = 2, chain = 3, spider = 4 };
constexpr BallGroup GroupOf(int kind) {
    if (IsPanda(kind)) return BallGroup::panda;
    if (IsKey(kind)) return BallGroup::key;
    if (IsChain(kind)) return BallGroup::chain;
    if (IsSpider(kind)) return BallGroup::spider;
    return BallGroup::none;
}
// The plain colour in the same position of a grouped range; any other kind is its own base.
constexpr int BaseColour(int kind) {
    switch (GroupOf(kind)) {
        case BallGroup::panda:
            return kind - Code(BallColor::bluepanda) + Code(BallColor::blue);
        case BallGroup::key:
            return kind - Code(BallColor::bluekey) + Code(BallColor::blue);
        case BallGroup::chain:
            return kind - Code(BallColor::bluechain) + Code(BallColor::blue);
        case BallGroup::spider:
            return kind - Code(BallColor::bluespider) + Code(BallColor::blue);
        case BallGroup::none:
            break;
    }
    return kind;
}
