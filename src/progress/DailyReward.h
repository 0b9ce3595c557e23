#pragma once
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"
#include "platform/device/TimeSpan.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/DailyDetail.h"

// One day of the daily reward's schedule.
struct DailyData {
    std::string day;
    std::string icon;
    int reward = 0;
};

// In data: {"day": "DAY 1", "icon": "daily_gems_1", "reward": 5}.
template <>
struct engine::FieldTraits<DailyData> {
    static void Load(DailyData& v, const Json& j, LoadContext& ctx) {
        if (!j.is_object())
            ctx.Fail("expected {\"day\": ..., \"icon\": ..., \"reward\": ...}, got " + j.dump());
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "day")
                FieldTraits<std::string>::Load(v.day, it.value(), ctx);
            else if (it.key() == "icon")
                FieldTraits<std::string>::Load(v.icon, it.value(), ctx);
            else if (it.key() == "reward")
                FieldTraits<int>::Load(v.reward, it.value(), ctx);
            else
                ctx.Fail("unknown daily entry field \"" + it.key() + "\"");
        }
    }
    static void Copy(DailyData& d, const DailyData& s, const CloneContext&) { d = s; }
};

// The map's daily reward of gems. Each day of the schedule may be collected once for free and
// once more for a watched video; the next day comes due 24 hours after the day's first
// collection, and only once the day was collected. Locked until level 3 has a star; the first
// time it is open its window opens by itself, and the play window follows when it closes.
class DailyReward : public engine::Component {
public:
    static inline engine::Ref<DailyReward> instance;
    static constexpr const char* kLocked = "WIN LEVEL 3 TO UNLOCK";

    std::vector<DailyData> dailyDatas;
    std::vector<engine::Ref<DailyDetail>> dailyDetails;
    engine::Ref<engine::GameObject> dailyScene, buttonDailyBonus, effect_gold;
    engine::Ref<engine::Text> txtUpdateTime, txtRemainTimeInMenu;
    engine::Ref<engine::Image> btnCollect, btnCollectDouble;
    // Pictures of the two buttons: 0 available, 1 used or locked.
    std::vector<std::string> buttonCollect, buttonCollectDouble;
    engine::Ref<engine::Animator> anim;
    // Map controls moved aside while the window is open, and where they go.
    engine::Ref<engine::RectTransform> gems, heart, dailyButton, settingButton;
    engine::Vec2 gemsMove{}, heartMove{}, dailyButtonMove{}, settingMove{};
    // Where the collect button goes when the collect-twice button shows beside it, and when not.
    engine::Vec2 collectBeside{-170, -430}, collectAlone{0, -430};

    bool pressCollect = false;
    bool pressCollectDouble = false;
    int dayReward = 0;
    int prevDayReward = 0;
    int currentLevel = 0;
    int starLevel3 = 0;
    bool openWindowPlay = false;

    void Start() override;
    void FixedUpdate() override;

    bool PressCollect() const { return pressCollect; }
    bool Locked() const { return currentLevel < 3 || starLevel3 < 1; }
    void OnDailyRewardPressed();
    void OnDailyDoubleRewardPressed();
    void OnClosePressed();
    void OpenDailyBonus();
    int GetReward() const;
    void OffDailyScene();
    void CompleteEarnReward(bool earnDouble);
    // Now minus "TimeNextDay": negative while the next day is not due.
    engine::TimeSpan GetRemainTime() const;
    // The day check: moves on to the next day once it is due and today was collected.
    void Reward();

    template <class B>
    static void Reflect(B& b) {
        b.Field("dailyDatas", &DailyReward::dailyDatas)
            .Field("dailyDetails", &DailyReward::dailyDetails)
            .Field("dailyScene", &DailyReward::dailyScene)
            .Field("buttonDailyBonus", &DailyReward::buttonDailyBonus)
            .Field("effect_gold", &DailyReward::effect_gold)
            .Field("txtUpdateTime", &DailyReward::txtUpdateTime)
            .Field("txtRemainTimeInMenu", &DailyReward::txtRemainTimeInMenu)
            .Field("btnCollect", &DailyReward::btnCollect)
            .Field("btnCollectDouble", &DailyReward::btnCollectDouble)
            .Field("buttonCollect", &DailyReward::buttonCollect)
            .Field("buttonCollectDouble", &DailyReward::buttonCollectDouble)
            .Field("anim", &DailyReward::anim)
            .Field("gems", &DailyReward::gems)
            .Field("heart", &DailyReward::heart)
            .Field("dailyButton", &DailyReward::dailyButton)
            .Field("settingButton", &DailyReward::settingButton)
            .Field("gemsMove", &DailyReward::gemsMove)
            .Field("heartMove", &DailyReward::heartMove)
            .Field("dailyButtonMove", &DailyReward::dailyButtonMove)
            .Field("settingMove", &DailyReward::settingMove)
            .Field("collectBeside", &DailyReward::collectBeside)
            .Field("collectAlone", &DailyReward::collectAlone)
            .Message("OnDailyRewardPressed", &DailyReward::OnDailyRewardPressed)
            .Message("OnDailyDoubleRewardPressed", &DailyReward::OnDailyDoubleRewardPressed)
            .Message("OnClosePressed", &DailyReward::OnClosePressed)
            .Message("OpenDailyBonus", &DailyReward::OpenDailyBonus);
    }

private:
    DailyDetail* Board(int i) const;
    void ButtonPictures(bool collectUsed, bool doubleUsed);
    void ShowWindow();
    void MoveControls(bool aside);
    engine::Sequence Opening();
    engine::Sequence Closing(float wait);
    engine::Sequence PlayWindow();
    // Sideways: only across, leaving the height to the safe-area fitting.
    engine::Sequence Move(engine::Ref<engine::RectTransform> what, engine::Vec2 to, float seconds,
                          bool sideways = false);
    engine::Sequence GoldBurst();
    // The safe-area places of the moved controls, taken at the start.
    engine::Vec2 heartOrigin_{}, gemsOrigin_{}, dailyButtonOrigin_{}, settingButtonOrigin_{};
    int bursts_ = 0;
};
