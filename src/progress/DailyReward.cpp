/*
 * Runs a daily gem reward over a repeating schedule. The stored day index picks the board and its
 * gems, and two stored flags tell whether the free and the doubled reward of that day were taken.
 * Start restores this state; FixedUpdate shows the countdown and lets Reward move to the next day.
 * A free collection pays the gems, marks the board and then saves through CompleteEarnReward.
 * Opening, closing and the sliding of the map controls run as coroutines beside this.
 */
#include "progress/DailyReward.h"

#include <cstdio>

#include "ads/AdsEvents.h"
#include "level/Prefs.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Clock.h"
#include "platform/device/DateTime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "progress/AutoOpenWindowPlay.h"
#include "progress/InitScript.h"

HEXPOP_COMPONENT(DailyReward);

namespace {

engine::Vec2 Place(const engine::Ref<engine::RectTransform>& r) {
    engine::RectTransform* t = r.Get();
    // A control missing from the scene gets a zero origin, which is harmless because Move skips it
    // as well.
    return t ? t->anchoredPosition : engine::Vec2{};
}

std::string TwoDigits(int v) {
    char buf[16];
    // Pads to two digits but does not cut: 5 gives 05, and 120 stays 120.
    std::snprintf(buf, sizeof buf, "%02d", v < 0 ? 0 : v);
    return buf;
}

void ScaleNow(engine::GameObject* o, float s) {
    if (o) o->transform().SetLocalScale({s, s, 1});
}

}  // namespace

DailyDetail* DailyReward::Board(int i) const {
    if (i < 0 || i >= static_cast<int>(dailyDetails.size())) return nullptr;
    return dailyDetails[static_cast<size_t>(i)].Get();
}

void DailyReward::ButtonPictures(bool collectUsed, bool doubleUsed) {
    // Needs both pictures, index 0 for ready and 1 for used; with fewer the button keeps its own.
    if (engine::Image* i = btnCollect.Get(); i && buttonCollect.size() > 1)
        i->sprite = buttonCollect[collectUsed ? 1 : 0];
    if (engine::Image* i = btnCollectDouble.Get(); i && buttonCollectDouble.size() > 1)
        i->sprite = buttonCollectDouble[doubleUsed ? 1 : 0];
}

void DailyReward::Start() {
    currentLevel = Prefs::OpenLevel.Get();
    // The resting places are read before anything slides, since closing the window returns the
    // controls to them.
    heartOrigin_ = Place(heart);
    gemsOrigin_ = Place(gems);
    dailyButtonOrigin_ = Place(dailyButton);
    settingButtonOrigin_ = Place(settingButton);
    if (engine::GameObject* b = buttonDailyBonus.Get()) b->SetActive(true);
    instance = this;

    for (size_t i = 0; i < dailyDetails.size() && i < dailyDatas.size(); ++i) {
        if (DailyDetail* d = dailyDetails[i].Get()) {
            d->Show(dailyDatas[i].day, dailyDatas[i].icon, dailyDatas[i].reward);
            d->ShowReceived(false);
        }
    }
    // prevDayReward names the board that OffDailyScene and GoldBurst mark, so it is kept level
    // with dayReward here and in Reward.
    dayReward = prevDayReward = Prefs::DayReward.Get();
    pressCollect = Prefs::GetReward.Get() == 1;
    pressCollectDouble = Prefs::GetRewardDouble.Get() == 1;
    ButtonPictures(pressCollect || pressCollectDouble, pressCollectDouble);
    for (int i = 0; i < static_cast<int>(dailyDetails.size()); ++i) {
        DailyDetail* d = Board(i);
        if (!d) continue;
        // With dayReward 3 and nothing collected, boards 0 to 2 show as received and 3 stays open;
        // a collection of either kind marks 3 too.
        if (i < dayReward || (i == dayReward && (pressCollect || pressCollectDouble))) d->ShowReceived(true);
        d->ShowHighlight(false);
    }
    // A wait of 0 skips the only suspension, so the boards and buttons shrink and the window hides
    // in one go.
    StartCoroutine(Closing(0));

    starLevel3 = Prefs::LevelStars(3).Get();
    if (Locked()) {
        ButtonPictures(true, true);
        return;
    }
    if (!pressCollect && !pressCollectDouble) {
        if (DailyDetail* d = Board(dayReward)) d->ShowHighlight(true);
    }
    if (Prefs::FirstLoginApp.Get() != 0) {
        // A day that fell due while the game was closed is moved on here, without waiting for the
        // first FixedUpdate.
        Reward();
        return;
    }
    // The first time the reward is open: the window opens by itself, the play window after it.
    Prefs::FirstLoginApp.Set(1);
    openWindowPlay = true;
    std::string now = engine::Clock::Now().ToString();
    Prefs::TimeGetReward.Set(now);
    // Due at once: the countdown shows zeros, and the day still stays put until it is collected.
    Prefs::TimeNextDay.Set(now);
    dayReward = 0;
    // Keeps the marker's arrival from opening the play window over this one; openWindowPlay brings
    // it up after closing instead.
    if (AutoOpenWindowPlay* a = AutoOpenWindowPlay::instance.Get()) a->PreventAutoOpen();
    ShowWindow();
    Prefs::DayReward.Set(0);
    engine::PlayerPrefs::Save();
}

