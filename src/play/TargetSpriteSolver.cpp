/*
 * Sets the image's sprite once, in Start, from the level's mode, so a later change of mode is not
 * followed here.
 */
#include "play/TargetSpriteSolver.h"

#include "level/LevelData.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"

HEXPOP_COMPONENT(TargetSpriteSolver);

void TargetSpriteSolver::Start() {
    auto* image = GetComponent<engine::Image>();
    if (!image) return;
    // A mode outside these four would leave the sprite as it was.
    switch (LevelData::mode) {
        case ModeGame::Vertical:
            image->sprite = bamboo;
            break;
        case ModeGame::Rounded:
            image->sprite = panda;
            break;
        case ModeGame::Animals:
            image->sprite = smallpanda;
            break;
        case ModeGame::Key:
            image->sprite = key;
            break;
    }
}
