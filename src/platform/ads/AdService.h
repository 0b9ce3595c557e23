#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The advertising service the game asks for a banner, interstitials and rewarded videos. Its
// networks, consent handling and identifiers are its own; the game hands it the ad-unit
// identifiers of its settings and hears back through the callbacks, which always run on the
// main thread during a frame.
class AdService {
public:
    enum class BannerPosition : int { Top = 0, Bottom = 1 };
    enum class BannerKind : int { Standard = 0, Smart = 1, Adaptive = 2 };

    virtual ~AdService() = default;

    // The ad unit of this platform; called again with the same unit is harmless.
    virtual void Initialize(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    // `closed` runs once, when the interstitial has gone (closed by the player or failed).
    virtual void ShowInterstitial(std::function<void()> closed) = 0;
    // `ended` runs once, with true only when the video was watched to its end.
    virtual void ShowRewardedVideo(std::function<void(bool completed)> ended) = 0;
    virtual void ShowBanner(BannerPosition position, BannerKind kind) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShowing() const = 0;
    // An interstitial or a video is on screen.
    virtual bool IsShowing() const { return false; }

    // The installed service; until one is installed, a service with no network that has
    // nothing to show (tools and tests that do not ask for adverts see none).
    static AdService& Current();
    // Installs `service` (null: back to the one with no network) and returns the old one.
    static std::unique_ptr<AdService> Install(std::unique_ptr<AdService> service);
};

}  // namespace engine
