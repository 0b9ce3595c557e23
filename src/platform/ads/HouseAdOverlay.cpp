#include "platform/ads/HouseAdOverlay.h"

#include "platform/ads/LocalAdService.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/Time.h"

namespace engine {

HEXPOP_COMPONENT(HouseAdOverlay);

void HouseAdOverlay::Update() {
    // Unscaled: a paused game does not hold an advert up.
    if (LocalAdService* s = LocalAdService::Active()) s->Tick(Time::unscaledDeltaTime());
}

void HouseAdOverlay::OnClosePressed() {
    if (LocalAdService* s = LocalAdService::Active()) s->ClosePressed();
}

}  // namespace engine
