/*
 * Draws one frame: clears to the main camera's background, draws the world renderers back to
 * front, then runs the overlays. The sorted list is held between frames in a KeptOrder;
 * StillSorted decides whether it can be used again, and Ordered rebuilds it when not. Without a
 * target nothing happens, and without a camera only a black background and the overlays are drawn.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <string>

#include "platform/core/SafeCall.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/time/FrameLoop.h"

namespace engine {
namespace {

// A local static, so an overlay can be added during static initialisation, whatever order the
// files start in.
std::vector<std::function<void()>>& Overlays() {
    static std::vector<std::function<void()>> o;
    return o;
}

// Runs before main and puts the system in the frame loop without any explicit call.
const bool g_registered = [] {
    FrameLoop::AddSystem(&RenderSystem::Get());
    return true;
}();

}  // namespace

RenderSystem& RenderSystem::Get() {
    static RenderSystem s;
    return s;
}

void RenderSystem::AddOverlay(std::function<void()> draw) {
    Overlays().push_back(std::move(draw));
}

namespace {

// The last order worked out, kept while no renderer came, went or turned on or off and none
// changed its layer or order: a settled board would be sorted again every frame for nothing.
struct KeptOrder {
    struct Key {
        int order;
        std::string layer;
    };
    std::vector<Renderer*> renderers;
    std::vector<Key> keys;  // each renderer's sorting when the order was worked out
    uint64_t listVersion = 0;
    uint64_t enableEpoch = 0;
    bool valid = false;
};

KeptOrder& Kept() {
    static KeptOrder k;
    return k;
}

// The list version is compared before any kept pointer is followed, since a renderer that left the
// list may no longer exist. Layer and order are public fields that announce no change, so each one
// is compared with its kept copy.
bool StillSorted(const KeptOrder& k) {
    if (!k.valid || k.listVersion != ActiveListOf<Renderer>().version() ||
        k.enableEpoch != Component::EnableEpoch() || Scene::Get().HasMarkedObjects())
        return false;
    for (size_t i = 0; i < k.renderers.size(); ++i) {
        const Renderer& r = *k.renderers[i];
        const KeptOrder::Key& key = k.keys[i];
        if (r.sortingOrder != key.order || r.sortingLayerName != key.layer) return false;
    }
    return true;
}

const std::vector<Renderer*>& Ordered() {
    KeptOrder& k = Kept();
    if (StillSorted(k)) return k.renderers;
    struct Item {
        int layer;
        int order;
        uint64_t created;
        Renderer* r;
    };
    std::vector<Item> items;
    const auto& listed = ActiveListOf<Renderer>().items();
    items.reserve(listed.size());
    // Neighbours mostly share a layer (a board's balls): its index is looked up once for them.
    std::string_view lastName;
    int lastLayer = -1;
    for (Component* c : listed) {
        if (!ActiveList::Usable(*c)) continue;
        auto& r = static_cast<Renderer&>(*c);
        if (lastLayer < 0 || r.sortingLayerName != lastName) {
            lastName = r.sortingLayerName;
            lastLayer = SortingLayers::IndexOf(lastName);
        }
        items.push_back({lastLayer, r.sortingOrder, r.CreationIndex(), &r});
    }
    // Creation order settles ties. std::sort does not keep equal items in place, so without it
    // overlapping renderers could swap from one rebuild to the next.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.created < b.created;
    });
    k.renderers.clear();
    k.keys.clear();
    k.renderers.reserve(items.size());
    k.keys.reserve(items.size());
    for (const Item& i : items) {
        k.renderers.push_back(i.r);
        k.keys.push_back({i.r->sortingOrder, i.r->sortingLayerName});
    }
    k.listVersion = ActiveListOf<Renderer>().version();
    k.enableEpoch = Component::EnableEpoch();
    k.valid = true;
    return k.renderers;
}

}  // namespace

// Returns a copy, which a later rebuild of the kept list does not touch.
std::vector<Renderer*> RenderSystem::DrawOrder() {
    return Ordered();
}

void RenderSystem::Render() {
    (void)g_registered;
    if (!Graphics::HasTarget()) return;
    Camera* cam = Camera::main();
    Graphics::BeginFrame(cam ? cam->backgroundColor : Color::Black());
    if (cam) {
        // orthographicSize is half the height of the view: 1080 pixels at size 5 give 108 pixels a
        // unit. The lower bound avoids dividing by zero.
        float ppu = Graphics::height() / (2.f * std::max(cam->orthographicSize, 1e-4f));
        RenderContext ctx(cam->ViewCentre(), ppu, Graphics::width(), Graphics::height());
        for (Renderer* r : Ordered()) {
            Graphics::SetAmbient(r->ambient, r->ambientRate);
            SafeCall(*r, "Draw", [&] { r->Draw(ctx); });
        }
        // Otherwise the last renderer's ambient setting would carry over to the overlays.
        Graphics::SetAmbient(false);
    }
    for (auto& overlay : Overlays()) overlay();
    Graphics::EndFrame();
}

}  // namespace engine
