// The creatures' side of the game controller: the freed character and the bugs.
#include "creatures/Bug.h"
#include "creatures/CharacterFall.h"
#include "level/ObjectNames.h"
#include "platform/core/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "play/mainscript.h"
#include "ui/SoundBase.h"

using engine::GameObject;
using engine::Vec3;

void mainscript::CreateCharacterFall(Vec3 position) {
    if (pointCharacterFalls.empty() || !characterFallPrefab) {
        engine::Log::Warning("a freed character has no landing point");
        return;
    }
    engine::Random::CreaturesScope creatures;
    GameObject* made = engine::Instantiate(characterFallPrefab, position, engine::Quat::Identity());
    const PointCharacterFall& at = pointCharacterFalls[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(pointCharacterFalls.size())))];
    made->transform().SetLocalScale({at.scale.x, at.scale.y, 1});
    CharacterFall* c = made->GetComponent<CharacterFall>();
    if (!c) return;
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
    bugSounds += 1;
    StartCoroutine(BugSoundFade());
    // A shower of hits plays four sounds at most.
    if (bugSounds <= 4) SoundBase::Play(1);
}

engine::Sequence mainscript::BugSoundFade() {
    co_await engine::WaitForSeconds(0.3f);
    bugSounds -= 1;
}
