#pragma once
#include <string>

#include "platform/core/GameObject.h"

// The target picture of the level in play, chosen by its mode before the first frame.
class TargetSpriteSolver : public engine::Component {
public:
    std::string bamboo, panda, smallpanda, key;

    void Start() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("bamboo", &TargetSpriteSolver::bamboo)
            .Field("panda", &TargetSpriteSolver::panda)
            .Field("smallpanda", &TargetSpriteSolver::smallpanda)
            .Field("key", &TargetSpriteSolver::key);
    }
};
