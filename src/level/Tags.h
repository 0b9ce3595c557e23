#pragma once
#include <string_view>

#include "level/BallColor.h"

// Object tags the game code tests and sets. A ball is tagged with its base colour's name, so the
// tags of the kinds come from the kind names.
namespace Tag {
inline constexpr std::string_view CenterBall = BallColorName(BallColor::centerball);
inline constexpr std::string_view LargePanda = BallColorName(BallColor::largepanda);
inline constexpr std::string_view LargeKey = BallColorName(BallColor::largekey);
inline constexpr std::string_view Stone = BallColorName(BallColor::stone);
inline constexpr std::string_view Plus3 = BallColorName(BallColor::plus3);
inline constexpr std::string_view Fire = BallColorName(BallColor::fire);
inline constexpr std::string_view Thunder = BallColorName(BallColor::thunder);
inline constexpr std::string_view Water = BallColorName(BallColor::water);
// Also a ball a spider has taken (shown silver).
inline constexpr std::string_view Spider = BallColorName(BallColor::spider);

// A ball that has lost its colour: popped, falling, or a spent plus-three.
inline constexpr std::string_view Ball = "Ball";
// Parts of the board that fire and thunder never take, with the big kinds above.
inline constexpr std::string_view Empty = "empty";
inline constexpr std::string_view Animal = "animal";
// Board pieces that a shot meets.
inline constexpr std::string_view BlackHole = "black_hole";
inline constexpr std::string_view Cloud = "cloud";
inline constexpr std::string_view Light = "light";
// The board's anchoring line, and the board slots.
inline constexpr std::string_view Line = "line";
inline constexpr std::string_view Mesh = "Mesh";

// The tags fire and thunder never take: the big kinds, and any tag naming a centre, an empty
// place or an animal.
constexpr bool IsProtected(std::string_view tag) {
    auto has = [tag](std::string_view part) { return tag.find(part) != std::string_view::npos; };
    return has(CenterBall) || has(Empty) || has(Animal) || tag == LargePanda || tag == LargeKey;
}
}  // namespace Tag
