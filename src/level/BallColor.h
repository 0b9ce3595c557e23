#pragma once
#include <string>
#include <string_view>

// The kind of a ball. Plain colours are 1 to 5; the grouped kinds (panda, key, chain, spider)
// carry a plain base colour in the same position of their range.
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

// "red" for 3; "" for values outside 1..35.
std::string_view BallColorName(int kind);
// The kind whose name is `name`, or 0.
int BallColorFromName(std::string_view name);
inline bool IsPlainColor(int kind) {
    return kind >= 1 && kind <= 5;
}
