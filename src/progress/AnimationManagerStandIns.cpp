#include "platform/core/Log.h"
#include "progress/AnimationManager.h"

// Stand-in: the advert service plays the video and grants the reward when it ends; without it
// the reward stays pending and nothing is granted.
void AnimationManager::AskForVideo(RewardedAdsType reward) {
    pendingReward = reward;
    engine::Log::Debug("rewarded video {}: no advert service in this build", static_cast<int>(reward));
}
