#pragma once
#include <string>

#include "level/Prefs.h"
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"
#include "play/BoostType.h"
#include "progress/RewardedAdsType.h"

// The level-menu controller on a window of "Canvas" (and on buttons that act for it): the
// handlers of the windows' buttons. Which branch a handler takes follows the name of the
// object it sits on, so one set of handlers serves every window of both scenes.
class AnimationManager : public engine::Component {
public:
    static constexpr int kMovesPrice = 12;
    static constexpr int kMovesBought = 5;
    static constexpr int kGoOnMoves = 12;
    // Where the map puts its windows among the canvas's children (its drawing order).
    static constexpr int kMapInfoPosition = 10;
    static constexpr int kMapLiveShopPosition = 16;
    static constexpr int kMapGemsShopPosition = 25;

    static inline engine::Ref<AnimationManager> instance;
    // After the bonus stage, load the game scene again instead of the map.
    static inline bool reload = false;

    // Play the opening swish when the window opens.
    bool PlayOnEnable = true;
    // The second-chance advert has been asked for in this window (once per game scene).
    bool secondChance = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Continue window: five more moves for 12 gems, or the gems window. Play and game-over
    // windows: one life for an attempt, or the lives window. "PlayMain": the map.
    void Play();
    void BuyMoreBall();
    // The go-on advert's grant: twelve more moves.
    void GoOnFailed();
    // Continue window: asks once for the second-chance advert.
    void OnSecondChancePressed();
    // Gems, lives and continue windows: asks for the rewarded video of that window.
    void ShowAds();
    // Continue window: give up and show the game-over window with the score.
    void ShowGameOver();
    void BuyGems();
    void BuyLifeShop();
    // Lives window: one life for the gems written in the button's child "Price".
    void BuyLife(engine::GameObject* button);
    // Gems window: a pack of gems for money, through the payment service of the configuration.
    void BuyGemsPack(engine::GameObject* pack);
    // Level-complete window.
    void Next();
    // Level-complete window: leave for `scene` ("map" when empty).
    void OnCompleteScenePressed(std::string scene);
    // Pause window: back to the map with the staked life; outside the game, quit the app.
    void Quit();
    void Info();
    void ShowSettings(engine::GameObject* menuSettings);
    // Settings switches; `Off` is the switch's off mark (showing: off before the press).
    void SoundOff(engine::GameObject* Off);
    void MusicOff(engine::GameObject* Off);
    void PlayTutorial();
    void ReturnMap();
    void OnReturnMainMenu() { ReturnMap(); }
    void L();
    void OnQuickLevelPress();
    void CloseMenu(bool useSound);
    // The end of the window's opening.
    void OnFinished();
    void PlaySoundButton();
    // Launcher bar: a booster from stock for the ball about to be shot, or the booster shop.
    void FiveBallsBoost() { LauncherBoost(BoostType::FiveBallsBoost); }
    void ColorBallBoost() { LauncherBoost(BoostType::ColorBallBoost); }
    void FireBallBoost() { LauncherBoost(BoostType::BombBallBoost); }
    void ThunderHBoost() { LauncherBoost(BoostType::ThunderHBallBoost); }
    void ThunderVBoost() { LauncherBoost(BoostType::ThunderVBallBoost); }
    static void OpenBoostShop(BoostType type);
    // One booster of `type` bought for `price` gems and used at once; the gems window when
    // they are short.
    static void BuyBoost(BoostType type, int price);
    // Asks the advert service for a rewarded video that grants `reward` when watched.
    static void AskForVideo(RewardedAdsType reward);

    // Leaves the game scene for `scene`, giving the board pools back first. Until the map
    // scene picks levels, "map" plays the game scene again: the next level after a win, else
    // the same.
    static void LoadScene(const std::string& scene, bool afterWin);
    // The level the game opens next after leaving level `level`, won or not.
    static int LevelAfter(int level, bool won);

    template <class B>
    static void Reflect(B& b) {
        b.Field("PlayOnEnable", &AnimationManager::PlayOnEnable)
            .Message("Play", &AnimationManager::Play)
            .Message("BuyMoreBall", &AnimationManager::BuyMoreBall)
            .Message("GoOnFailed", &AnimationManager::GoOnFailed)
            .Message("OnSecondChancePressed", &AnimationManager::OnSecondChancePressed)
            .Message("ShowAds", &AnimationManager::ShowAds)
            .Message("ShowGameOver", &AnimationManager::ShowGameOver)
            .Message("BuyGems", &AnimationManager::BuyGems)
            .Message("BuyLifeShop", &AnimationManager::BuyLifeShop)
            .Message("BuyLife", &AnimationManager::BuyLife)
            .Message("BuyGemsPack", &AnimationManager::BuyGemsPack)
            .Message("Next", &AnimationManager::Next)
            .Message("OnCompleteScenePressed", &AnimationManager::OnCompleteScenePressed)
            .Message("Quit", &AnimationManager::Quit)
            .Message("Info", &AnimationManager::Info)
            .Message("ShowSettings", &AnimationManager::ShowSettings)
            .Message("SoundOff", &AnimationManager::SoundOff)
            .Message("MusicOff", &AnimationManager::MusicOff)
            .Message("PlayTutorial", &AnimationManager::PlayTutorial)
            .Message("ReturnMap", &AnimationManager::ReturnMap)
            .Message("OnReturnMainMenu", &AnimationManager::OnReturnMainMenu)
            .Message("L", &AnimationManager::L)
            .Message("OnQuickLevelPress", &AnimationManager::OnQuickLevelPress)
            .Message("CloseMenu", &AnimationManager::CloseWithSound)
            .Message("CloseMenuQuiet", &AnimationManager::CloseQuiet)
            .Message("OnFinished", &AnimationManager::OnFinished)
            .Message("PlaySoundButton", &AnimationManager::PlaySoundButton)
            .Message("FiveBallsBoost", &AnimationManager::FiveBallsBoost)
            .Message("ColorBallBoost", &AnimationManager::ColorBallBoost)
            .Message("FireBallBoost", &AnimationManager::FireBallBoost)
            .Message("ThunderHBoost", &AnimationManager::ThunderHBoost)
            .Message("ThunderVBoost", &AnimationManager::ThunderVBoost);
    }

private:
    // What a close button does: CloseMenu(true).
    void CloseWithSound() { CloseMenu(true); }
    void CloseQuiet() { CloseMenu(false); }
    bool Is(const char* window) const { return gameObject().name == window; }
    // Shows a window of the canvas: in front, or at `position` among its siblings when that is
    // 0 or more. Warns when the scene has no such window.
    static engine::GameObject* OpenWindow(const char* window, int position = -1);
    // Flips the off mark of a sound switch and stores the volume under `key`.
    static float ToggleVolume(engine::GameObject* Off, const Prefs::FloatKey& key);
    void LauncherBoost(BoostType type);
    engine::Sequence LoadingBar();
};
