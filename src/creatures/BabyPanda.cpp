/*
 * Animates a panda with coroutines of two independent kinds. The frame loops (idle, win, lose)
 * swap the sprite through Show(), and IsNormal tells the idle loop to give way to the other two.
 * The moves (drop, press) change position and scale and share the handle move_, so that starting
 * one stops the other. A drop ends in a press, and a press ends by starting the idle loop.
 */
#include "creatures/BabyPanda.h"

#include "level/LevelData.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

HEXPOP_COMPONENT(BabyPanda);

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vec3;

namespace {
// The baby pandas draw from the creatures stream, so they shift neither the balls nor the effects.
template <class T>
T LooksRange(T a, T b) {
    engine::Random::CreaturesScope creatures;
    return engine::Random::Range(a, b);
}
}  // namespace

void BabyPanda::Start() {
    MySprite = GetComponent<engine::SpriteRenderer>();
    Vec3 p = transform().localPosition();
    // A whole number is drawn and halved, so depths lie on half-unit steps: a draw of 7 gives z
    // 3.5.
    transform().SetLocalPosition({p.x, p.y, static_cast<float>(LooksRange(1, 11)) * 0.5f});
}

void BabyPanda::Show(const std::string& frame) {
    // The level builder may start a loop before this object's first frame.
    if (!MySprite.Get()) MySprite = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* sr = MySprite.Get()) sr->sprite = frame;
}

void BabyPanda::PlayAnimNormal() {
    StartCoroutine(Normal());
}
void BabyPanda::PlayAnimWin() {
    // Cleared before the new loop starts, so the idle loop ends at its next frame instead of
    // overwriting the win frames.
    IsNormal = false;
    StartCoroutine(Win());
}
void BabyPanda::PlayAnimLose() {
    IsNormal = false;
    StartCoroutine(Lose());
}

engine::Sequence BabyPanda::Normal() {
    // The random first wait and the random pauses between passes keep several pandas from moving
    // in step.
    co_await engine::WaitForSeconds(LooksRange(3.0f, 10.0f));
    for (;;) {
        for (const std::string& frame : Normals) {
            if (!IsNormal) co_return;
            Show(frame);
            co_await engine::WaitForSeconds(0.05f);
        }
        co_await engine::WaitForSeconds(LooksRange(3.0f, 7.0f));
    }
}

engine::Sequence BabyPanda::Win() {
    co_await engine::WaitForSeconds(LooksRange(0.0f, 1.0f));
    for (;;) {
        for (const std::string& frame : Wins) {
            Show(frame);
            co_await engine::WaitForSeconds(0.05f);
        }
        co_await engine::WaitForSeconds(LooksRange(0.1f, 1.0f));
    }
}

engine::Sequence BabyPanda::Lose() {
    co_await engine::WaitForSeconds(LooksRange(0.0f, 1.0f));
    for (;;) {
        for (const std::string& frame : Loss) {
            Show(frame);
            co_await engine::WaitForSeconds(0.05f);
        }
        co_await engine::WaitForSeconds(0.05f);
        // Moves bought in the continue window end the sulk.
        if (LevelData::limitAmountDisplay > 0) {
            if (!Normals.empty()) Show(Normals[0]);
            co_return;
        }
    }
}

// Stops a drop or a press only; the frame loops are not held in move_ and go on running.
void BabyPanda::StopMoves() {
    if (move_.running()) StopCoroutine(move_);
}

void BabyPanda::DropBaby(int n) {
    if (n == 0) {
        StopMoves();
        move_ = StartCoroutine(Drop());
    } else if (n == 1) {
        StopMoves();
        move_ = StartCoroutine(Press());
    }
}

engine::Sequence BabyPanda::Drop() {
    Vec3 p0 = transform().position();
    // Lands on the sand between the bear and the launcher, clear of the buttons.
    AnimationCurve x{{0, p0.x}, {3, LooksRange(-0.6f, -0.4f)}};
    Keyframe last{3, LooksRange(-3.4f, -3.3f)};
    // The height curve meets its last key at a slope of 5.67 units per second downwards, so the
    // panda hits the ground at speed instead of easing to a halt.
    last.inTangent = -5.67f;
    AnimationCurve y{{0, p0.y}, last};
    AnimationCurve r{{0, 0}, {0.2f, -10}, {0.5f, 0}, {1, 10}, {1.8f, -10}, {3, 0}};
    float begun = engine::Time::time();
    for (;;) {
        float t = engine::Time::time() - begun;
        transform().SetPosition({x.Evaluate(t), y.Evaluate(t), p0.z});
        transform().SetLocalEulerZ(r.Evaluate(t));
        // Tested after the pose is written, so the final position and the upright angle are
        // applied even when a frame runs past 3 s.
        if (t >= 3) break;
        co_await engine::WaitEndOfFrame();
    }
    // Replaces the handle of this ending coroutine with that of the landing press, so DropBaby()
    // can still interrupt it.
    move_ = StartCoroutine(Press());
}

// Squashes for 0.75 s, then springs back for 0.4 s. The panda sinks by 0.625 while its height
// shrinks, so from y -3.4 it goes down to -4.025 and returns to -3.4.
engine::Sequence BabyPanda::Press() {
    Vec3 p0 = transform().position();
    Vec3 s0 = transform().localScale();
    Keyframe y0{0, p0.y};
    y0.outTangent = -1;
    AnimationCurve y{y0, {0.75f, p0.y - 0.625f}};
    Keyframe h0{0, 0.5f};
    h0.outTangent = -1;
    AnimationCurve h{h0, {0.75f, 0.02f}};
    float begun = engine::Time::time();
    for (;;) {
        float t = engine::Time::time() - begun;
        transform().SetPosition({p0.x, y.Evaluate(t), p0.z});
        transform().SetLocalScale({s0.x, h.Evaluate(t), s0.z});
        if (t >= 0.75f) break;
        co_await engine::WaitEndOfFrame();
    }
    // The frame change and the loss of the wrapping happen at height 0.02, where they hardly show.
    // On later presses the two children are no longer found and nothing is removed.
    if (!Normals.empty()) Show(Normals[0]);
    for (const char* wrap : {"Leaf", "Body"}) {
        if (engine::Transform* c = transform().Find(wrap)) engine::Destroy(&c->gameObject());
    }
    AnimationCurve back{{0, p0.y - 0.625f}, {0.4f, p0.y}};
    AnimationCurve hb{{0, 0.02f}, {0.4f, 1}};
    // The clock restarts because the two return curves count from 0 again.
    begun = engine::Time::time();
    for (;;) {
        float t = engine::Time::time() - begun;
        transform().SetPosition({p0.x, back.Evaluate(t), p0.z});
        transform().SetLocalScale({1, hb.Evaluate(t), 1});
        if (t >= 0.4f) break;
        co_await engine::WaitEndOfFrame();
    }
    PlayAnimNormal();
}
