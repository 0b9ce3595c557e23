/*
 * Turns on the panel, target picture and title that belong to the level's mode, then sets the
 * state to Playing after a short wait. The mode picks one index, which is used for both the
 * picture and the title list.
 */
#include "play/PreTutorialScript.h"

#include "level/LevelData.h"
#include "platform/core/TypeRegistry.h"
#include "play/GamePlay.h"

HEXPOP_COMPONENT(PreTutorialScript);

namespace {
// An empty reference is skipped, so a panel or list entry may be left unset.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

void PreTutorialScript::OnEnable() {
    // A wheel level frees pandas too: it shares the Animals panel.
    switch (LevelData::mode) {
        case ModeGame::Vertical:
            Show(Vertical, true);
            VisiBleImageTarget(1);
            break;
        case ModeGame::Rounded:
        case ModeGame::Animals:
            Show(Animals, true);
            VisiBleImageTarget(2);
            break;
        case ModeGame::Key:
            Show(Key, true);
            VisiBleImageTarget(0);
            break;
    }
    StartCoroutine(Playing(0.02f));
}

// Hides every entry before showing one, so a single picture and title remain. The lists are
// bounds-checked separately because their lengths may differ; an index outside both leaves
// everything hidden.
void PreTutorialScript::VisiBleImageTarget(int index) {
    for (auto& o : ImageTargets) Show(o, false);
    for (auto& o : TittleTargets) Show(o, false);
    auto i = static_cast<size_t>(index);
    if (index >= 0 && i < ImageTargets.size()) Show(ImageTargets[i], true);
    if (index >= 0 && i < TittleTargets.size()) Show(TittleTargets[i], true);
}

engine::Sequence PreTutorialScript::Playing(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::Playing);
}
