#include "play/mainscript.h"

#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/creatorBall.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"

HEXPOP_COMPONENT(mainscript);

void mainscript::Awake() {
    Instance = this;
}

void mainscript::GetColorsInGame() {
    colorsDict.clear();
    creatorBall* builder = creatorBall::Instance.Get();
    if (!builder) return;
    int key = 0;
    for (auto& r : builder->CreatedBalls) {
        ball* b = r.Get();
        if (!b) continue;
        const std::string& tag = b->gameObject().tag;
        if (tag == "centerball" || tag == "empty" || tag == "Ball" || tag == "water" || tag == "fire" ||
            tag == "plus3")
            continue;
        int value = BallColorFromName(tag);
        if (value == 0 || value > 6) continue;
        bool known = false;
        for (auto& [k, c] : colorsDict) known = known || static_cast<int>(c) == value;
        if (!known) colorsDict[key++] = static_cast<BallColor>(value);
    }
}

void mainscript::SetColorsForNewBall() {
    engine::GameObject* box = boxCatapult.Get();
    Grid* g = box ? box->GetComponent<Grid>() : nullptr;
    engine::GameObject* held = g ? g->busy.Get() : nullptr;
    if (!held || colorsDict.empty()) return;
    auto* kind = held->GetComponent<ColorBallScript>();
    if (!kind) return;
    for (auto& [k, c] : colorsDict) {
        if (c == kind->mainColor) return;
    }
    int key = engine::Random::Range(0, static_cast<int>(colorsDict.size()));
    kind->SetColor(static_cast<int>(colorsDict[key]));
}