void DailyReward::FixedUpdate() {
    if (Locked()) {
        if (engine::Text* t = txtUpdateTime.Get()) t->text = kLocked;
        ButtonPictures(true, true);
        return;
    }
    // Whole hours: a day to wait shows as 24, not 00.
    engine::TimeSpan left = -GetRemainTime();
    long long s = static_cast<long long>(left.TotalSeconds());
    std::string h = "00", m = "00", sec = "00";
    if (s > 0) {
        // For 3725 seconds left: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5, shown as
        // 01:02:05.
        h = TwoDigits(static_cast<int>(s / 3600));
        m = TwoDigits(static_cast<int>(s / 60 % 60));
        sec = TwoDigits(static_cast<int>(s % 60));
    }
    if (engine::Text* t = txtUpdateTime.Get()) t->text = " DAILY BONUS IN " + h + ":" + m + ":" + sec + " ";
    if (engine::Text* t = txtRemainTimeInMenu.Get())
        t->text = s > 0 ? h + ":" + m + ":" + sec + " " : "00:00:00";
    // Asked on each step, so the day also changes while the scene stays open.
    Reward();
}

engine::TimeSpan DailyReward::GetRemainTime() const {
    std::optional<engine::DateTime> next = engine::DateTime::Parse(Prefs::TimeNextDay.Get());
    // A missing or unreadable time counts as due.
    if (!next) return engine::TimeSpan::FromSeconds(0);
    return engine::Clock::Now() - *next;
}

void DailyReward::Reward() {
    // Both conditions are needed: an uncollected day waits however late it is. Clearing the flags
    // below also means a long absence moves the schedule by one day only.
    if (GetRemainTime().TotalSeconds() < 0 || !(pressCollect || pressCollectDouble)) return;
    dayReward += 1;
    // The schedule starts again after its ninth day.
    if (dayReward >= 9) dayReward = 0;
    Prefs::DayReward.Set(dayReward);
    // A new round begins, so the received marks of the last one are taken off all boards.
    if (dayReward == 0) {
        for (auto& r : dailyDetails)
            if (DailyDetail* d = r.Get()) d->ShowReceived(false);
    }
    prevDayReward = dayReward;
    pressCollect = pressCollectDouble = false;
    Prefs::GetReward.Set(0);
    Prefs::GetRewardDouble.Set(0);
    ButtonPictures(false, false);
    if (DailyDetail* d = Board(dayReward)) d->ShowHighlight(true);
    engine::PlayerPrefs::Save();
}

int DailyReward::GetReward() const {
    // A day without data is worth 0 gems.
    int gems = dayReward >= 0 && dayReward < static_cast<int>(dailyDatas.size())
                   ? dailyDatas[static_cast<size_t>(dayReward)].reward
                   : 0;
    engine::Log::Debug("Reward {}", gems);
    return gems;
}

