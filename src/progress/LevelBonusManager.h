#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The end-of-level bonus. In the game scene: on the first win of every seventh level the
// level-complete window gives way to the bonus window, which grants one random booster on
// closing or two after a watched video. In the map scene: the marks of bonus stages, hidden
// once their bonus is received.
class LevelBonusManager : public engine::Component {
public:
    static constexpr int kEvery = 7;
    static inline engine::Ref<LevelBonusManager> instance;
    // The level picked on the map (or started directly).
    static inline int currentLevel = 0;
    // Whether a rewarded video can be shown now; the advert service answers it. Without one
    // no video is ready and the window offers only the single reward.
    static inline std::function<bool()> RewardedVideoReady;

    bool hideUIWorldMap = false;
    engine::Ref<engine::Image> window;
    engine::Ref<engine::GameObject> bonusScene;
    engine::Ref<engine::GameObject> buttonCollectX2;
    // One picture and one description per reward; reward i grows the stock of booster kind i + 1.
    std::vector<std::string> Sprites;
    std::vector<std::string> inforBooster;
    engine::Ref<engine::Text> txt_inforBooster;
    std::vector<engine::Ref<engine::GameObject>> levels;
    int reward = 0;

    void Awake() override;
    void Start() override;

    static bool CheckStageSpecial();
    static bool CheckBonusReceived(int level);
    static void SaveBonusReceived(int level);
    // The level just won is a bonus stage whose bonus has not been received.
    bool BonusDue() const;
    // From the level-complete window: the bonus window in its place.
    void EnterBonus();
    void VisibleBonusScene(bool visible);
    void GetReward(int number);
    void OnCloseScenePressed();
    void OnGetRewardPressed();
    // The watched video's grant: two of the reward, then on to the next scene.
    void OnVideoWatched();
    // Map: shows the mark of every bonus stage whose bonus is still to come.
    void ShowMarks();

    template <class B>
    static void Reflect(B& b) {
        b.Field("hideUIWorldMap", &LevelBonusManager::hideUIWorldMap)
            .Field("window", &LevelBonusManager::window)
            .Field("bonusScene", &LevelBonusManager::bonusScene)
            .Field("buttonCollectX2", &LevelBonusManager::buttonCollectX2)
            .Field("Sprites", &LevelBonusManager::Sprites)
            .Field("inforBooster", &LevelBonusManager::inforBooster)
            .Field("txt_inforBooster", &LevelBonusManager::txt_inforBooster)
            .Field("markSprite", &LevelBonusManager::markSprite)
            .Message("OnCloseScenePressed", &LevelBonusManager::OnCloseScenePressed)
            .Message("OnGetRewardPressed", &LevelBonusManager::OnGetRewardPressed);
    }

    // The picture a bonus stage's mark shows on the map.
    std::string markSprite = "bonus_mark";

private:
    void LoadNext();
};
