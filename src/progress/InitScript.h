#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/levelmap/LevelReachedEventArgs.h"
#include "play/BoostType.h"

namespace InitScriptName {

// What a level asks for, in the order of the level modes: a mode value is a Target value.
enum class Target : int { Top = 0, Cherry = 1, Animal = 2, Key = 3 };

// The player state: lives, gems, booster stock and the level picked on the map, all kept in the
// preferences store, with the first launch's grant and the saves when the app is left. One per
// scene; the newest is Instance. The statics outlive scenes, the instance fields do not.
class InitScript : public engine::Component {
public:
    static inline engine::Ref<InitScript> Instance;
    static inline int CapOfLife = 5;
    // Seconds until the next life and when the app or the last scene was left; read from the
    // store by every new player state, counted down by the lives timer.
    static inline float RestLifeTimer = 0;
    static inline std::string DateOfExit;
    static inline bool FirstTime = false;
    // The level last picked on the map.
    static inline int openLevel = 0;
    // The countdown text of the lives timer, "mm:ss".
    static inline std::string timeForReps;

    // What the first launch grants.
    static constexpr int kFirstGems = 50;

    // Booster stock as last read (ReloadBoosts) and the booster in use.
    int FiveBallsBoost = 0;
    int ColorBallBoost = 0;
    int FireBallBoost = 0;
    int ThunderHBoost = 0;
    int ThunderVBoost = 0;
    bool BoostActivated = false;
    BoostType ActiveBoost = BoostType::None;
    // The target of the level picked on the map; `targets` is indexed by level number.
    Target currentTarget = Target::Top;
    std::vector<Target> targets;
    std::string rewardedVideoZone;

    template <class B>
    static void Reflect(B& b) {
        b.Field("targets", &InitScript::targets)
            .Field("rewardedVideoZone", &InitScript::rewardedVideoZone)
            .Message("RestoreLifes", &InitScript::RestoreLifes)
            .Message("BuyLifes", &InitScript::BuyLifes);
    }

    // Forgets what the process keeps between scenes, as a new start of the game would.
    static void ForgetRun();

    // Not held in memory: every read and write goes to "Lifes" and "Gems".
    static int Lifes();
    static void SetLifes(int v);
    static int Gems();
    static void SetGems(int v);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void AddGems(int count);
    // No check: callers check the price first.
    void SpendGems(int count);
    // Lives back to the cap.
    void RestoreLifes();
    // One life more, above the cap if need be.
    void BuyLifes();
    // Capped at CapOfLife.
    void AddLife(int count);
    int GetLife() const { return Lifes(); }
    // Only while there are lives left.
    void SpendLife(int count);
    void ReloadBoosts();
    // Uses one booster of `type` from stock: five more moves, or the launch ball turned into
    // that booster ball. A second booster ball picked before the shot gives the first one back.
    // No check of the stock: callers check it.
    void SpendBoost(BoostType type);
    // Pays `price` gems and sets the stock of `type` to `count`. No check: callers check the gems.
    void BuyBoost(BoostType type, int count, int price);
    // The stock of a kind as last read; 0 for None.
    int Stock(BoostType type) const;

    // The level map's level-selected notification: level args.Number was picked.
    void OnLevelClicked(const engine::LevelReachedEventArgs& args);

private:
    uint64_t levelSelected_ = 0;
    uint64_t ballLaunched_ = 0;
    // The ball waiting in the launcher carries the booster ActiveBoost; only then does a second
    // booster ball give one back (a shot ball's booster has been used up).
    bool boostOnBall_ = false;
};

}  // namespace InitScriptName

using InitScriptName::InitScript;
