#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

// An interface image showing the target kind: the level picked on the map there, the level in
// play in the game scene. Kinds 0 and 1 have a picture; others leave the image as it was.
class TargetIcon : public engine::Component {
public:
    std::vector<std::string> targets;

    void OnEnable() override { GetTarget(); }
    void GetTarget();
    void SetIcon(int index);

    template <class B>
    static void Reflect(B& b) {
        b.Field("targets", &TargetIcon::targets);
    }
};
