#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {

// The desktop's advertising service: house adverts of the game's own art, shown inside the game
// on a canvas of their own ("HouseAds", made from the template of that path, above every other
// canvas and kept across scene loads). An interstitial is a full-screen card whose close button
// works once its countdown has run out; a rewarded video is a card with a progress bar that ends
// by itself after videoSeconds, watched, unless the player closes it first; the banner is a strip
// at the top or the bottom. The ends are reported as a network reports them: the closed callback,
// or the ended callback with whether the video was watched. Nothing leaves the machine.
class LocalAdService final : public AdService {
public:
    enum class Showing { None, Interstitial, Video };
    struct Settings {
        bool interstitialReady = true;
        bool videoReady = true;
        // The network fails to show: a request ends at once, unwatched.
        bool failToShow = false;
        // A video never ends by itself; only the player or Finish ends it.
        bool neverFinish = false;
        float videoSeconds = 5;
        float interstitialCountdown = 3;
    };
    static constexpr const char* kTemplate = "Ads/HouseAds";
    static constexpr const char* kObjectName = "HouseAds";

    LocalAdService();
    explicit LocalAdService(Settings settings) : settings_(settings) {}

    // The local service when it is the installed one, else null.
    static LocalAdService* Active();

    Settings& settings() { return settings_; }
    const std::string& adUnit() const { return adUnit_; }
    Showing showing() const { return showing_; }
    // Seconds the advert on screen has been showing.
    float elapsed() const { return elapsed_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    BannerKind bannerKind() const { return bannerKind_; }

    void Initialize(const std::string& adUnit) override { adUnit_ = adUnit; }
    bool IsInterstitialReady() const override {
        return settings_.interstitialReady && showing_ == Showing::None;
    }
    // A loaded video stays ready while an interstitial shows, as a network's does: the continue
    // window that opens under a loss's interstitial can still offer it.
    bool IsRewardedVideoReady() const override { return settings_.videoReady && showing_ != Showing::Video; }
    void ShowInterstitial(std::function<void()> closed) override;
    void ShowRewardedVideo(std::function<void(bool)> ended) override;
    void ShowBanner(BannerPosition position, BannerKind kind) override;
    void HideBanner() override;
    bool IsBannerShowing() const override { return banner_; }
    bool IsShowing() const override { return showing_ != Showing::None; }

    // The advert on screen ends as if it ran its course and the player closed it: a video
    // watched to the end, an interstitial closed. False when none is showing.
    bool Finish();
    // The player closes the advert now: a video unwatched, an interstitial closed.
    bool Skip();
    // The network drops the advert on screen: it ends unwatched.
    bool Fail();
    // The close button of the card on screen: it skips a video and closes an interstitial once
    // its countdown has run out.
    void ClosePressed();
    // Seconds of the interstitial's countdown left (0 once it may be closed).
    float CountdownLeft() const;
    // How much of the video has played, 0 to 1.
    float Progress() const;

    // Called by the overlay once a frame with the frame's unscaled time.
    void Tick(float seconds);

private:
    void End(bool watched);
    GameObject* Overlay();
    void Refresh();

    Settings settings_;
    std::string adUnit_;
    Showing showing_ = Showing::None;
    float elapsed_ = 0;
    std::function<void()> closed_;
    std::function<void(bool)> ended_;
    bool banner_ = false;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    BannerKind bannerKind_ = BannerKind::Standard;
    Ref<GameObject> overlay_;
};

}  // namespace engine
