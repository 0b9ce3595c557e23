#pragma once
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

// The banner of a scene: at its start the advertising service is set up and the banner hidden,
// then shown when showBannerStartGame is set.
class BannerAdsVisible : public engine::Component {
public:
    // 0: top, 1: bottom.
    int bannerPosition = 1;
    // 0: standard, 1: smart, 2: adaptive.
    int bannerType = 0;
    bool showBannerStartGame = false;

    void Start() override;
    // Shows the banner when none is on screen (visible), hides it when one is (not visible).
    void VisibleBanner(bool visible);

    template <class B>
    static void Reflect(B& b) {
        b.Field("bannerPosition", &BannerAdsVisible::bannerPosition)
            .Field("bannerType", &BannerAdsVisible::bannerType)
            .Field("showBannerStartGame", &BannerAdsVisible::showBannerStartGame)
            .Message("VisibleBanner", &BannerAdsVisible::VisibleBannerArg);
    }

private:
    void VisibleBannerArg(int visible) { VisibleBanner(visible != 0); }
    engine::Sequence StartBanner();
};
