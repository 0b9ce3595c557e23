#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

// A button of the second simple level list: open once the level before it has a best score,
// with the stars of the older stars key.
class Level : public engine::Component {
public:
    int number = 0;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> lockimage;

    template <class B>
    static void Reflect(B& b) {
        b.Field("number", &Level::number)
            .Field("label", &Level::label)
            .Field("lockimage", &Level::lockimage)
            .Message("StartLevel", &Level::StartLevel);
    }

    void Start() override;
    // Picks the level as a press on the map would.
    void StartLevel();
};
