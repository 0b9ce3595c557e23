#pragma once
#include "level/ObjectNames.h"
#include "platform/core/GameObject.h"

// A world control pressed through its collider, such as the launcher's swap button.
// (Registered for data files as "GameButton": the engine's interface button owns "Button".)
class Button : public engine::Component {
public:
    static constexpr const char* kChange = ObjectName::SwapButton;
    // Set from the moment the pointer goes down on a button until just after its release;
    // nothing shoots while it is set.
    static inline bool OverSwitch = false;

    // Whether one of the game scene's windows is up.
    static bool IsAnyWindowOpen();

    void Update() override;
    void OnDisable() override;

    void OnMouseDown();
    void OnMouseUp();

private:
    bool UnderPointer() const;
    bool pressed_ = false;
};