void DailyReward::OnDailyRewardPressed() {
    if (pressCollect || pressCollectDouble || Locked()) return;
    // Paid before CompleteEarnReward, which may set dayReward back to 0 and so change what
    // GetReward returns.
    if (InitScript* player = InitScript::Instance.Get()) player->AddGems(GetReward());
    OffDailyScene();
    CompleteEarnReward(false);
    pressCollect = true;
}

void DailyReward::OnDailyDoubleRewardPressed() {
    // The free reward does not block this one. Here the ad is only requested; no gems are added
    // and no flag changes.
    if (pressCollectDouble || Locked()) return;
    AdsEvents::RequestReward(RewardedAdsType::GetDailyBonus);
}

void DailyReward::OffDailyScene() {
    if (DailyDetail* d = Board(prevDayReward)) {
        d->ShowReceived(true);
        d->ShowHighlight(false);
    }
    if (effect_gold) StartCoroutine(GoldBurst());
}

void DailyReward::CompleteEarnReward(bool earnDouble) {
    // Refers to the flag of the kind being collected, so a repeated call of that kind leaves the
    // due time as it is.
    bool& done = earnDouble ? pressCollectDouble : pressCollect;
    if (!done) {
        if (dayReward >= static_cast<int>(dailyDatas.size())) dayReward = 0;
        // Due a day after the day's first collection: the doubled one after the free one does
        // not push the next day back.
        if (!pressCollect && !pressCollectDouble)
            Prefs::TimeNextDay.Set(engine::Clock::Now().AddDays(1).ToString());
        // Raised only after the test above, which must still see both flags down to recognise the
        // day's first collection.
        done = true;
    }
    if (earnDouble) {
        ButtonPictures(true, true);
        Prefs::GetRewardDouble.Set(1);
    } else {
        // Keeps the doubled button as it was, so it can still be ready after the free collection.
        ButtonPictures(true, pressCollectDouble);
        Prefs::GetReward.Set(1);
    }
    engine::PlayerPrefs::Save();
}

void DailyReward::OpenDailyBonus() {
    ShowWindow();
}

void DailyReward::ShowWindow() {
    if (engine::GameObject* w = dailyScene.Get()) w->SetActive(true);
    if (engine::Animator* a = anim.Get()) a->SetTrigger("Open");
    StartCoroutine(Opening());
}

void DailyReward::OnClosePressed() {
    if (engine::Animator* a = anim.Get()) a->SetTrigger("Close");
    // The window stays active for half a second after the Close trigger before it is hidden.
    StartCoroutine(Closing(0.5f));
    if (openWindowPlay) {
        // Cleared so that only the first close leads to the play window; it opens after 0.4
        // seconds, shortly before Closing hides this window at 0.5.
        openWindowPlay = false;
        StartCoroutine(PlayWindow());
    }
    MoveControls(false);
}

void DailyReward::MoveControls(bool aside) {
    auto to = [&](const engine::Ref<engine::RectTransform>& r, engine::Vec2 move, engine::Vec2 origin) {
        // Aside only sideways: the controls keep the height the safe area gave them.
        StartCoroutine(Move(r, aside ? engine::Vec2{move.x, origin.y} : origin, 0.5f, true));
    };
    to(heart, heartMove, heartOrigin_);
    to(gems, gemsMove, gemsOrigin_);
    to(dailyButton, dailyButtonMove, dailyButtonOrigin_);
    // Goes to settingMove in full, without the origin's height being put in its place.
    StartCoroutine(Move(settingButton, aside ? settingMove : settingButtonOrigin_, 0.5f));
}

