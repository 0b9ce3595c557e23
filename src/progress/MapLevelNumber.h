#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"
#include "platform/levelmap/ILevelNumberDrawer.h"
#include "platform/render/SpriteRenderer.h"

// The digits of a map level button, pictures from NumberSpriteManager. On the level map's object
// it is the map's number drawer: it puts a copy of itself, with its digit images, under every
// button's number holder, and each copy lays out its button's number before its first frame.
// Positions are in design units of `unit` world units each: the first digit of a one-, two- or
// three-digit number at oneNumber, twoNumber or threeNumber, the next ones 25 units apart.
class MapLevelNumber : public engine::Component, public engine::ILevelNumberDrawer {
public:
    static constexpr float kDigitStep = 25;

    std::vector<engine::Ref<engine::SpriteRenderer>> images;
    engine::Vec2 oneNumber{0, 0};
    engine::Vec2 twoNumber{-12.5f, 0};
    engine::Vec2 threeNumber{-25, 0};
    float unit = 0.0092f;
    float digitScale = 0.8f;

    template <class B>
    static void Reflect(B& b) {
        b.Field("images", &MapLevelNumber::images)
            .Field("oneNumber", &MapLevelNumber::oneNumber)
            .Field("twoNumber", &MapLevelNumber::twoNumber)
            .Field("threeNumber", &MapLevelNumber::threeNumber)
            .Field("unit", &MapLevelNumber::unit)
            .Field("digitScale", &MapLevelNumber::digitScale);
    }

    void Start() override;
    void DrawNumber(engine::GameObject& holder, int number) override;
    // Shows the digits of `number` (at most as many as there are images).
    void Show(int number);
};
