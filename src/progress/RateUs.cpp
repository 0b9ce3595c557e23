/*
 * Start decides whether to open the request, which is this object's first child, and
 * OnRateUsPressed handles the answer. The static countRateUs outlives scene changes but not the
 * app, while the stored Prefs::RateUs ends the asking for good.
 */
#include "progress/RateUs.h"

#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Application.h"
#include "platform/store/PlayerPrefs.h"
#include "progress/AutoOpenWindowPlay.h"
#include "progress/LevelEditorBase.h"

HEXPOP_COMPONENT(RateUs);

engine::GameObject* RateUs::Panel() const {
    engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    return first ? &first->gameObject() : nullptr;
}

void RateUs::Start() {
    if (engine::SceneManager::GetActiveSceneName() != SceneName::Map) return;
    // With showRateUs at 5, counts 0 to 4 return here and 5 passes; a stored answer returns at any
    // count.
    if (countRateUs <= showRateUs - 1 || Prefs::RateUs.Get() != 0) return;
    countRateUs = 0;
    if (engine::GameObject* panel = Panel()) panel->SetActive(true);
    // The play window waits behind the request instead of opening over it.
    if (AutoOpenWindowPlay* a = AutoOpenWindowPlay::instance.Get()) a->PreventAutoOpen();
}

void RateUs::OnRateUsPressed(int rate) {
    if (rate != 0) {
        // Saved before the store page opens, so the answer holds even if the player does not come
        // back or no configuration is found.
        Prefs::RateUs.Set(1);
        engine::PlayerPrefs::Save();
        if (LevelEditorBase* config = LevelEditorBase::Get())
            engine::Application::OpenURL(config->StorePage());
    }
    if (AutoOpenWindowPlay* a = AutoOpenWindowPlay::instance.Get()) a->ManualOpenWindowPlay();
    if (engine::GameObject* panel = Panel()) panel->SetActive(false);
}
