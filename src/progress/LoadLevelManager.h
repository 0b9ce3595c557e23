#pragma once
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The scene loader, one per scene: gives the board pools back, shows the loading panel with its
// progress bar and loads the next scene in the background.
class LoadLevelManager : public engine::Component {
public:
    static inline engine::Ref<LoadLevelManager> instance;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> T;
    // The panel's progress bar, filled with the load's progress.
    engine::Ref<engine::Image> bar;
    // Development: forget the whole store when the loader starts.
    bool B = false;

    template <class B_>
    static void Reflect(B_& b) {
        b.Field("panel", &LoadLevelManager::panel)
            .Field("T", &LoadLevelManager::T)
            .Field("bar", &LoadLevelManager::bar)
            .Field("B", &LoadLevelManager::B);
    }

    void Awake() override;

    // Changes scene through the current scene's loader (or at once when the scene has none). A
    // game scene started from a level file plays that file again.
    static void LoadLevel(const std::string& levelName,
                          std::shared_ptr<engine::SceneLoadArgs> args = nullptr);
    void AnimateText(const std::string& text);
    // Gives the ball pool and the slot pool back, as every way out of the game scene must.
    static void GivePoolsBack();

private:
    engine::Sequence Loading(std::string name, std::shared_ptr<engine::SceneLoadArgs> args);
};
