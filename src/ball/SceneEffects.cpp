// The scene objects the game controller's popping uses; the effects section of the scene holds
// them, and the controller finds them by name when its own fields do not link them.
#include "platform/core/Scene.h"
#include "play/mainscript.h"

using engine::GameObject;

namespace {
// Inactive objects too (the rain and the praise wait hidden).
GameObject* Named(engine::Ref<GameObject>& field, const char* name) {
    if (GameObject* o = field.Get()) return o;
    for (GameObject* o : engine::Scene::Get().AllObjects()) {
        if (o->name == name && !o->IsBeingDestroyed()) {
            field = o;
            return o;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* mainscript::RainEffectObject() {
    return Named(rainEffect, "RainEffect");
}

GameObject* mainscript::PerfectObject() {
    return Named(perfect, "Perfect");
}

GameObject* mainscript::ScoreCanvas() {
    return Named(scoreCanvas_, "CanvasScore");
}
