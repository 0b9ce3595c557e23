#include "creatures/Rain.h"

#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/time/Time.h"

HEXPOP_COMPONENT(Rain);

void Rain::FixedUpdate() {
    if (tileHeight <= 0) return;
    // The offset follows game time, as a scrolling texture would.
    float offset = std::fmod(engine::Time::time() * speed, tileHeight);
    int i = 0;
    for (engine::Transform* t : transform().children()) {
        engine::Vec3 p = t->localPosition();
        t->SetLocalPosition({p.x, static_cast<float>(i) * tileHeight - offset, p.z});
        ++i;
    }
}
