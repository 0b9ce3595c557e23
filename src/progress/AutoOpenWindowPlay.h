#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"

// Opens the map's play window when the player marker arrives at the level it was sent to, as
// if the player had picked that level.
class AutoOpenWindowPlay : public engine::Component {
public:
    static inline engine::Ref<AutoOpenWindowPlay> instance;
    // How near the marker must come to its destination.
    static constexpr float kArrived = 0.1f;

    engine::Vec3 target{};
    int currentLevel = 1;
    bool isUpdate = false;
    bool preventUpdate = false;

    void Awake() override;
    void Update() override;

    // The map sends the marker to `level`, resting at `point`.
    void SetPositionTarget(engine::Vec3 point, int level);
    // The rate request and the daily reward open over the map: no play window then.
    void PreventAutoOpen() { preventUpdate = true; }
    void ManualOpenWindowPlay();

    template <class B>
    static void Reflect(B& b) {
        b.Field("currentLevel", &AutoOpenWindowPlay::currentLevel)
            .Field("preventUpdate", &AutoOpenWindowPlay::preventUpdate)
            .Message("PreventAutoOpen", &AutoOpenWindowPlay::PreventAutoOpen)
            .Message("ManualOpenWindowPlay", &AutoOpenWindowPlay::ManualOpenWindowPlay);
    }

private:
    // The point that has to reach the target: the map's marker, else this object.
    engine::Vec3 Walker() const;
};
