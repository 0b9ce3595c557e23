#pragma once
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/PlayerPrefsMapProgressManager.h"

// A button of the simple level list: its number, its stars from the store, and a lock while the
// level before has no star. Pressing it makes its level the one to play and shows the level panel.
class CustomLevel : public engine::Component {
public:
    static inline std::shared_ptr<PlayerPrefsMapProgressManager> mapProgressManager =
        PlayerPrefsMapProgressManager::Shared();

    int level = 0;
    engine::Ref<engine::GameObject> levelPanel;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::Text> text;

    template <class B>
    static void Reflect(B& b) {
        b.Field("level", &CustomLevel::level)
            .Field("levelPanel", &CustomLevel::levelPanel)
            .Field("stars", &CustomLevel::stars)
            .Field("lockIcon", &CustomLevel::lockIcon)
            .Field("text", &CustomLevel::text)
            .Message("OnClick", &CustomLevel::OnClick);
    }

    void Start() override;

    void Setup(int number);
    static bool IsLevelLocked(int number);
    void UpdateState();
    void Lock();
    void Unlock();
    void OnClick();
};
