#pragma once
#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace engine {
class LineRenderer;
}

class LinePoint;

// The trajectory preview: while an aim is in progress, a row of dots from the launch point to
// the first ball (or to a side wall and a short way along the mirrored direction), and the
// prediction of the free slot the shot will take.
class DrawLine : public engine::Component {
public:
    static constexpr int kDots = 17;
    static constexpr int kDots2 = 3;
    // Dots are this far apart along the path (world units).
    static constexpr float kDotStep = 1.f / 3.5f;
    // How far the preview looks along the aim.
    static constexpr float kReach = 10;

    static inline engine::Ref<DrawLine> Instance;
    // [0] launch point, [1] end of the first segment, [2] end of the second segment.
    static inline std::array<engine::Vec2, 3> waypoints{};

    std::vector<engine::Ref<engine::GameObject>> pointers;
    std::vector<engine::Ref<engine::GameObject>> pointers2;
    engine::TemplateRef pointer;
    engine::Ref<engine::LineRenderer> line;
    // The aim point, carried by the cannon head: shots go towards it.
    engine::Ref<engine::GameObject> MousePoint;
    // Dots above its height are hidden.
    engine::Ref<engine::GameObject> EndBar;
    bool draw = false;
    float addAngle = 0;
    // Index of the dot at which the preview met a ball or the top; -1 when none.
    int positionScanBall = -1;
    // Which row positionScanBall counts in: 1 first, 2 after the wall.
    int positionScanRow = 0;
    engine::Vec3 lastMousePos{};
    // While set, the dots are not placed again.
    bool startAnim = false;
    // Scene art shown with the landing marker; it is put on the level builder's marker.
    engine::Ref<engine::GameObject> markerLook;

    // Hides the dots of both rows.
    void HidePoints();
    // Places the dots along the waypoints and runs the ball search and landing prediction.
    void GeneratePositionsPoints();

    // The slot a shot towards `aim` would take, worked out now on the board as it stands
    // (the same walk as the dots'); none when the path meets no ball and no top border. The
    // shot takes this at its launch, so a quick tap and a board that moved since the last aim
    // frame both get the slot of the shot that really flies.
    engine::GameObject* PredictLanding(engine::Vec2 aim) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("pointer", &DrawLine::pointer)
            .Field("line", &DrawLine::line)
            .Field("MousePoint", &DrawLine::MousePoint)
            .Field("EndBar", &DrawLine::EndBar)
            .Field("startAnim", &DrawLine::startAnim)
            .Field("markerLook", &DrawLine::markerLook);
    }

private:
    // The line cast from the launch point towards the aim: where the first segment ends (at the
    // first board ball or side wall) and where the second, mirrored one ends.
    struct Trace {
        bool crossed = false;
        bool wall = false;
        engine::Vec2 end1{}, end2{};
    };
    static Trace TracePath(engine::Vec2 from, engine::Vec2 aim);
    // Shows dot `dot` at `pos` and links it behind `previous`; returns its LinePoint.
    LinePoint* PlaceDot(engine::GameObject* dot, engine::GameObject* previous, engine::Vec2 pos,
                        const std::string& ballSprite);
};
