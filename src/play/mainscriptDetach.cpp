// The game controller's detached-ball check: balls no longer reached from an anchoring ball leave
// the board.
#include <algorithm>
#include <string>

#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "level/LevelData.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/physics/BoxCollider2D.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Ref;

namespace {

bool Lists(const std::vector<Ref<ball>>& list, const ball* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<ball>& r) { return r.Get() == b; });
}

// A thunder or fire ball among the detached sets off its effect, which pops more balls, so
// the check runs again; a board can hold only so many of them.
constexpr int kMaxPasses = 200;

}  // namespace

void mainscript::connectNearBallsGlobalNew() {
    ::creatorBall* builder = ::creatorBall::Instance.Get();
    if (!builder) return;
    for (const Ref<BoardBall>& r : std::vector<Ref<BoardBall>>(builder->CreatedBalls)) {
        ball* b = ball::Of(r);
        if (!b || b->gameObject().layer() != Layer::Default) continue;
        b->UnlinkFromNeighbours();
    }
    // A ball leaves the builder's list the moment it pops or falls, so the walk above seldom
    // finds one: the lists also drop every entry that is gone, popping (layer 0) or falling
    // (13), so that a ball whose neighbours have all left counts as alone.
    for (const Ref<BoardBall>& r : builder->CreatedBalls) {
        ball* b = ball::Of(r);
        if (!b) continue;
        b->UnlinkGone();
    }
}

void mainscript::destroyAloneBall() {
    ::creatorBall* builder = ::creatorBall::Instance.Get();
    if (!builder) return;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        connectNearBallsGlobalNew();
        arraycounter = 0;
        controlArray.clear();
        for (size_t i = builder->CreatedBalls.size(); i-- > 0;) {
            if (!builder->CreatedBalls[i]) builder->CreatedBalls.erase(builder->CreatedBalls.begin() + i);
        }
        colorBalls.clear();
        connectedBalls.clear();

        if (LevelData::mode == ModeGame::Rounded) {
            if (ball* centre = centerBall.Get()) {
                centre->connectNearBalls();
                centre->GetConnectedBalls();
            }
            auto isCentre = [](const Ref<ball>& r) {
                auto* kind = r ? r->GetComponent<ColorBallScript>() : nullptr;
                return kind && kind->mainColor == BallColor::centerball;
            };
            if (auto it = std::find_if(connectedBalls.begin(), connectedBalls.end(), isCentre);
                it != connectedBalls.end())
                connectedBalls.erase(it);
            if (auto it = std::find_if(colorBalls.begin(), colorBalls.end(), isCentre);
                it != colorBalls.end())
                colorBalls.erase(it);
        }

        std::vector<Ref<GameObject>> L;
        if (!topBorderBalls.empty()) {
            connectedBalls.clear();
            for (const Ref<BoardBall>& r : builder->CreatedBalls) {
                if (ball* b = ball::Of(r)) b->connectTopBalls = false;
            }
            for (const Ref<ball>& r : std::vector<Ref<ball>>(topBorderBalls)) {
                ball* A = r.Get();
                if (!A || A->destroyed) continue;
                A->connectTopBalls = true;
                A->connectNearTopBalls();
            }
            for (const Ref<BoardBall>& r : builder->CreatedBalls) {
                ball* C = ball::Of(r);
                if (!C || Lists(colorBalls, C)) continue;
                if (!C->connectTopBalls || C->BallDropWhenNoBallAround()) colorBalls.emplace_back(C);
            }
        }

        for (size_t i = colorBalls.size(); i-- > 0;) {
            ball* C = colorBalls[i].Get();
            if (!C) {
                colorBalls.erase(colorBalls.begin() + i);
                continue;
            }
            if (auto* box = C->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
            L.emplace_back(&C->gameObject());
        }
        if (L.empty()) break;

        // The kinds as they were: a ball sent falling is tagged "Ball".
        std::vector<std::string> tags;
        for (const Ref<GameObject>& r : L) tags.push_back(r ? r->tag : std::string());
        destroy(L);

        bool again = false;
        for (size_t i = 0; i < L.size(); ++i) {
            GameObject* o = L[i].Get();
            if (!o) continue;
            if (tags[i] == Tag::Thunder) {
                ball::StartThunderParticle(o->transform().position().y);
                if (ball* t = o->GetComponent<ball>()) t->DestroyGridThunderBall();
                again = true;
                break;
            }
            if (tags[i] == Tag::Fire) {
                o->SendMessage("DestroyGridFireBall");
                again = true;
                break;
            }
        }
        if (!again) break;
    }

    dropingDown = false;
    if (LevelData::mode == ModeGame::Rounded)
        CheckBallsBorderCross();
    else
        builder->MoveLevelDown();
    creatorBall::GetColorsInGame();
    SetColorsForNewBall();
}
