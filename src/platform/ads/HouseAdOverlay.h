#pragma once
#include "platform/core/Component.h"

namespace engine {

// The canvas of the local advertising service's house adverts: it times the advert on screen
// and takes the press of its close buttons.
class HouseAdOverlay : public Component {
public:
    void Update() override;
    void OnClosePressed();

    template <class B>
    static void Reflect(B& b) {
        b.Message("OnClosePressed", &HouseAdOverlay::OnClosePressed);
    }
};

}  // namespace engine
