#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"

// One dot of the trajectory preview: crawls from its place to the next dot's, finds what the
// path meets and predicts the landing slot from where it stands.
class LinePoint : public engine::Component {
public:
    static constexpr float kDefaultRadius = 0.23f;
    // Slots nearer than this to the dot are landing candidates.
    static constexpr float kSlotRadius = 0.15f;

    float radius = kDefaultRadius;
    float speed = 1.25f;
    engine::Vec2 startPoint{};
    engine::Vec2 nextPoint{};
    engine::Ref<engine::GameObject> EndBar;
    // The box holding the next ball, which never stops the preview.
    engine::Ref<engine::GameObject> boxSecond;

    // The ball search around `dot`: true when it meets a board ball (not the next ball, not a
    // water ball, not a popped one) or, outside Rounded levels, the top border.
    bool ScanBall(engine::GameObject& dot);
    // The landing prediction: the free slot nearest the dot becomes the level builder's
    // targetBall and the landing marker moves onto it.
    void ScanMeshPlaceBall();
    void Reset() { radius = kDefaultRadius; }

    // The ball search and the slot choice at a point, shared by the dots and the launch's own
    // prediction. `next` is the next ball, which never stops the path; `topBorder` is set when
    // the top border stopped it.
    static bool MeetsBoard(engine::Vec2 at, float radius, const engine::GameObject* next,
                           bool* topBorder = nullptr);
    // The free slot nearest to `at` within kSlotRadius, or none.
    static engine::GameObject* FreeSlotNear(engine::Vec2 at);
    // The ball waiting in the second box, or none.
    static engine::GameObject* NextBall();

    void Start() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("radius", &LinePoint::radius).Field("speed", &LinePoint::speed);
    }
};
