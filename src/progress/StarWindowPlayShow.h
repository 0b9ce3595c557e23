#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/levelmap/MapLevelButton.h"

// The star row of the map's play window: the stars the picked level has earned so far.
class StarWindowPlayShow : public engine::Component {
public:
    // The star row of this scene, on the play window whether it shows or not; nullptr when the
    // scene has none.
    static StarWindowPlayShow* Find();

    engine::Ref<engine::GameObject> star1, star2, star3;
    // The level map's buttons, level 1 first.
    std::vector<engine::Ref<engine::MapLevelButton>> Levels;

    void Start() override { FindLevels(); }

    void HideAllStar();
    // The stars of entry `index` of Levels (level index + 1).
    void ShowStar(int index);

    template <class B>
    static void Reflect(B& b) {
        b.Field("star1", &StarWindowPlayShow::star1)
            .Field("star2", &StarWindowPlayShow::star2)
            .Field("star3", &StarWindowPlayShow::star3);
    }

private:
    // The map builds its buttons in its first frame, which may come after ours.
    void FindLevels();
};
