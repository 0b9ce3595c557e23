#pragma once
#include "platform/core/GameObject.h"

// A creeper piece of the scenery; scene data (a clip event, a control) asks it to go.
class Creeper : public engine::Component {
public:
    void DestroyMe();

    template <class B>
    static void Reflect(B& b) {
        b.Message("DestroyMe", &Creeper::DestroyMe);
    }
};
