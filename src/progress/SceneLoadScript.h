#pragma once
#include <string>

#include "platform/core/GameObject.h"

// A button that changes to `sceneName` through the scene loader.
class SceneLoadScript : public engine::Component {
public:
    std::string sceneName;

    template <class B>
    static void Reflect(B& b) {
        b.Field("sceneName", &SceneLoadScript::sceneName);
    }

    void Start() override;
};
