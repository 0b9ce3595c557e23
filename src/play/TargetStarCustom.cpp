/*
 * Writes local y back to 6 in each Update, keeping x and z.
 */
#include "play/TargetStarCustom.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(TargetStarCustom);

void TargetStarCustom::Update() {
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, 6, p.z});
}
