#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

// The game scene's backdrop, one of four by the level in play: levels 1-5, 6-10, 11-15 and
// 16-20, and again from 21. It is grown to cover the camera's height, and with the mirrored
// copies beside it (kept on its sprite by SpriteFollower) its width, so that no edge of it shows
// on a wide screen or a resized window and a landscape window shows the same water, not a
// blown-up middle of it.
class BackGroundChange : public engine::Component {
public:
    std::vector<std::string> backgrounds;
    engine::Ref<engine::SpriteRenderer> bg;

    // The index into backgrounds for a level number (wrapped into 1..20).
    static int IndexFor(int level);

    void Awake() override;
    void LateUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("backgrounds", &BackGroundChange::backgrounds).Field("bg", &BackGroundChange::bg);
    }

private:
    void Cover();
    int width_ = 0, height_ = 0;
    float cameraSize_ = 0;
};
