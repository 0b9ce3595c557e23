/*
 * Changes scene by one of two routes: LoadLevel starts the Loading coroutine on an active loader,
 * or loads directly when there is none. Both routes call GivePoolsBack before the load is
 * requested, so that pooled balls and slots have left the board by the time the old scene goes.
 */
#include "progress/LoadLevelManager.h"

#include "level/BallMeshRegister.h"
#include "level/MeshRegister.h"
#include "level/ObjectNames.h"
#include "level/creatorBall.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Sequence.h"

HEXPOP_COMPONENT(LoadLevelManager);

void LoadLevelManager::Awake() {
    if (B) {
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
    }
    instance = this;
}

void LoadLevelManager::GivePoolsBack() {
    // While the game scene runs the slots hang under its board and would die with it.
    if (BallMeshRegister* balls = BallMeshRegister::instance.Get()) balls->Reset();
    if (MeshRegister* slots = MeshRegister::instance.Get()) slots->Reset();
}

void LoadLevelManager::LoadLevel(const std::string& levelName, std::shared_ptr<engine::SceneLoadArgs> args) {
    // Only a game scene requested without arguments takes over the board's file request; arguments
    // passed by the caller win.
    if (!args && levelName == SceneName::Game) {
        creatorBall* cb = creatorBall::Instance.Get();
        if (cb && cb->request.IsFile()) args = cb->request.Args();
    }
    // An inactive loader is treated like a missing one: the scene then loads without panel or
    // progress bar.
    if (LoadLevelManager* loader = instance.Get(); loader && loader->gameObject().activeInHierarchy()) {
        loader->StartCoroutine(loader->Loading(levelName, std::move(args)));
        return;
    }
    GivePoolsBack();
    engine::SceneManager::LoadScene(levelName, std::move(args));
}

void LoadLevelManager::AnimateText(const std::string& text) {
    if (engine::Text* t = T.Get()) t->text = text;
}

// Both parameters are taken by value because the coroutine outlives the call to LoadLevel, whose
// levelName is only a reference.
engine::Sequence LoadLevelManager::Loading(std::string name, std::shared_ptr<engine::SceneLoadArgs> args) {
    GivePoolsBack();
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
    if (engine::Image* b = bar.Get()) b->fillAmount = 0;
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(name, std::move(args));
    while (!op->isDone) {
        if (engine::Image* b = bar.Get()) b->fillAmount = op->progress;
        co_await engine::WaitFrame{};
    }
    // Reached only when the load failed and this scene is still here.
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}
