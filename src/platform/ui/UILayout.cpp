/*
 * Works out where interface elements are and walks the object trees to draw and hit-test them.
 * Canvases lists the outermost canvases from bottom to top, CanvasPlacement gives each its
 * starting placement, and ChildPlacement derives a child's placement from its parent's on the way
 * down. DrawTree follows that order, while Raycast and HitTree go through it backwards.
 * PlacementOf does the same for a single object, climbing to the outermost canvas first.
 * Placements are not kept between walks.
 */
#include "platform/ui/UILayout.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SafeCall.h"
#include "platform/core/TypeInfo.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Initializing this constant registers Draw with the renderer, so no set-up call is needed.
const bool g_registered = [] {
    RenderSystem::AddOverlay([] { UILayout::Draw(); });
    return true;
}();

// The component as a T, or nullptr. Whether a kind of component is a T is remembered per kind:
// a dynamic_cast compares type names, and the hit test asks it of every component of the
// interface, every frame. Every component of one kind is of the same class.
template <class T>
T* As(Component& c) {
    struct Known {
        const TypeInfo* kind;
        bool is;
    };
    // There is one table for each T, it only grows, and it has no lock, so calls have to stay on
    // one thread.
    static std::vector<Known> known;
    const TypeInfo* kind = c.type();
    // Without type information there is no key to remember the answer under, so the cast is made
    // each time.
    if (!kind) return dynamic_cast<T*>(&c);
    for (const Known& k : known) {
        if (k.kind == kind) return k.is ? static_cast<T*>(&c) : nullptr;
    }
    T* t = dynamic_cast<T*>(&c);
    known.push_back({kind, t != nullptr});
    return t;
}

// GameObject::GetComponent<T>, through As.
template <class T>
T* Find(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (c->IsBeingDestroyed()) continue;
        if (T* t = As<T>(*c)) return t;
    }
    return nullptr;
}

// A nested canvas is already reached through the outer one's tree; listing it as a root too would
// draw it twice.
bool UnderAnotherCanvas(const Canvas& c) {
    for (const Transform* t = c.transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) return true;
    }
    return false;
}

// Does not check o itself: Canvases vets the roots and the loop below vets the children. A
// disabled graphic is skipped, but its children are still drawn.
void DrawTree(GameObject& o, const UIPlacement& p) {
    for (const auto& c : o.components()) {
        if (c->IsBeingDestroyed() || !c->enabled()) continue;
        if (auto* g = As<Graphic>(*c)) SafeCall(*g, "DrawUI", [&] { g->DrawUI(p); });
    }
    for (Transform* child : o.transform().children()) {
        GameObject& co = child->gameObject();
        if (!co.activeInHierarchy() || co.IsBeingDestroyed()) continue;
        DrawTree(co, UILayout::ChildPlacement(p, co));
    }
}

bool TakesHits(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (c->IsBeingDestroyed() || !c->enabled()) continue;
        auto* g = As<Graphic>(*c);
        if (g && g->raycastTarget) return true;
    }
    return false;
}

// Asks the children first, last one first, because they are drawn over o. A child may reach
// outside its parent's rectangle, so a point that misses o can still hit one of them.
GameObject* HitTree(GameObject& o, const UIPlacement& p, Vec2 point) {
    const auto& children = o.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& co = (*it)->gameObject();
        if (!co.activeInHierarchy() || co.IsBeingDestroyed()) continue;
        // Nothing in a leaf that takes no hits can be hit: its placement (a turn and a scale)
        // is not worth working out. This runs every frame the pointer is down.
        if (co.transform().childCount() == 0 && !TakesHits(co)) continue;
        if (GameObject* hit = HitTree(co, UILayout::ChildPlacement(p, co), point)) return hit;
    }
    return TakesHits(o) && p.Contains(point) ? &o : nullptr;
}

}  // namespace

