/*
 * Takes a panda or key off its ball. Fly counts it and starts FlyCor, which samples one curve for
 * x and one for y by the time elapsed, moves and turns the object once a frame, and finally
 * destroys it.
 */
#include "creatures/PandaAnimation.h"

#include "creatures/CreatureHost.h"
#include "level/LevelData.h"
#include "level/PhysicsLayer.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

HEXPOP_COMPONENT(PandaAnimation);

using engine::Vec3;

void PandaAnimation::Start() {
    MySprite = GetComponent<engine::SpriteRenderer>();
}

engine::SpriteRenderer* PandaAnimation::Sprite() {
    // A ball freed before this object's first frame has not started it yet.
    if (!MySprite.Get()) MySprite = GetComponent<engine::SpriteRenderer>();
    return MySprite.Get();
}

void PandaAnimation::Anim() {
    if (engine::Transform* inner = transform().GetChild(0)) inner->gameObject().SetActive(true);
}

void PandaAnimation::Fly() {
    // Counted at take-off, not on arrival, so the count is already up while the object still
    // flies.
    freed += 1;
    StartCoroutine(FlyCor());
}

engine::Sequence PandaAnimation::FlyCor() {
    Vec3 start = transform().position();
    if (LevelData::mode == ModeGame::Animals) {
        if (CreatureHost* host = CreatureHost::Get()) host->CreateCharacterFall(start);
    }
    if (engine::SpriteRenderer* sr = Sprite()) sr->sortingLayerName = SortingLayer::UILayer;
    engine::AnimationCurve x{{0, start.x}, {1, 2.3f}};
    engine::AnimationCurve y{{0, start.y}, {1, 6}};
    // The dip: from a height of 2 the path goes through 1 at 0.35 s, then climbs to 6 at 1 s.
    y.AddKey(0.35f, start.y - 1);
    float begun = engine::Time::time();
    for (;;) {
        float t = engine::Time::time() - begun;
        transform().SetPosition({x.Evaluate(t), y.Evaluate(t), 0});
        transform().SetLocalRotation(transform().localRotation() * engine::Quat::AngleAxis(-10, {0, 0, 1}));
        co_await engine::WaitEndOfFrame();
        // The last keys lie at 1 s, so the object outlasts them by about 0.1 s.
        if (t >= 1.1f) {
            engine::Destroy(&gameObject());
            co_return;
        }
    }
}
