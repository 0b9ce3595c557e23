/*
 * Sets the element's anchored y rather than shifting it: the defaults give 1 - 30 = -29.
 */
#include "ads/SpaceHasBanner.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

HEXPOP_COMPONENT(SpaceHasBanner);

void SpaceHasBanner::SpaceUI() {
    if (auto* r = GetComponent<engine::RectTransform>())
        r->anchoredPosition.y = distance - addDistanceAndroid;
}
