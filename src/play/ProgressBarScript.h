#pragma once
#include "platform/core/GameObject.h"

// The score bar of the game scene. Stand-in: it registers itself and takes the score; the fill
// and the star marks come with moves, targets and stars.
class ProgressBarScript : public engine::Component {
public:
    static inline engine::Ref<ProgressBarScript> Instance;

    void Start() override { Instance = this; }
    void UpdateDisplay(float score) { (void)score; }
};
