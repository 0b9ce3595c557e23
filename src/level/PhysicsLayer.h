#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The object layers the game uses, by the numbers data/project.json gives their names ("layers").
// A test holds the two together.
namespace Layer {
inline constexpr int Default = 0;  // also where a popped ball goes until it is gone
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Ball = 9;   // balls on the board and in flight
inline constexpr int Mesh = 10;  // board slots
inline constexpr int Border = 11;
inline constexpr int BallSearch = 12;
inline constexpr int FallingBall = 13;
inline constexpr int BorderZone = 14;
inline constexpr int Bug = 15;  // bugs: only falling balls meet them
inline constexpr int LauncherBall = 17;

constexpr uint32_t Mask(int layer) {
    return 1u << layer;
}

struct Named {
    std::string_view name;
    int layer;
};
// Every layer above under its name in the project file.
inline constexpr std::array<Named, 13> kAll = {{{"Default", Default},
                                                {"TransparentFX", TransparentFX},
                                                {"Ignore Raycast", IgnoreRaycast},
                                                {"Water", Water},
                                                {"UI", UI},
                                                {"Ball", Ball},
                                                {"Mesh", Mesh},
                                                {"Border", Border},
                                                {"BallSearch", BallSearch},
                                                {"FallingBall", FallingBall},
                                                {"BorderZone", BorderZone},
                                                {"Bug", Bug},
                                                {"LauncherBall", LauncherBall}}};
}  // namespace Layer

// The sorting layers the game draws its sprites in (data/project.json "sortingLayers").
namespace SortingLayer {
inline constexpr const char* Background = "Background";
inline constexpr const char* Default = "Default";
inline constexpr const char* MiddleGround = "MiddleGround";
inline constexpr const char* Foreground = "Foreground";
inline constexpr const char* UILayer = "UI layer";
inline constexpr std::array<std::string_view, 5> kAll = {Background, Default, MiddleGround, Foreground,
                                                         UILayer};
}  // namespace SortingLayer
