#pragma once
#include "platform/core/GameObject.h"

// The best-score label of the play window: the stored best score of the level to play, in the
// text of "Slot/Score".
class Offlineleadboard : public engine::Component {
public:
    engine::Ref<engine::GameObject> label;

    void OnEnable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("label", &Offlineleadboard::label);
    }
};
