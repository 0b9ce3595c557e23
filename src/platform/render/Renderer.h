#pragma once
#include <string>

#include "platform/core/ActiveList.h"
#include "platform/core/Component.h"

namespace engine {

class RenderContext;

// Base of everything drawn in the world: the renderer sorts all of them by sorting layer (the
// order of "sortingLayers" in data/project.json), then sortingOrder, then creation order, and
// calls Draw on each enabled one whose object is active.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Idle motion that may be shown at a lower rate (a character breathing): when nothing else
    // on the screen changed, a window redraws for it only a few times a second.
    bool ambient = false;
    // Its own rate, in changes a second, for ambient motion that needs more than the default
    // few (the bugs' walk); 0 keeps the default.
    float ambientRate = 0;

    template <class B>
    static void Reflect(B& b) {
        b.Field("sortingLayerName", &Renderer::sortingLayerName)
            .Field("sortingOrder", &Renderer::sortingOrder)
            .Field("ambient", &Renderer::ambient)
            .Field("ambientRate", &Renderer::ambientRate);
    }

    virtual void Draw(RenderContext& context) = 0;

protected:
    void ActiveChanged(bool on) override { KeepInList(ActiveListOf<Renderer>(), on); }
};

}  // namespace engine
