/*
 * Looks up a digit's sprite by index, with a range check first.
 */
#include "ui/NumberSpriteManager.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(NumberSpriteManager);

const std::string& NumberSpriteManager::GetNumberSprite(int digit) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (digit < 0 || static_cast<size_t>(digit) >= numbers.size()) return none;
    return numbers[static_cast<size_t>(digit)];
}
