#pragma once
#include <string>

#include "platform/core/GameObject.h"

// The level-menu controller on a window of "Canvas" (and on buttons that act for it): the
// handlers of the windows' buttons. Which branch a handler takes follows the name of the
// window it sits on. So far the windows that end a level: "MenuComplete", "MenuPreGameOver"
// and "MenuGameOver".
class AnimationManager : public engine::Component {
public:
    static constexpr int kMovesPrice = 12;
    static constexpr int kMovesBought = 5;

    static inline engine::Ref<AnimationManager> instance;

    // Play the opening swish when the window opens.
    bool PlayOnEnable = true;
    // The second-chance advert has been asked for in this window (once per game scene).
    bool secondChance = false;

    void Awake() override;
    void OnEnable() override;

    // Continue window: five more moves for 12 gems, or the gems window. Game-over window: one
    // life for another attempt, or the lives window.
    void Play();
    void BuyMoreBall();
    // The go-on advert's grant: twelve more moves.
    void GoOnFailed();
    // Continue window: asks once for the second-chance advert.
    void OnSecondChancePressed();
    // Continue window: give up and show the game-over window with the score.
    void ShowGameOver();
    void BuyGems();
    void BuyLifeShop();
    // Level-complete window.
    void Next();
    // Level-complete window: leave for `scene` ("map" when empty).
    void OnCompleteScenePressed(std::string scene);
    void CloseMenu(bool useSound);
    // The end of the window's opening: the level-complete window shows the final score.
    void OnFinished();
    void PlaySoundButton();

    // Leaves the game scene for `scene`, giving the board pools back first. Until there is a
    // map scene, "map" plays the game scene again: the next level after a win, else the same.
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
            .Message("ShowGameOver", &AnimationManager::ShowGameOver)
            .Message("BuyGems", &AnimationManager::BuyGems)
            .Message("BuyLifeShop", &AnimationManager::BuyLifeShop)
            .Message("Next", &AnimationManager::Next)
            .Message("OnCompleteScenePressed", &AnimationManager::OnCompleteScenePressed)
            .Message("CloseMenu", &AnimationManager::CloseWithSound)
            .Message("OnFinished", &AnimationManager::OnFinished)
            .Message("PlaySoundButton", &AnimationManager::PlaySoundButton);
    }

private:
    // What a close button does: CloseMenu(true).
    void CloseWithSound() { CloseMenu(true); }
    bool Is(const char* window) const { return gameObject().name == window; }
    // Opens a window of the canvas in front of the others; warns when the scene has none.
    static engine::GameObject* OpenInFront(const char* window);
};
