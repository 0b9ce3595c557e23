#pragma once
// A stand-in renderer whose colour clips can animate.
#include "platform/anim/IColorTarget.h"
#include "platform/core/Component.h"

namespace animtest {

class TestTint : public engine::Component, public engine::IColorTarget {
public:
    engine::Color color = engine::Color::White();
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
};

}  // namespace animtest
