// The creatures' side of the game controller: the freed character, the bugs, the pots and the
// butterflies.
#include "ball/ball.h"
#include "creatures/Bug.h"
#include "creatures/CharacterFall.h"
#include "creatures/creatorButterFly.h"
#include "level/ObjectNames.h"
#include "platform/core/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/mainscript.h"
#include "ui/SoundBase.h"

using engine::GameObject;
using engine::Vec3;

// Needs both a template and at least one landing point. The early return also keeps the random
// index below from being drawn for an empty list.
void mainscript::CreateCharacterFall(Vec3 position) {
    if (pointCharacterFalls.empty() || !characterFallPrefab) {
        engine::Log::Warning("a freed character has no landing point");
        return;
    }
    engine::Random::CreaturesScope creatures;
    GameObject* made = engine::Instantiate(characterFallPrefab, position, engine::Quat::Identity());
    // The upper bound is exclusive: with three landing points the index is 0, 1 or 2.
    const PointCharacterFall& at = pointCharacterFalls[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(pointCharacterFalls.size())))];
    made->transform().SetLocalScale({at.scale.x, at.scale.y, 1});
    CharacterFall* c = made->GetComponent<CharacterFall>();
    if (!c) return;
    // An entry whose point object is gone sets no target, but the character still gets its scale
    // and layer.
    if (GameObject* p = at.point.Get()) {
        Vec3 pos = p->transform().position();
        c->SetTarget({pos.x, pos.y});
    }
    c->layer = at.layer;
}

void mainscript::DestroyBugs() {
    GameObject* places = GameObject::Find(ObjectName::BugPlaces);
    if (!places) return;
    engine::Random::CreaturesScope creatures;
    // The places are read again on each pass, so a bug that gave up its place in the first is not
    // drawn twice. With one bug placed, the second pass finds none and returns.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Bug*> placed;
        for (int i = 0; i < places->transform().childCount(); ++i) {
            engine::Transform* place = places->transform().GetChild(i);
            if (place->childCount() == 0) continue;
            if (Bug* b = place->GetChild(0)->gameObject().GetComponent<Bug>()) placed.push_back(b);
        }
        if (placed.empty()) return;
        placed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(placed.size())))]->MoveOut();
    }
}

void mainscript::BugHitSound() {
    // Silent hits count too, and each gives its count back 0.3 s later. Of six hits at once, the
    // first four sound and the count stays at six until the fades run.
    bugSounds += 1;
    StartCoroutine(BugSoundFade());
    // A shower of hits plays four sounds at most.
    if (bugSounds <= 4) SoundBase::Play(1);
}

engine::Sequence mainscript::BugSoundFade() {
    co_await engine::WaitForSeconds(0.3f);
    bugSounds -= 1;
}

// True means the ball was taken and its splash started; on false it is left untouched.
bool mainscript::PotCaught(GameObject& caught) {
    ball* b = caught.GetComponent<ball>();
    // Only while playing: the balls a win drops or tosses pass the pots by (the end bonus
    // counts them).
    const GameState s = State();
    if (!b || !b->falling || (s != GameState::Playing && s != GameState::WaitForTarget2)) return false;
    // Body and collider are switched off before the splash, so physics neither carries the ball on
    // nor reports further contacts for its circle.
    if (auto* body = caught.GetComponent<engine::Rigidbody2D>()) body->SetKinematic(true);
    if (auto* c = caught.GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
    b->SplashDestroy();
    return true;
}

void mainscript::PotSound() {
    potSounds += 1;
    StartCoroutine(PotSoundFade());
    // Balls pouring into the pots splash three times at most.
    if (potSounds <= 3) SoundBase::Play(3);
}

engine::Sequence mainscript::PotSoundFade() {
    co_await engine::WaitForSeconds(0.2f);
    potSounds -= 1;
}

bool mainscript::BallInFlight(const GameObject& o) const {
    const ball* b = o.GetComponent<ball>();
    return b && b->setTarget;
}

engine::Sequence mainscript::startButterfly() {
    for (;;) {
        int wait = 0;
        {
            // The scope covers the draw alone and ends before the coroutine suspends. The wait is
            // 5 to 9 whole seconds.
            engine::Random::CreaturesScope creatures;
            wait = engine::Random::Range(5, 10);
        }
        co_await engine::WaitForSeconds(static_cast<float>(wait));
        // Flipped before use: the field starts at 1, so the first butterfly gets -1.
        revertButterFly = -revertButterFly;
        GameObject* creator = GameObject::Find(ObjectName::LevelBuilder);
        if (auto* c = creator ? creator->GetComponent<creatorButterFly>() : nullptr)
            c->createButterFly(revertButterFly);
    }
}