// With nine boards the rows start growing at about 0.22, 0.32 and 0.42 seconds, the collect button
// slides at 0.52 and the buttons grow at 0.62.
engine::Sequence DailyReward::Opening() {
    MoveControls(true);
    co_await engine::WaitForSeconds(0.22f);
    // The boards grow in three rows.
    for (size_t first = 0; first < dailyDetails.size(); first += 3) {
        // The second bound covers a last row with fewer than three boards.
        for (size_t i = first; i < first + 3 && i < dailyDetails.size(); ++i)
            if (DailyDetail* d = dailyDetails[i].Get())
                engine::Tween::ScaleTo(&d->gameObject(), {1, 1, 1}, 0.2f);
        co_await engine::WaitForSeconds(0.1f);
    }
    // Asked once per opening: with a video ready the collect button makes room for the doubled
    // one, otherwise it stands alone.
    bool video = AdsEvents::GetRewardedVideoReady();
    if (engine::Image* c = btnCollect.Get()) {
        engine::RectTransform* r = c->gameObject().GetComponent<engine::RectTransform>();
        if (r) StartCoroutine(Move(r, video ? collectBeside : collectAlone, 0.2f));
    }
    if (engine::Image* d = btnCollectDouble.Get()) d->gameObject().SetActive(video);
    co_await engine::WaitForSeconds(0.1f);
    for (engine::Image* b : {btnCollect.Get(), btnCollectDouble.Get()})
        if (b) engine::Tween::ScaleTo(&b->gameObject(), {1, 1, 1}, 0.2f);
}

engine::Sequence DailyReward::Closing(float wait) {
    if (wait > 0) co_await engine::WaitForSeconds(wait);
    // Scaled to zero so that the next Opening has something to grow from.
    for (auto& r : dailyDetails)
        if (DailyDetail* d = r.Get()) ScaleNow(&d->gameObject(), 0);
    for (engine::Image* b : {btnCollect.Get(), btnCollectDouble.Get()})
        if (b) ScaleNow(&b->gameObject(), 0);
    if (engine::GameObject* w = dailyScene.Get()) w->SetActive(false);
}

engine::Sequence DailyReward::PlayWindow() {
    co_await engine::WaitForSeconds(0.4f);
    if (AutoOpenWindowPlay* a = AutoOpenWindowPlay::instance.Get()) a->ManualOpenWindowPlay();
}

// The Ref is taken by value because the coroutine outlives the call that started it. A duration of
// 0 or less moves nothing.
engine::Sequence DailyReward::Move(engine::Ref<engine::RectTransform> what, engine::Vec2 to, float seconds,
                                   bool sideways) {
    engine::RectTransform* r = what.Get();
    if (!r) co_return;
    engine::Vec2 from = r->anchoredPosition;
    for (float t = 0; t < seconds;) {
        co_await engine::WaitFrame();
        t += engine::Time::deltaTime();
        // Looked up again after each wait, as the control may have gone in the meantime.
        r = what.Get();
        if (!r) co_return;
        // Capped at 1 so that the last step ends on the target: 0.52 of 0.5 seconds gives 1, not
        // 1.04.
        float k = t >= seconds ? 1 : t / seconds;
        // Sideways moves write back the present height, so a change of y made during the slide
        // survives.
        r->anchoredPosition = {from.x + (to.x - from.x) * k,
                               sideways ? r->anchoredPosition.y : from.y + (to.y - from.y) * k};
    }
}

engine::Sequence DailyReward::GoldBurst() {
    engine::GameObject* g = effect_gold.Get();
    if (!g) co_return;
    // Out of the day collected; shown afresh, so that a second collection bursts again.
    auto* at = g->GetComponent<engine::RectTransform>();
    if (DailyDetail* d = Board(prevDayReward); d && at)
        if (auto* board = d->gameObject().GetComponent<engine::RectTransform>())
            at->anchoredPosition = board->anchoredPosition;
    g->SetActive(false);
    g->SetActive(true);
    // Numbers this burst. If a second starts within the 1.2 seconds, the first wakes holding 1
    // while bursts_ is 2 and leaves the effect on for the second to switch off.
    int burst = ++bursts_;
    co_await engine::WaitForSeconds(1.2f);
    if (engine::GameObject* again = effect_gold.Get(); again && burst == bursts_) again->SetActive(false);
}
