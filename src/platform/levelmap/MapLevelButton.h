#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

// One level on the map, on the object "Level_" + Number. The map builds its children: "Face"
// (the disc), "Number" (filled by the number drawer), "Lock", "Star1".."Star3", "Glow" (behind
// the level the player stands at) and an inactive "BonusStage" for the game to use.
class MapLevelButton : public Component {
public:
    // Sprites of the faces and stars; the map sets them when it builds the button.
    struct Look {
        std::string open, done, locked, lockIcon, starOn, starOff, glow;
    };

    int Number = 0;
    int StarsCount = 0;
    bool locked = true;
    bool current = false;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Number", &MapLevelButton::Number)
            .Field("StarsCount", &MapLevelButton::StarsCount)
            .Field("locked", &MapLevelButton::locked);
    }

    // Makes the children; called once by the map.
    void Build(int number, const Look& look);
    // Shows stars 0..3, the lock, and the glow of the current level.
    void ShowState(int starsCount, bool isLocked, bool isCurrent);

    GameObject* numberHolder() const { return numberHolder_.Get(); }

private:
    Look look_;
    Ref<SpriteRenderer> face_;
    Ref<SpriteRenderer> lock_;
    Ref<SpriteRenderer> glow_;
    std::array<Ref<SpriteRenderer>, 3> stars_;
    Ref<GameObject> numberHolder_;
};

}  // namespace engine
