#include "ball/ball.h"
#include "creatures/PandaAnimation.h"
#include "level/ColorBallScript.h"
#include "platform/core/Log.h"

void ball::FreeSmallPandaKey() {
    auto* kind = GetComponent<ColorBallScript>();
    if (kind) kind->SmallPandaKey = false;
    PandaAnimation* panda = gameObject().GetComponentInChildren<PandaAnimation>(true);
    if (!panda) {
        engine::Log::Debug("{}", gameObject().name);
        return;
    }
    // Off the ball, so that it outlives it. Its flight off the board (PandaAnimation.Fly) comes
    // with the pandas; until then the freed panda leaves at once.
    panda->transform().SetParent(nullptr);
    engine::Destroy(&panda->gameObject());
}
