/*
 * Shows the stars earned in a finished level one by one. Enabling the window hides all three,
 * turns the final score into a count through the level's thresholds, and starts a sequence that
 * reveals that many with their sounds.
 */
#include "play/LevelCleared.h"

#include "level/LevelData.h"
#include "platform/anim/Animation.h"
#include "platform/core/TypeRegistry.h"
#include "play/mainscript.h"
#include "ui/SoundBase.h"

HEXPOP_COMPONENT(LevelCleared);

namespace {
constexpr int kStarSound = 10;
}

// The thresholds are inclusive: with 100, 200 and 300, a score of 199 gives 1, 200 gives 2 and 300
// gives 3.
int LevelCleared::StarsShown(int s) {
    if (s < LevelData::star1) return 0;
    if (s < LevelData::star2) return 1;
    return s >= LevelData::star3 ? 3 : 2;
}

void LevelCleared::PlayStar(const engine::Ref<engine::GameObject>& star) {
    engine::GameObject* o = star.Get();
    if (!o) return;
    o->SetActive(true);
    if (auto* a = o->GetComponent<engine::Animation>(); a && !a->clips.empty())
        a->Play(a->clips.front().name);
}

void LevelCleared::OnEnable() {
    // Stars left visible by an earlier showing must go before the sequence begins.
    for (auto* s : {&star1, &star2, &star3}) {
        if (engine::GameObject* o = s->Get()) o->SetActive(false);
    }
    StartCoroutine(ShowStars(StarsShown(mainscript::score)));
}

engine::Sequence LevelCleared::ShowStars(int shown) {
    if (shown < 1) co_return;
    PlayStar(star1);
    SoundBase::Play(kStarSound);
    if (shown < 2) co_return;
    co_await engine::WaitForSeconds(0.7f);
    PlayStar(star2);
    // Star 2 appears at 0.7 s and its sound follows at 1.1 s.
    co_await engine::WaitForSeconds(0.4f);
    SoundBase::Play(kStarSound);
    if (shown < 3) co_return;
    // Star 3 at 1.2 s after the window opened, its sound 0.4 s later.
    co_await engine::WaitForSeconds(0.1f);
    PlayStar(star3);
    co_await engine::WaitForSeconds(0.4f);
    SoundBase::Play(kStarSound);
}
