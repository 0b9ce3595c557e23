#pragma once
#include <string>

#include "ads/VideoAdsSetting.h"
#include "platform/core/GameObject.h"

// A watch-video control: asks for the advert of its setting and, once it has earned its
// reward, sends onShowVideoSuccessExtend to successObject (a path found then, so that it may
// name the advert placements' object, which outlives scenes; empty: this object). A video that
// was not watched to its end sends nothing and clears the pending reward.
class WatchAdsInspector : public engine::Component {
public:
    VideoAdsSetting videoAdsSetting;
    std::string onShowVideoSuccessExtend;
    std::string successObject;
    bool loggerWatchVideo = false;

    void In_Watch_Video();

    template <class B>
    static void Reflect(B& b) {
        b.Field("videoAdsSetting", &WatchAdsInspector::videoAdsSetting)
            .Field("onShowVideoSuccessExtend", &WatchAdsInspector::onShowVideoSuccessExtend)
            .Field("successObject", &WatchAdsInspector::successObject)
            .Field("loggerWatchVideo", &WatchAdsInspector::loggerWatchVideo)
            .Message("In_Watch_Video", &WatchAdsInspector::In_Watch_Video);
    }
};
