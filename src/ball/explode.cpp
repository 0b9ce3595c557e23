/*
 * Runs the pop of one ball as a coroutine, from growUp() to the destruction of its object. The
 * bookkeeping comes first: the grid cell is freed, a special ball is counted towards the target
 * and the ball leaves the CreatedBalls list. Then come the swell, the burst effect and a short
 * hidden wait, and only after that is the object destroyed. The controller and the builder are
 * reached through their instances, and each use allows for a missing one.
 */
#include <algorithm>

#include "ball/ball.h"
#include "creatures/EffectManager.h"
#include "level/BallMeshRegister.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/creatorBall.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/mainscript.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// The burst takes the colour of the ball it replaces (a little lighter than the ball's body,
// so that it reads against the board).
engine::Color BurstColour(BallColor c) {
    switch (c) {
        case BallColor::blue:
            return engine::Color::FromRGBA8(0x5c, 0xaa, 0xff);
        case BallColor::green:
            return engine::Color::FromRGBA8(0x74, 0xe0, 0x62);
        case BallColor::red:
            return engine::Color::FromRGBA8(0xf0, 0x4a, 0x4f);
        case BallColor::violet:
            return engine::Color::FromRGBA8(0x9a, 0x6c, 0xe8);
        case BallColor::yellow:
            return engine::Color::FromRGBA8(0xff, 0xe2, 0x5a);
        case BallColor::fire:
            return engine::Color::FromRGBA8(0xff, 0x8a, 0x2a);
        case BallColor::thunder:
            return engine::Color::FromRGBA8(0x8f, 0xd8, 0xff);
        case BallColor::water:
            return engine::Color::FromRGBA8(0x7f, 0xe8, 0xe8);
        case BallColor::stone:
            return engine::Color::FromRGBA8(0xa8, 0xa8, 0xa8);
        // Also the colour for BallColor::none, which explode() passes when the ball has no
        // ColorBallScript.
        default:
            return engine::Color::FromRGBA8(0xf2, 0xf6, 0xff);
    }
}

}  // namespace

void ball::growUp() {
    StartCoroutine(explode());
}

engine::Sequence ball::explode() {
    GameObject& self = gameObject();
    if (GameObject* search = boxSearch.Get()) engine::Destroy(search);
    // The cell is emptied before the first wait, so the grid stops pointing at this ball while it
    // is still swelling.
    if (Grid* g = grid.Get()) g->busy = nullptr;
    mainscript* m = mainscript::Instance.Get();
    // mainscript::destroy() for a list of balls tests and sets the same isAddTarget flag, so a
    // special ball raises TargetCounter once, whichever of the two reaches it first.
    if (ballSpecial() && !isAddTarget && m) {
        engine::Log::Debug("Add In Ball {}", self.name);
        m->TargetCounter += 1;
        isAddTarget = true;
        if (TextObject* t = TextManager::Find("Target")) t->UpdateInfor(m->TargetProgressText());
    }
    if (creatorBall* cb = creatorBall::Instance.Get()) cb->CheckDestroyBall();
    // A chain ball ends here: its cell is free and its target counted, but it keeps its colliders,
    // its list entry and its object.
    if (isChainBall) co_return;

    if (creatorBall* cb = creatorBall::Instance.Get())
        std::erase_if(cb->CreatedBalls, [this](const engine::Ref<ball>& r) { return r.Get() == this; });
    Vec3 s0 = transform().localScale();
    // With both colliders off, the swelling ball cannot touch or block anything during the rest of
    // the pop.
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    const auto* sr0 = GetComponent<engine::SpriteRenderer>();
    const engine::Color c0 = sr0 ? sr0->color : engine::Color::White();
    if (!isPaused) {
        // The ball swells to 1.2 times its size and pales, then bursts.
        float start = engine::Time::time();
        float t = 0;
        do {
            co_await engine::WaitEndOfFrame();
            // Maps 0.1 s to the range 0 to 1. At 0.05 s t is 0.5, giving 1.1 times the size and
            // 0.775 of the alpha. The clamp makes the last pass land on exactly 1.2 times and
            // 0.55, however late its frame comes.
            t = std::clamp((engine::Time::time() - start) * 10.f, 0.f, 1.f);
            transform().SetLocalScale(s0 + (s0 * 1.2f - s0) * t);
            if (auto* sr = GetComponent<engine::SpriteRenderer>()) {
                sr->SetEnabled(true);
                sr->color = {c0.r, c0.g, c0.b, c0.a * (1.f - 0.45f * t)};
            }
        } while (engine::Time::time() - start < 0.1f);
    }
    // The burst replaces the ball and whatever it carried.
    for (auto* r : self.GetComponentsInChildren<engine::SpriteRenderer>()) r->SetEnabled(false);
    Vec3 at = transform().position();
    if (EffectManager* fx = EffectManager::instance.Get()) {
        auto* kind = GetComponent<ColorBallScript>();
        fx->BubbleExplosion(at + Vec3{0, 0, -20}, BurstColour(kind ? kind->mainColor : BallColor::none));
    }
    // Fetched again because the swell has let frames go by since the first lookup, and the
    // controller may have gone in between.
    m = mainscript::Instance.Get();
    creatorBall* cb = creatorBall::Instance.Get();
    if (LevelData::mode == ModeGame::Vertical && isTarget && cb) cb->InstantiateTargetStar(at.x, at.y, at.z);
    if (isThunderV) {
        if (cb) cb->ShowLightVEffect(at);
        // On the controller: this ball is gone long before the marks are reset.
        if (m) m->StartCoroutine(ResetThunderV());
    }
    // The object stays for another 0.1 s with its sprites hidden, and is then taken out of the
    // mesh register before it is destroyed.
    co_await engine::WaitForSeconds(0.1f);

    if (BallMeshRegister* factory = BallMeshRegister::instance.Get()) factory->DestroyBall(this);
    if (fireBall) {
        if (mainscript* controller = mainscript::Instance.Get()) controller->boostType = BoostType::None;
    }
    engine::Log::Debug("Destroy");
    engine::Destroy(&self);
}
