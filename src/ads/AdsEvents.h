#pragma once
#include "level/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "progress/RewardedAdsType.h"

// The advert placements and the pending reward of a rewarded video. One per run of the game:
// the first one survives scene loads, later ones remove themselves. The placement rules and ad
// units come from the configuration object (LevelEditorBase); the adverts from the installed
// advertising service.
//
// The reward a video is for is set first (currentReward), then the video is asked for
// (ShowRewardedAds); a video watched to its end grants it (CheckRewardedAds), one that is
// skipped or fails grants nothing and clears it.
class AdsEvents : public engine::Component {
public:
    static inline engine::Ref<AdsEvents> THIS;
    // What a watched video grants; None when nothing is pending. Kept for the whole run.
    static inline RewardedAdsType currentReward = RewardedAdsType::None;
    // A lives video's grant.
    static constexpr int kVideoLifes = 1;
    // The end-of-level bonus's grant for a watched video, with the count of boosters; the
    // bonus window listens here (the next scene is loaded after the listeners have run).
    static inline engine::Event<int> onBonusVideoWatched;

    void Awake() override;
    void Start() override;

    // The placement rules for a change to `state` (before the change is made).
    static void CheckAdsEvents(GameState state);
    // 0: interstitial of the first network, 1: of the second, 2: video; anything else nothing.
    static void ShowAdByType(int adType);
    static void ShowAds(bool secondNetwork);
    static void ShowVideo();
    // Asks for a rewarded video for the pending reward. While no video is ready the reward
    // stays pending and nothing is shown.
    static void ShowRewardedAds();
    static bool GetRewardedVideoReady();
    // Grants the pending reward and clears it (a lives video's reward too).
    static void CheckRewardedAds();
    // Sets the pending reward and asks for its video.
    static void RequestReward(RewardedAdsType reward);
    // The name of a reward as written in the state line.
    static const char* RewardName(RewardedAdsType reward);

    template <class B>
    static void Reflect(B& b) {
        b.Message("CheckRewardedAds", &AdsEvents::CheckRewarded).Message("ShowVideo", &AdsEvents::Video);
    }

private:
    void CheckRewarded() { CheckRewardedAds(); }
    void Video() { ShowVideo(); }
};
