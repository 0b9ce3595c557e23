#pragma once
#include <vector>

#include "platform/core/GameObject.h"

// The map's guard of the play window: while one of `window` is open, a picked level is ignored.
class WindowPlayOpen : public engine::Component {
public:
    static inline engine::Ref<WindowPlayOpen> instance;

    std::vector<engine::Ref<engine::GameObject>> window;

    void Awake() override { instance = this; }
    void Start() override { instance = this; }
    void OnDestroy() override;
    // Whether a window that blocks the play window is open.
    bool WindowPlayCanOpen() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("window", &WindowPlayOpen::window);
    }
};
