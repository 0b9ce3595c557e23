#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/TweenOptions.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace engine {

class GameObject;

// The running tweens (behind the Tween facade), advanced by AnimationSystem in frame step 6.
class TweenRunner {
public:
    enum class Property { Position, Scale };

    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Replaces a running tween of the same property on the same object.
    void Add(GameObject& target, Property property, Vec3 to, float duration, const TweenOptions& options);
    void Stop(const GameObject& target);
    bool IsTweening(const GameObject& target) const;
    int count() const;
    void Clear();

    void Advance(float dt);

private:
    struct Active;
    std::vector<Active> active_;
};

}  // namespace engine
