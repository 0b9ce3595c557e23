#pragma once
#include "level/ObjectNames.h"
#include "platform/core/GameObject.h"

class Grid;

// A launcher box: it runs the launcher's queue every frame (the next ball hops from the second
// box to the launch box, and the second box asks the controller for a new one), and tells the
// shooter and the flight which ball a box holds. What the box holds is its Grid's `busy`.
class LaunchBox : public engine::Component {
public:
    static constexpr const char* kCatapult = ObjectName::BoxCatapult;
    static constexpr const char* kSecond = ObjectName::BoxSecond;

    // The box object: the game controller's reference when it has one, else found by name.
    static engine::GameObject* Box(const char* name);
    // The ball the box holds (its Grid's busy), or nullptr.
    static engine::GameObject* Held(const char* name);

    void Awake() override;
    void Update() override;

private:
    enum class Role { None, Catapult, Second };
    void UpdateCatapult(Grid& self);
    void UpdateSecond(Grid& self);
    static Grid* RecordOf(const engine::Ref<engine::GameObject>& box);
    Role role_ = Role::None;
};
