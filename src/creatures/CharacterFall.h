#pragma once
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"
#include "platform/time/Sequence.h"

namespace engine {
class Rigidbody2D;
}

// The freed character: it appears where a panda left the board, drops and swings towards its
// landing point, and stands there for the rest of the level.
class CharacterFall : public engine::Component {
public:
    float gravityForce = 0.1f;
    float speed = 0.1f;
    engine::Vec2 target{};
    int layer = 0;
    // The standing pose and the falling pose, each a skeletal animation of parts.
    engine::Ref<engine::GameObject> character_anim_ground, character_anim_fall;
    engine::Ref<engine::Rigidbody2D> rb2d;
    // Raised once by each character as it comes to stand.
    static inline engine::Event<> onLanded;
    float angle = 0;

    void Start() override;
    void FixedUpdate() override;
    // The landing place: the point, moved sideways by up to one unit.
    void SetTarget(engine::Vec2 point);
    // Standing on its landing place.
    bool Landed() const { return landed_; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("gravityForce", &CharacterFall::gravityForce)
            .Field("speed", &CharacterFall::speed)
            .Field("layer", &CharacterFall::layer)
            .Field("character_anim_ground", &CharacterFall::character_anim_ground)
            .Field("character_anim_fall", &CharacterFall::character_anim_fall);
    }

private:
    engine::Sequence ShowFall();
    void Show(bool ground);
    bool landed_ = false;
};
