/*
 * Turns an advert kind into one service call and passes the outcome to the callback, which may be
 * empty.
 */
#include "ads/VideoAdsSetting.h"

#include "platform/ads/AdService.h"

void VideoAdsSetting::WatchVideo(std::function<void(bool)> callBack) const {
    engine::AdService& s = engine::AdService::Current();
    switch (videoAdsType) {
        case VideoAdsType::Interstitial_Get_Bonus:
            // The service's callback brings no result here, so an interstitial that has ended
            // counts as earned.
            s.ShowInterstitial([callBack] {
                if (callBack) callBack(true);
            });
            return;
        case VideoAdsType::Reward_Video_Get_Bonus_Resource:
            // No readiness test: the service answers at once when it has nothing.
            s.ShowRewardedVideo([callBack](bool completed) {
                if (callBack) callBack(completed);
            });
            return;
        case VideoAdsType::Interstitial_Normal:
        case VideoAdsType::Reward_Video_Normal:
            break;
    }
    // The Normal kinds arrive here and report success within the call.
    if (callBack) callBack(true);
}
