#include "creatures/TrailVisible.h"

#include "platform/core/Quat.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"

HEXPOP_COMPONENT(TrailVisible);

void TrailVisible::OnEnable() {
    // Deactivation stops the sequence; it starts over each time the object shows again.
    StartCoroutine(Show());
}

engine::Sequence TrailVisible::Show() {
    for (;;) {
        co_await engine::WaitForSeconds(durationVisible);
        if (trails.empty()) continue;
        // Never across a wait: the scope only covers these draws.
        engine::Random::LooksScope looks;
        const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(trails.size())));
        engine::GameObject* trail = trails[pick].Get();
        if (!trail) continue;
        const auto a = static_cast<float>(engine::Random::Range(-90, 90));
        const auto b = static_cast<float>(engine::Random::Range(-90, 90));
        trail->SetActive(true);
        trail->transform().SetLocalRotation(engine::Quat::Euler(a, b, 0));
    }
}
