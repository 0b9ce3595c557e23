#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "play/mainscript.h"

void mainscript::SetComboCount(int v) {
    _ComboCount = v;
    engine::GameObject* rain = RainEffectObject();
    if (v <= 0) {
        DestroyBugs();
        if (rain) rain->SetActive(false);
        doubleScore = 1;
        return;
    }
    // The combo notes rise with the combo; the sound player plays them on the controller's own
    // source until it exists. A bug for each combo (creatorBall.CreateBug) comes with the bugs.
    OwnSound()->PlayOneShot("combo" + std::to_string(std::clamp(v - 1, 0, 5) + 1));
    if (v >= 6) {
        if (rain) rain->SetActive(true);
        // The pots count double while it rains.
        doubleScore = 2;
    }
}
