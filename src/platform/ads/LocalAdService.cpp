/*
 * Plays house adverts as a small state machine: a show request sets the state and stores its
 * callback, Tick advances the clock, and End clears the state and reports the outcome. Refresh
 * then redraws the overlay from that state. One card shows at a time, while the banner is switched
 * independently. The overlay's own component calls Tick, so the clock depends on that object
 * existing.
 */
#include "platform/ads/LocalAdService.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/HouseAdOverlay.h"
#include "platform/core/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

GameObject* Child(GameObject* root, std::string_view path) {
    Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

void Show(GameObject* root, std::string_view path, bool on) {
    if (GameObject* o = Child(root, path)) o->SetActive(on);
}

}  // namespace

LocalAdService::LocalAdService() = default;

LocalAdService* LocalAdService::Active() {
    // The cast gives null while another kind of service is installed, so the overlay's calls then
    // do nothing.
    return dynamic_cast<LocalAdService*>(&AdService::Current());
}

void LocalAdService::ShowInterstitial(std::function<void()> closed) {
    // A refused request still runs its callback at once, so the caller is not left waiting, and
    // the advert on screen keeps its own callback.
    if (showing_ != Showing::None || settings_.failToShow || !settings_.interstitialReady) {
        Log::Debug("house advert: no interstitial to show");
        if (closed) closed();
        return;
    }
    showing_ = Showing::Interstitial;
    elapsed_ = 0;
    closed_ = std::move(closed);
    Refresh();
}

void LocalAdService::ShowRewardedVideo(std::function<void(bool)> ended) {
    if (showing_ != Showing::None || settings_.failToShow || !settings_.videoReady) {
        Log::Debug("house advert: no video to show");
        if (ended) ended(false);
        return;
    }
    showing_ = Showing::Video;
    elapsed_ = 0;
    ended_ = std::move(ended);
    Refresh();
}

void LocalAdService::ShowBanner(BannerPosition position, BannerKind kind) {
    banner_ = true;
    bannerPosition_ = position;
    bannerKind_ = kind;
    Refresh();
}

void LocalAdService::HideBanner() {
    banner_ = false;
    Refresh();
}

bool LocalAdService::Finish() {
    if (showing_ == Showing::None) return false;
    // The flag matters to a video only; an interstitial's callback takes no result.
    End(true);
    return true;
}

bool LocalAdService::Skip() {
    if (showing_ == Showing::None) return false;
    End(false);
    return true;
}

bool LocalAdService::Fail() {
    if (showing_ == Showing::None) return false;
    Log::Debug("house advert: the network dropped the advert");
    End(false);
    return true;
}

void LocalAdService::ClosePressed() {
    // With a 3 s countdown, a press at 2 s is ignored because 1 s is left. Skip has no such check.
    if (showing_ == Showing::Interstitial && CountdownLeft() > 0) return;
    if (showing_ != Showing::None) End(false);
}

float LocalAdService::CountdownLeft() const {
    if (showing_ != Showing::Interstitial) return 0;
    return std::max(0.f, settings_.interstitialCountdown - elapsed_);
}

float LocalAdService::Progress() const {
    // A length of zero must not reach the division below.
    if (showing_ != Showing::Video || settings_.videoSeconds <= 0) return 0;
    return std::clamp(elapsed_ / settings_.videoSeconds, 0.f, 1.f);
}

void LocalAdService::Tick(float seconds) {
    if (showing_ == Showing::None) return;
    elapsed_ += seconds;
    // Under neverFinish the clock runs on past the length, and the clamp in Progress holds the bar
    // at full.
    if (showing_ == Showing::Video && !settings_.neverFinish && elapsed_ >= settings_.videoSeconds) {
        End(true);
        return;
    }
    Refresh();
}

void LocalAdService::End(bool watched) {
    // The kind is remembered because showing_ must be None before a callback runs; otherwise a
    // request made inside it would be refused.
    Showing was = showing_;
    showing_ = Showing::None;
    elapsed_ = 0;
    // Taken out first: a callback may ask for the next advert at once.
    auto closed = std::move(closed_);
    auto ended = std::move(ended_);
    // A moved-from std::function has an unspecified value, so both are emptied explicitly.
    closed_ = nullptr;
    ended_ = nullptr;
    Refresh();
    if (was == Showing::Interstitial && closed) closed();
    if (was == Showing::Video && ended) ended(watched);
}

GameObject* LocalAdService::Overlay() {
    if (GameObject* o = overlay_.Get()) return o;
    GameObject* o = nullptr;
    if (GameObject* t = Resources::LoadTemplate(kTemplate)) {
        o = Instantiate(t);
    } else {
        // Without the art the adverts still run their course.
        o = GameObject::Create(kObjectName);
    }
    o->name = kObjectName;
    // Covers the bare fallback object and a template lacking the component; without it nothing
    // would call Tick.
    if (!o->GetComponent<HouseAdOverlay>()) o->AddComponent<HouseAdOverlay>();
    DontDestroyOnLoad(o);
    overlay_ = o;
    return o;
}

void LocalAdService::Refresh() {
    // Avoids building the overlay merely to hide everything, as when HideBanner comes before any
    // advert.
    if (showing_ == Showing::None && !banner_ && !overlay_.Get()) return;
    GameObject* o = Overlay();
    Show(o, "Interstitial", showing_ == Showing::Interstitial);
    Show(o, "Video", showing_ == Showing::Video);
    Show(o, "Banner", banner_);
    if (showing_ == Showing::Interstitial) {
        // Rounded up for display: 2.2 s left reads 3, and the close button replaces the number
        // only at zero.
        float left = CountdownLeft();
        if (GameObject* c = Child(o, "Interstitial/Countdown")) {
            c->SetActive(left > 0);
            if (auto* t = c->GetComponent<Text>())
                t->text = std::to_string(static_cast<int>(std::ceil(left)));
        }
        Show(o, "Interstitial/Close", left <= 0);
    }
    if (showing_ == Showing::Video) {
        if (GameObject* f = Child(o, "Video/Bar/Fill"))
            if (auto* img = f->GetComponent<Image>()) img->fillAmount = Progress();
        if (GameObject* c = Child(o, "Video/Caption")) {
            int left = static_cast<int>(std::ceil(std::max(0.f, settings_.videoSeconds - elapsed_)));
            if (auto* t = c->GetComponent<Text>()) t->text = "REWARD IN " + std::to_string(left);
        }
    }
    if (GameObject* b = Child(o, "Banner")) {
        if (auto* r = b->GetComponent<RectTransform>()) {
            // Anchors and pivot share this value, so the strip's own edge sits on the matching
            // screen edge: 1 for top, 0 for bottom.
            float y = bannerPosition_ == BannerPosition::Top ? 1.f : 0.f;
            r->anchorMin = {0.5f, y};
            r->anchorMax = {0.5f, y};
            r->pivot = {0.5f, y};
        }
    }
}

}  // namespace engine