std::vector<Canvas*> UILayout::Canvases() {
    (void)g_registered;
    std::vector<Canvas*> out;
    for (Component* c : ActiveListOf<Canvas>().items()) {
        auto* canvas = static_cast<Canvas*>(c);
        if (ActiveList::Usable(*c) && !UnderAnotherCanvas(*canvas)) out.push_back(canvas);
    }
    // Equal sorting orders fall back to creation order, so the result does not depend on how the
    // active list is arranged.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->CreationIndex() < b->CreationIndex();
    });
    return out;
}

UIPlacement UILayout::CanvasPlacement(const Canvas& canvas) {
    UIPlacement p;
    Canvas::Area a = canvas.ScreenArea();
    p.rect = {a.x, a.y, a.width, a.height};
    p.scaleFactor = canvas.scaleFactor();
    return p;
}

UIPlacement UILayout::ChildPlacement(const UIPlacement& parent, const GameObject& child) {
    // Without a RectTransform an object fills its parent.
    Vec2 aMin{0, 0}, aMax{1, 1}, pivot{0.5f, 0.5f}, pos{0, 0}, delta{0, 0};
    if (const RectTransform* rt = Find<RectTransform>(child)) {
        aMin = rt->anchorMin;
        aMax = rt->anchorMax;
        pivot = rt->pivot;
        pos = rt->anchoredPosition;
        delta = rt->sizeDelta;
    }
    const Rect& pr = parent.rect;
    float s = parent.scaleFactor;
    float ax0 = pr.x + pr.width * aMin.x, ax1 = pr.x + pr.width * aMax.x;
    float ay0 = pr.y + pr.height * aMin.y, ay1 = pr.y + pr.height * aMax.y;
    // The anchors' span is in pixels already, while delta is in canvas units and needs s. In a
    // parent 800 wide with s = 2, anchors 0 to 1 and a delta of -20 give 760; anchors both at 0.5
    // and a delta of 100 give 200.
    float w = (ax1 - ax0) + delta.x * s;
    float h = (ay1 - ay0) + delta.y * s;
    Vec2 pivotAt{ax0 + (ax1 - ax0) * pivot.x + pos.x * s, ay0 + (ay1 - ay0) * pivot.y + pos.y * s};
    const Transform& t = child.transform();
    Vec3 scale = t.localScale();
    UIPlacement p;
    p.scaleFactor = s;
    // The origin is the pivot, so the rotation and scale below act around it: a width of 200 with
    // pivot 0.5 runs from -100 to 100. Local scale goes into toScreen only, and children are laid
    // out in the unscaled rectangle.
    p.rect = {-w * pivot.x, -h * pivot.y, w, h};
    // The child's own transform applies first, then the parent's, so the parent has to be the left
    // factor.
    p.toScreen = parent.toScreen * Affine2::TRS(pivotAt, t.localRotation().ZDegrees(), {scale.x, scale.y});
    return p;
}

std::optional<UIPlacement> UILayout::PlacementOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    // Goes on to the top even after finding a canvas; the last one found overwrites the others and
    // is the outermost.
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        chain.push_back(o);
        if (const Canvas* c = o->GetComponent<Canvas>()) canvas = c;
    }
    if (!canvas) return std::nullopt;
    // The outermost canvas is the root; everything below it is laid out from there.
    auto root = std::find(chain.begin(), chain.end(), &canvas->gameObject());
    UIPlacement p = CanvasPlacement(*canvas);
    // The reverse iterator made from root starts at the element just before it, which is its
    // child. For a chain of button, panel, canvas this visits panel, then button; for the canvas
    // itself it visits nothing.
    for (auto it = std::make_reverse_iterator(root); it != chain.rend(); ++it) p = ChildPlacement(p, **it);
    return p;
}

GameObject* UILayout::Raycast(Vec2 screenPoint) {
    std::vector<Canvas*> canvases = Canvases();
    // The canvas drawn last is on top, so it is asked first and its hit ends the search.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (GameObject* hit = HitTree((*it)->gameObject(), CanvasPlacement(**it), screenPoint)) return hit;
    }
    return nullptr;
}

void UILayout::Draw() {
    for (Canvas* c : Canvases()) DrawTree(c->gameObject(), CanvasPlacement(*c));
}

}  // namespace engine
