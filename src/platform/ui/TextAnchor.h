/*
 * Gives the nine places text can take in a rectangle, with the names scene files use for them.
 */
#pragma once
#include "platform/ui/NamedEnum.h"

namespace engine {

// Where text sits in its rectangle.
enum class TextAnchor {
    // The order matters: rows of three from the top, left to right. Text.cpp computes column and
    // row from the value, and scene files may store the number.
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine

HEXPOP_NAMED_ENUM(
    engine::TextAnchor, 9, {engine::TextAnchor::UpperLeft, "UpperLeft"},
    {engine::TextAnchor::UpperCenter, "UpperCenter"}, {engine::TextAnchor::UpperRight, "UpperRight"},
    {engine::TextAnchor::MiddleLeft, "MiddleLeft"}, {engine::TextAnchor::MiddleCenter, "MiddleCenter"},
    {engine::TextAnchor::MiddleRight, "MiddleRight"}, {engine::TextAnchor::LowerLeft, "LowerLeft"},
    {engine::TextAnchor::LowerCenter, "LowerCenter"}, {engine::TextAnchor::LowerRight, "LowerRight"});
