#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

// The panel that names the level's target when it shows, then lets play go on.
class PreTutorialScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> Vertical, Rounded, Animals, Key;
    // Target pictures and their titles, entry by entry.
    std::vector<engine::Ref<engine::GameObject>> ImageTargets, TittleTargets;

    void OnEnable() override;
    void VisiBleImageTarget(int index);
    engine::Sequence Playing(float waitTime);

    template <class B>
    static void Reflect(B& b) {
        b.Field("Vertical", &PreTutorialScript::Vertical)
            .Field("Rounded", &PreTutorialScript::Rounded)
            .Field("Animals", &PreTutorialScript::Animals)
            .Field("Key", &PreTutorialScript::Key)
            .Field("ImageTargets", &PreTutorialScript::ImageTargets)
            .Field("TittleTargets", &PreTutorialScript::TittleTargets);
    }
};
