#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// Rides the tip of a filling bar: placed at the fill's end along the bar's width and shown
// only while the bar is neither nearly empty nor nearly full.
class FillFollower : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Vec2 offset{0, 0};
    float max = 0.9f;
    float min = 0.1f;
    // Where the tip stands at an empty bar, in the parent of this element.
    engine::Vec2 origin{0, 0};
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Image> image;

    void Start() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("fillImage", &FillFollower::fillImage)
            .Field("offset", &FillFollower::offset)
            .Field("max", &FillFollower::max)
            .Field("min", &FillFollower::min)
            .Field("origin", &FillFollower::origin);
    }
};
