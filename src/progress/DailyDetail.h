#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One day's board on the daily reward window: the day, its gems and icon, today's mark and the
// received mark. The board's own picture is boards[0] while open and boards[1] once received.
class DailyDetail : public engine::Component {
public:
    engine::Ref<engine::Text> txtDay, txtReward;
    engine::Ref<engine::Image> goldIcon;
    engine::Ref<engine::GameObject> highLight, check;
    std::vector<std::string> boards;

    void Show(const std::string& day, const std::string& icon, int reward);
    void ShowReceived(bool received);
    void ShowHighlight(bool on);
    bool received() const { return received_; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("txtDay", &DailyDetail::txtDay)
            .Field("txtReward", &DailyDetail::txtReward)
            .Field("goldIcon", &DailyDetail::goldIcon)
            .Field("highLight", &DailyDetail::highLight)
            .Field("check", &DailyDetail::check)
            .Field("boards", &DailyDetail::boards);
    }

private:
    bool received_ = false;
};
