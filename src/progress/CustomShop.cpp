/*
 * Trades gems for two lives directly in the store; a negative cost is refused, since subtracting
 * it would add gems.
 */
#include "progress/CustomShop.h"

#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"
#include "progress/InitScript.h"

HEXPOP_COMPONENT(CustomShop);

void CustomShop::Buy2Lifes(int cost) {
    if (cost < 0 || InitScript::Gems() < cost) return;
    Prefs::Lifes.Add(2);
    Prefs::Gems.Add(-cost);
    engine::PlayerPrefs::Save();
}
