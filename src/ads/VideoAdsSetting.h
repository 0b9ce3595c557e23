#pragma once
#include <functional>

#include "platform/core/FieldTraits.h"

// What a watch-video control asks for. The "Normal" kinds show nothing and go on at once.
enum class VideoAdsType : int {
    Interstitial_Normal = 0,
    Interstitial_Get_Bonus = 1,
    Reward_Video_Normal = 2,
    Reward_Video_Get_Bonus_Resource = 3
};

struct VideoAdsSetting {
    VideoAdsType videoAdsType = VideoAdsType::Reward_Video_Get_Bonus_Resource;

    // Shows the advert of the kind and calls `callBack` when it has ended, with whether it
    // earned its reward: a rewarded video only when it was watched to the end.
    void WatchVideo(std::function<void(bool earned)> callBack) const;
};

// In data: {"videoAdsType": 3}.
template <>
struct engine::FieldTraits<VideoAdsSetting> {
    static void Load(VideoAdsSetting& v, const Json& j, LoadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected {\"videoAdsType\": ...}, got " + j.dump());
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "videoAdsType")
                FieldTraits<VideoAdsType>::Load(v.videoAdsType, it.value(), ctx);
            else
                ctx.Fail("unknown video setting field \"" + it.key() + "\"");
        }
    }
    static void Copy(VideoAdsSetting& d, const VideoAdsSetting& s, const CloneContext&) { d = s; }
};
