/*
 * Links a control to its advert: the result comes back through a callback, which either clears the
 * reward shared in AdsEvents or sends a message by name.
 */
#include "ads/WatchAdsButton.h"

#include "ads/AdsEvents.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(WatchAdsInspector);

void WatchAdsInspector::In_Watch_Video() {
    if (loggerWatchVideo) engine::Log::Debug("Watch Video Ads : {}", gameObject().name);
    engine::Ref<WatchAdsInspector> self = this;
    videoAdsSetting.WatchVideo([self](bool earned) {
        if (!earned) {
            AdsEvents::currentReward = RewardedAdsType::None;
            return;
        }
        // The control may have gone with its scene while the advert showed.
        WatchAdsInspector* w = self.Get();
        // Stopping here leaves currentReward as it was, unlike the branch for an unearned advert.
        if (!w || w->onShowVideoSuccessExtend.empty()) return;
        engine::GameObject* target =
            w->successObject.empty() ? &w->gameObject() : engine::GameObject::Find(w->successObject);
        if (target) target->SendMessage(w->onShowVideoSuccessExtend);
    });
}
