#pragma once
#include <cstdint>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace engine {

class Button;
class GameObject;

// Gives the pointer to the interface before the world: each frame (step 6, after Update) it
// hit-tests presses and releases against the canvases and drives the buttons hit. Game code
// asks IsPointerOverUI before treating a press as meant for the world.
class EventSystem : public EngineSystem {
public:
    static EventSystem& Get();

    // Whether an interface element that takes the pointer is under it (at Input's current
    // pointer position), whatever the frame step.
    static bool IsPointerOverUI();
    // The same, worked out once and kept until the frame, the pointer, a transform or which
    // components are on changes: for what every board ball asks each frame. A setting changed
    // by hand (a graphic's raycastTarget) shows in the next frame.
    static bool IsPointerOverUIThisFrame();
    static bool IsPointOverUI(Vec2 screenPoint);
    // The button the pointer went down on and still holds, or nullptr.
    static Button* pressedButton();
    // The first active, enabled button at or above the object, or nullptr.
    static Button* ButtonFor(GameObject* hit);

    void Animate(float dt) override;
    void OnSceneUnload() override;
    void Reset() override;

private:
    void Press(Vec2 at);
    void Release(Vec2 at);
    Ref<Button> pressed_;

    struct OverUIKey {
        uint64_t frame = 0;
        Vec2 pointer;
        uint64_t enableEpoch = 0, changeEpoch = 0;
        bool operator==(const OverUIKey&) const = default;
    };
    OverUIKey overUIKey_;
    bool overUIValid_ = false;
    bool overUI_ = false;
};

}  // namespace engine
