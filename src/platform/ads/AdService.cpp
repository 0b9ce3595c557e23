/*
 * Holds the one advertising service in use and supplies a fallback that shows nothing. Install
 * swaps the owner in a shared slot and Current reads that slot on every call, so a reference from
 * Current lasts only as long as that service stays alive.
 */
#include "platform/ads/AdService.h"

namespace engine {
namespace {

// No network: nothing is ever ready, and a request ends at once without an advert.
class NoAdService final : public AdService {
public:
    void Initialize(const std::string&) override {}
    bool IsInterstitialReady() const override { return false; }
    bool IsRewardedVideoReady() const override { return false; }
    void ShowInterstitial(std::function<void()> closed) override {
        if (closed) closed();
    }
    void ShowRewardedVideo(std::function<void(bool)> ended) override {
        if (ended) ended(false);
    }
    void ShowBanner(BannerPosition, BannerKind) override {}
    void HideBanner() override {}
    bool IsBannerShowing() const override { return false; }
};

// Being a function-local static, the slot is built on first use, whatever the start-up order.
std::unique_ptr<AdService>& Installed() {
    static std::unique_ptr<AdService> service;
    return service;
}

}  // namespace

AdService& AdService::Current() {
    static NoAdService none;
    AdService* s = Installed().get();
    return s ? *s : none;
}

std::unique_ptr<AdService> AdService::Install(std::unique_ptr<AdService> service) {
    std::unique_ptr<AdService> old = std::move(Installed());
    Installed() = std::move(service);
    return old;
}

}  // namespace engine
