#include "play/Counter.h"

#include <fmt/format.h>

#include "level/LevelData.h"
#include "platform/anim/Animation.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "play/GamePlay.h"

HEXPOP_COMPONENT(Counter);

void Counter::Awake() {
    label_ = GetComponent<engine::Text>();
}

void Counter::Update() {
    // "Lifes" and "Gems" come with the player progress store.
    if (gameObject().name != kMoves) return;
    // The shortest form: 25 shows as "25".
    std::string moves = fmt::format("{}", LevelData::LimitAmountDisplay());
    if (engine::Text* l = label_.Get()) l->text = moves;
    if (engine::Text* t = T.Get()) t->text = moves;
    // The low-moves warning repeats each time its animation ends; its sound comes with the
    // sound player.
    auto* warning = GetComponent<engine::Animation>();
    if (LevelData::LimitAmount() <= 3 && GamePlay::Status() == GameState::Playing && warning &&
        !warning->isPlaying() && !warning->clips.empty())
        warning->Play(warning->clips.front().name);
}
