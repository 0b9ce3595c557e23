#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"

// Scene component of the game scene: sets up the slot pool from its template.
class MeshIntialize : public engine::Component {
public:
    engine::TemplateRef box;
    void Awake() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("box", &MeshIntialize::box);
    }
};
