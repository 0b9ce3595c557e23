/*
 * Start launches a coroutine that sets up the service, waits 0.04 seconds and then decides whether
 * the scene's banner appears.
 */
#include "ads/BannerAdsVisible.h"

#include "platform/ads/AdService.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "progress/LevelEditorBase.h"

HEXPOP_COMPONENT(BannerAdsVisible);

void BannerAdsVisible::Start() {
    StartCoroutine(StartBanner());
}

engine::Sequence BannerAdsVisible::StartBanner() {
    LevelEditorBase* config = LevelEditorBase::Get();
    engine::AdService::Current().Initialize(config ? config->adUnitAndroid : "");
    co_await engine::WaitForSeconds(0.04f);
    // VisibleBanner(true) does nothing while a banner is showing, so an earlier one is hidden
    // first to let this scene's position and kind apply.
    engine::AdService::Current().HideBanner();
    if (showBannerStartGame) VisibleBanner(true);
}

void BannerAdsVisible::VisibleBanner(bool visible) {
    engine::AdService& s = engine::AdService::Current();
    if (visible && !s.IsBannerShowing()) {
        engine::Log::Debug("Visible Banner");
        // Out-of-range settings fall back: position 7 becomes 1, type 5 becomes 0.
        s.ShowBanner(
            static_cast<engine::AdService::BannerPosition>(bannerPosition == 0 ? 0 : 1),
            static_cast<engine::AdService::BannerKind>(bannerType < 0 || bannerType > 2 ? 0 : bannerType));
    } else if (!visible && s.IsBannerShowing()) {
        engine::Log::Debug("Hide Banner");
        s.HideBanner();
    }
}
