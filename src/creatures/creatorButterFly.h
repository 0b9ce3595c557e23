#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"

// Makes the butterflies the game controller's spawner asks for.
class creatorButterFly : public engine::Component {
public:
    engine::TemplateRef butterFly_hd;
    engine::TemplateRef thePrefab;

    void Start() override;
    // A butterfly at the template's own place, flying leftwards for 1 and rightwards otherwise.
    void createButterFly(int revertButterFly);

    template <class B>
    static void Reflect(B& b) {
        b.Field("butterFly_hd", &creatorButterFly::butterFly_hd);
    }
};
