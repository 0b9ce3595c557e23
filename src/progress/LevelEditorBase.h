#pragma once
#include <string>
#include <vector>

#include "level/GameState.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"

// A placement rule: on entering `gameEvent`, in every `everyLevel`-th game scene of the run,
// show an advert of `adType` (0: interstitial of the first network, 1: of the second, 2: video).
struct AdEvents {
    GameState gameEvent = GameState::Playing;
    int adType = 0;
    int everyLevel = 0;
};

// In data: {"gameEvent": 10, "adType": 0, "everyLevel": 3}.
template <>
struct engine::FieldTraits<AdEvents> {
    static void Load(AdEvents& v, const Json& j, LoadContext& ctx) {
        if (!j.is_object())
            ctx.Fail("expected {\"gameEvent\": ..., \"adType\": ..., \"everyLevel\": ...}, got " + j.dump());
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "gameEvent")
                FieldTraits<GameState>::Load(v.gameEvent, it.value(), ctx);
            else if (it.key() == "adType")
                FieldTraits<int>::Load(v.adType, it.value(), ctx);
            else if (it.key() == "everyLevel")
                FieldTraits<int>::Load(v.everyLevel, it.value(), ctx);
            else
                ctx.Fail("unknown placement rule field \"" + it.key() + "\"");
        }
    }
    static void Copy(AdEvents& d, const AdEvents& s, const CloneContext&) { d = s; }
};

// The game's configuration object, made from the resource template "LevelEditorBase": the
// settings of a build that the scenes share: the store page the rate request opens, the payment
// service the gems window sells through ("" when the build has none, as on the desktop), and
// the advert settings: the ad units handed to the advertising service, the gems a gems video
// grants and the placement rules.
class LevelEditorBase : public engine::Component {
public:
    static inline engine::Ref<LevelEditorBase> THIS;
    static constexpr const char* kTemplate = "LevelEditorBase";
    static constexpr const char* kStorePagePrefix = "market://details?id=";

    // The application's store identifier.
    std::string storeIdentifier;
    std::string paymentService;
    std::string adUnitAndroid;
    std::string adUnitIOS;
    int rewardedGems = 0;
    std::vector<AdEvents> adsEvents;

    void Awake() override { THIS = this; }

    // The configuration of this scene, made from its template when the scene has none yet.
    static LevelEditorBase* Get();
    std::string StorePage() const { return kStorePagePrefix + storeIdentifier; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("storeIdentifier", &LevelEditorBase::storeIdentifier)
            .Field("paymentService", &LevelEditorBase::paymentService)
            .Field("adUnitAndroid", &LevelEditorBase::adUnitAndroid)
            .Field("adUnitIOS", &LevelEditorBase::adUnitIOS)
            .Field("rewardedGems", &LevelEditorBase::rewardedGems)
            .Field("adsEvents", &LevelEditorBase::adsEvents);
    }
};
