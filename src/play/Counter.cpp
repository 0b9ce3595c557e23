/*
 * Writes a number into the object's text on each update, choosing it by the object's name; other
 * names leave the text alone. Awake finds the label that Update writes to. For moves, Update also
 * fills the second text and plays the low-moves warning.
 */
#include "play/Counter.h"

#include <fmt/format.h>

#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "platform/anim/Animation.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "play/GamePlay.h"
#include "progress/InitScript.h"
#include "ui/SoundBase.h"

HEXPOP_COMPONENT(Counter);

void Counter::Awake() {
    label_ = GetComponent<engine::Text>();
}

void Counter::Update() {
    const std::string& name = gameObject().name;
    if (name == ObjectName::Lifes || name == ObjectName::Gems) {
        int n = name == ObjectName::Lifes ? InitScript::Lifes() : InitScript::Gems();
        if (engine::Text* l = label_.Get()) l->text = std::to_string(n);
        return;
    }
    if (name != ObjectName::Moves) return;
    // The shortest form: 25 shows as "25".
    std::string moves = fmt::format("{}", LevelData::LimitAmountDisplay());
    if (engine::Text* l = label_.Get()) l->text = moves;
    if (engine::Text* t = T.Get()) t->text = moves;
    // The low-moves warning repeats each time its animation ends while the condition holds.
    auto* warning = GetComponent<engine::Animation>();
    // Holds at 3 or fewer, 0 included. Testing isPlaying keeps the clip and its sound from
    // starting again on each update, and the test for empty clips has to come before front(),
    // which needs an element.
    if (LevelData::LimitAmount() <= 3 && GamePlay::Status() == GameState::Playing && warning &&
        !warning->isPlaying() && !warning->clips.empty()) {
        warning->Play(warning->clips.front().name);
        SoundBase::Play(12);
    }
}
