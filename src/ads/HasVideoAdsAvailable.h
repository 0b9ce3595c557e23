#pragma once
#include "platform/ads/AdService.h"

// Whether the advertising service has an advert ready: an interstitial, or (with
// InterstitialVideoAds off) a rewarded video.
struct HasVideoAdsAvailable {
    bool InterstitialVideoAds = true;

    bool GetVariable() const {
        engine::AdService& s = engine::AdService::Current();
        return InterstitialVideoAds ? s.IsInterstitialReady() : s.IsRewardedVideoReady();
    }
};
