/*
 * Builds a vertically scrolling level map and runs it each frame. Start lays out the level points,
 * fits a curve through them, creates the background, scenery, path, buttons and marker, then opens
 * the camera at the marker. Refresh reads stars and locks, updates the buttons and sends the
 * marker towards the highest open level. Update turns pointer and wheel input into scrolling or
 * level picks, walks the marker along the curve and finally copies the scroller's position to the
 * camera. Sprites are placed in the map's local space, while the scroller works in world heights.
 */
#include "platform/levelmap/LevelMap.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/levelmap/DigitNumberDrawer.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

namespace engine {

HEXPOP_COMPONENT(LevelMap);

namespace {
// Draw order on the background layer, back to front.
constexpr int kTileOrder = 0;
constexpr int kSeabedOrder = 1;
constexpr int kSceneryOrder = 2;
constexpr int kPathEdgeOrder = 3;
constexpr int kPathSandOrder = 4;
constexpr int kPathShineOrder = 5;
constexpr int kPathDotOrder = 6;
// The fling speed is the pointer's over its last tenth of a second.
constexpr double kFlingWindow = 0.1;
// The marker stands above its level's stars.
// The marker stands above its level, leaning away from the next one so it never covers it.
constexpr float kMarkerLift = 0.7f;
constexpr float kMarkerLean = 0.42f;
constexpr float kMarkerScale = 0.8f;
// The pin's ring, from the marker's point, for presses.
constexpr float kMarkerPinCentre = 0.12f;
constexpr float kMarkerPinRadius = 0.36f;
// Half the width of a phone's view at the map's camera size.
constexpr float kSceneryEdge = 2.8f;
// Control points of the path before level 1's.
constexpr int kLeadIn = 2;
constexpr float kCameraFollowRate = 5.f;

// Scenery placement repeats for a seed and never touches the game's random source.
struct Lcg {
    uint32_t s;
    float Next() {
        // Unsigned arithmetic wraps at 32 bits, so a seed gives the same sequence on every
        // platform.
        s = s * 1664525u + 1013904223u;
        // Drops the low eight bits, the least random ones in such a generator, and keeps 24, which
        // a float holds exactly. The result is at least 0 and below 1.
        return static_cast<float>((s >> 8) & 0xffffff) / static_cast<float>(0x1000000);
    }
};

SpriteRenderer* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at,
                          const char* layer, int order) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
}

LineRenderer* AddLine(GameObject& parent, const char* name, const std::vector<Vec2>& points, float width,
                      Color color, int order) {
    GameObject* o = GameObject::Create(name, &parent);
    auto* l = o->AddComponent<LineRenderer>();
    // The points are in the map's local space, so the line follows the map's transform.
    l->useWorldSpace = false;
    l->points.reserve(points.size());
    for (Vec2 p : points) l->points.push_back({p.x, p.y, 0});
    l->SetWidth(width);
    l->SetColor(color);
    l->sortingLayerName = "Background";
    l->sortingOrder = order;
    return l;
}

Vec2 SpriteWorldSize(const std::string& name, Vec2 fallback) {
    // The fallback gives the layout a usable size when no sprite is found; BuildBackground steps
    // by this height, so it must be above zero.
    const Sprite* s = SpriteLibrary::Find(name);
    return s ? s->WorldSize() : fallback;
}
}  // namespace

int LevelMap::CountLevelFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    if (!Resources::IsDataPath(folder)) return 0;
    std::error_code ec;
    fs::path dir = Resources::DataDir() / folder;
    int highest = 0;
    // With the error code, a missing or unreadable folder ends the loop instead of throwing, and
    // the highest number found so far is returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".txt") continue;
        std::string stem = p.stem().string();
        // Six digits at most keep stoi within an int. 12.txt and 007.txt count as 12 and 7, while
        // intro.txt is skipped.
        if (stem.empty() || stem.size() > 6 ||
            !std::all_of(stem.begin(), stem.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; }))
            continue;
        // The result is the highest number, not the number of files: 1.txt and 5.txt alone give 5,
        // and the map gets five buttons.
        highest = std::max(highest, std::stoi(stem));
    }
    return highest;
}

void LevelMap::ResetShared() {
    instance = nullptr;
    LevelSelected.Clear();
    MarkerTargetSet.Clear();
    MarkerArrived.Clear();
    progressManager.reset();
    numberDrawer.reset();
    markerLevel = 0;
}

void LevelMap::Awake() {
    instance = this;
}

void LevelMap::OnDestroy() {
    // A newer map may already have registered itself in Awake; its entry must survive the old
    // one's destruction.
    if (instance.Get() == this) instance = nullptr;
}

// The order matters: Refresh places the marker that Build creates, and the bounds are set before
// the scroller takes the marker's height.
void LevelMap::Start() {
    Build();
    Refresh();
    UpdateBounds();
    if (GameObject* m = marker_.Get()) scroller_.SetPosition(m->transform().position().y);
    ApplyCamera();
}

IMapProgressManager* LevelMap::Progress() const {
    // A component on the map's own object wins over the shared manager. The cast finds component
    // classes that also implement the interface, and the first match counts. The result can be
    // null, which Refresh handles.
    for (auto& c : gameObject().components()) {
        if (c->IsBeingDestroyed()) continue;
        if (auto* p = dynamic_cast<IMapProgressManager*>(c.get())) return p;
    }
    return progressManager.get();
}

ILevelNumberDrawer* LevelMap::NumberDrawer() {
    for (auto& c : gameObject().components()) {
        if (c->IsBeingDestroyed()) continue;
        if (auto* d = dynamic_cast<ILevelNumberDrawer*>(c.get())) return d;
    }
    return numberDrawer.get();
}

Vec3 LevelMap::Local(Vec2 p) const {
    return transform().TransformPoint({p.x, p.y, 0});
}

void LevelMap::Build() {
    if (built_) return;
    built_ = true;
    // At least one level, so front and back below are valid. With minLevels 10 and a highest file
    // of 25 the map has 25.
    const int count = std::max({1, minLevels, CountLevelFiles(levelsFolder)});
    levelPoints_.clear();
    for (int i = 0; i < count; ++i) {
        float fi = static_cast<float>(i);
        // Two waves of different lengths, so the path winds without repeating itself exactly.
        float x = pathAmplitude * std::sin(fi * pathTurn) + 0.22f * std::sin(fi * 2.1f + 0.6f);
        levelPoints_.push_back({x, fi * levelSpacing});
    }
    // Two lead-in points come first, then one for each level, then two lead-out points. The
    // lead-in count must match kLeadIn, or the marker would stop at the wrong levels.
    std::vector<Vec2> controls;
    // The path runs in from below the first level and out above the last, past the map's ends.
    controls.push_back({levelPoints_.front().x - 1.1f, -bottomMargin - 0.8f});
    controls.push_back({levelPoints_.front().x - 0.5f, -1.3f});
    controls.insert(controls.end(), levelPoints_.begin(), levelPoints_.end());
    Vec2 last = levelPoints_.back();
    controls.push_back({last.x * 0.4f, last.y + 1.4f});
    controls.push_back({last.x * 0.1f, last.y + topMargin + 1.f});
    // Has to come before BuildPath, which reads the curve's samples and length.
    path_.Build(controls, 16);
    // Both limits are local heights; UpdateBounds adds the map's own height.
    bottom_ = -bottomMargin;
    top_ = last.y + topMargin;

    GameObject& root = gameObject();
    BuildBackground(root, bottom_, top_);
    BuildScenery(root, bottom_, top_);
    BuildPath(root);
    BuildButtons(root);
    BuildMarker(root);
}

void LevelMap::BuildBackground(GameObject& root, float bottom, float top) {
    GameObject* bg = GameObject::Create("Background", &root);
    Vec2 tile = SpriteWorldSize(backgroundSprite, {6, 10});
    // Numbers the tiles across rows and columns so their names stay unique. The first row is
    // centred half a tile below the bottom: with a bottom of -3 and tiles 10 high, that is -8.
    int n = 0;
    // Columns either side cover wide windows; the tile's edges are its plain base colour.
    for (float y = bottom + tile.y / 2 - tile.y; y < top + tile.y; y += tile.y) {
        for (int c = -1; c <= 1; ++c)
            AddSprite(*bg, "Tile" + std::to_string(n++), backgroundSprite, {c * tile.x, y, 1}, "Background",
                      kTileOrder);
    }
    Vec2 bed = SpriteWorldSize(seabedSprite, {6, 3});
    for (int c = -1; c <= 1; ++c)
        AddSprite(*bg, "Seabed" + std::to_string(c + 1), seabedSprite, {c * bed.x, bottom + bed.y / 2, 0.5f},
                  "Background", kSeabedOrder);
}

void LevelMap::BuildScenery(GameObject& root, float bottom, float top) {
    GameObject* scenery = GameObject::Create("Scenery", &root);
    // Also keeps the size of the order list, used as a divisor below, from being zero.
    if (scenerySprites.empty()) return;
    Lcg rng{static_cast<uint32_t>(scenerySeed) * 2654435761u + 1u};
    // Estimates the path's x at a height by joining neighbouring levels with straight lines. With
    // a spacing of 2, height 5 gives f 2.5, halfway between levels 3 and 4. Heights beyond the
    // ends use the first or last level.
    auto pathX = [&](float y) {
        float f = std::clamp(y / levelSpacing, 0.f, static_cast<float>(levelPoints_.size() - 1));
        size_t i = static_cast<size_t>(f);
        size_t j = std::min(i + 1, levelPoints_.size() - 1);
        return levelPoints_[i].x + (levelPoints_[j].x - levelPoints_[i].x) * (f - static_cast<float>(i));
    };
    // Every piece shows once before any repeats, in an order shuffled for the seed.
    std::vector<size_t> order(scenerySprites.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Swaps each place with a random one at or before it. The remainder keeps the index below i
    // should the float product round up to i.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<size_t>(rng.Next() * static_cast<float>(i)) % i]);
    int n = 0;
    for (float y = bottom + 2.8f; y < top - 0.6f; y += 1.5f + rng.Next() * 0.6f) {
        const std::string& sprite = scenerySprites[order[static_cast<size_t>(n) % order.size()]];
        float px = pathX(y);
        // Pieces go on the side away from the path; within 0.2 of the middle a draw decides. Each
        // draw moves the generator on, so adding or reordering one changes the scenery that
        // follows for the same seed.
        float side = px > 0.2f ? -1.f : (px < -0.2f ? 1.f : (rng.Next() < 0.5f ? -1.f : 1.f));
        float s = 0.85f + rng.Next() * 0.25f;
        // For a piece 2 wide at scale 1 this is 1, which puts its centre between 1.75 and 2.05
        // from the middle.
        float halfWidth = SpriteWorldSize(sprite, {1, 1}).x * s / 2;
        // Towards the screen's edge, wide pieces showing most of themselves on a phone.
        float x = side * std::max(1.6f, kSceneryEdge - halfWidth * 0.75f - rng.Next() * 0.3f);
        // A piece too close to a button moves outwards, showing less of itself: with a half width
        // of 1 its centre goes to 2.5.
        for (Vec2 lp : levelPoints_) {
            if (Vec2::Distance(lp, {x, y}) < 0.6f + halfWidth) x = side * (kSceneryEdge - halfWidth * 0.3f);
        }
        SpriteRenderer* r = AddSprite(*scenery, "Piece" + std::to_string(n++), sprite, {x, y, 0},
                                      "Background", kSceneryOrder);
        r->transform().SetLocalScale({s, s, 1});
        r->flipX = side > 0;
    }
    // Beyond a phone's view, for wide windows: a looser band on both sides.
    for (float y = bottom + 3.4f; y < top - 0.6f; y += 2.2f + rng.Next() * 0.8f) {
        // The centres fall between 4 and 6.2 from the middle. n runs on from the loop above, which
        // continues both the names and the shuffled order.
        for (float side : {-1.f, 1.f}) {
            const std::string& sprite = scenerySprites[order[static_cast<size_t>(n) % order.size()]];
            float x = side * (kSceneryEdge + 1.2f + rng.Next() * 2.2f);
            float yy = y + (rng.Next() - 0.5f) * 1.2f;
            SpriteRenderer* r = AddSprite(*scenery, "Piece" + std::to_string(n++), sprite, {x, yy, 0},
                                          "Background", kSceneryOrder);
            float s = 0.8f + rng.Next() * 0.3f;
            r->transform().SetLocalScale({s, s, 1});
            r->flipX = rng.Next() < 0.5f;
        }
    }
}

void LevelMap::BuildPath(GameObject& root) {
    GameObject* path = GameObject::Create("Path", &root);
    // The three lines share these samples and lie over each other, widest at the back, so the edge
    // shows 0.08 on either side of the sand.
    const auto& pts = path_.samples();
    AddLine(*path, "Edge", pts, 0.62f, Color::FromRGBA8(9, 42, 78, 120), kPathEdgeOrder);
    AddLine(*path, "Sand", pts, 0.46f, Color::FromRGBA8(236, 205, 140), kPathSandOrder);
    AddLine(*path, "Shine", pts, 0.14f, Color::FromRGBA8(255, 244, 214, 90), kPathShineOrder);
    int n = 0;
    // s is a distance along the curve, so the dots are evenly spaced in bends too. Dots near a
    // button are left out without shifting the rest.
    for (float s = 0.2f; s < path_.Length(); s += 0.34f) {
        Vec2 p = path_.PointAt(s);
        bool nearButton = false;
        for (Vec2 lp : levelPoints_) nearButton = nearButton || Vec2::Distance(lp, p) < buttonRadius + 0.1f;
        if (nearButton) continue;
        AddSprite(*path, "Dot" + std::to_string(n++), pathDotSprite, {p.x, p.y, 0}, "Background",
                  kPathDotOrder);
    }
}

void LevelMap::BuildButtons(GameObject& root) {
    GameObject* levels = GameObject::Create("Levels", &root);
    MapLevelButton::Look look{buttonOpenSprite, buttonDoneSprite, buttonLockedSprite, lockSprite,
                              starOnSprite,     starOffSprite,    glowSprite};
    // The default drawer lives only for this call, which is enough because DrawNumber leaves
    // finished objects behind.
    DigitNumberDrawer digits;
    digits.digitSprites = digitSprites;
    digits.scale = 0.8f;
    digits.advance = 0.23f;
    ILevelNumberDrawer* drawer = NumberDrawer();
    if (!drawer) drawer = &digits;
    buttons_.clear();
    // Level n sits at index n - 1 in both levelPoints_ and buttons_; button and LevelPosition rely
    // on that.
    for (size_t i = 0; i < levelPoints_.size(); ++i) {
        int number = static_cast<int>(i) + 1;
        GameObject* o = GameObject::Create("Level_" + std::to_string(number), levels);
        o->transform().SetLocalPosition({levelPoints_[i].x, levelPoints_[i].y, 0});
        auto* b = o->AddComponent<MapLevelButton>();
        b->Build(number, look);
        if (GameObject* holder = b->numberHolder()) drawer->DrawNumber(*holder, number);
        buttons_.push_back(b);
    }
}

void LevelMap::BuildMarker(GameObject& root) {
    GameObject* m = GameObject::Create("PlayerMarker", &root);
    // The outer object follows the path while this child carries the scale and the bobbing. Update
    // finds it by the name Pin.
    GameObject* pin = GameObject::Create("Pin", m);
    pin->transform().SetLocalScale({kMarkerScale, kMarkerScale, 1});
    auto* r = pin->AddComponent<SpriteRenderer>();
    r->sprite = markerSprite;
    r->sortingLayerName = "MiddleGround";
    SpriteRenderer* face = AddSprite(*pin, "Face", markerFaceSprite, {0, -0.12f, 0}, "MiddleGround", 1);
    // Scales multiply down the hierarchy, so the face ends up at 0.8 * 0.52 = 0.416.
    face->transform().SetLocalScale({0.52f, 0.52f, 1});
    marker_ = m;
}

MapLevelButton* LevelMap::button(int n) const {
    // Numbers outside the map give null, and the stored reference may be empty as well, so callers
    // test the result.
    if (n < 1 || n > levelCount()) return nullptr;
    return buttons_[n - 1].Get();
}

Vec3 LevelMap::LevelPosition(int n) const {
    if (levelPoints_.empty()) return transform().position();
    // Unlike button, out-of-range numbers are pulled to the nearest level: 0 gives level 1.
    n = std::clamp(n, 1, levelCount());
    return Local(levelPoints_[n - 1]);
}

Vec3 LevelMap::MarkerRestPosition(int n) const {
    if (levelPoints_.empty()) return transform().position();
    n = std::clamp(n, 1, levelCount());
    // Level n is control n + 1, counting from 0, because of the two lead-in points.
    return Local(MarkerPoint(path_.DistanceOfControl(n + kLeadIn - 1)));
}

Vec2 LevelMap::MarkerOffset(int n) const {
    const int count = levelCount();
    // n counts from 1, so levelPoints_[n] is the next level. The last level has none and uses its
    // own x instead, which leans the marker towards the middle.
    float dx = n < count ? levelPoints_[n].x - levelPoints_[n - 1].x : levelPoints_[n - 1].x;
    return {dx >= 0 ? -kMarkerLean : kMarkerLean, kMarkerLift};
}

Vec2 LevelMap::MarkerPoint(float s) const {
    const int count = levelCount();
    // Between two levels the lean turns over smoothly.
    Vec2 offset = MarkerOffset(count);
    // Finds the first level at or beyond s. Before level 1 its own offset applies, and past the
    // last level the one set above stays.
    for (int n = 1; n <= count; ++n) {
        float at = path_.DistanceOfControl(n + kLeadIn - 1);
        if (s <= at + 1e-4f) {
            if (n == 1 || s >= at - 1e-4f) {
                offset = MarkerOffset(n);
            } else {
                float before = path_.DistanceOfControl(n + kLeadIn - 2);
                float t = (s - before) / std::max(1e-4f, at - before);
                // The cubic starts and ends with no slope. A quarter of the way, t 0.25 becomes
                // about 0.156, so a lean going from -0.42 to 0.42 is at about -0.29.
                offset = Vec2::Lerp(MarkerOffset(n - 1), MarkerOffset(n), t * t * (3 - 2 * t));
            }
            break;
        }
    }
    return path_.PointAt(s) + offset;
}

void LevelMap::Refresh() {
    if (!built_) return;
    IMapProgressManager* progress = Progress();
    const int count = levelCount();
    lastOpen_ = 1;
    // Everything is read before any button is updated, since the highest open level is known only
    // after the last one is checked.
    std::vector<int> stars(count, 0);
    std::vector<bool> locked(count, false);
    for (int n = 1; n <= count; ++n) {
        stars[n - 1] = progress ? progress->LoadLevelStarsCount(n) : 0;
        // Without a manager only level 1 is open.
        locked[n - 1] = progress ? progress->IsLevelLocked(n) : n >= 2;
        if (!locked[n - 1]) lastOpen_ = n;
    }
    for (int n = 1; n <= count; ++n) {
        if (MapLevelButton* b = button(n)) b->ShowState(stars[n - 1], locked[n - 1], n == lastOpen_);
    }

    // A target of 0 means the marker has not been placed yet.
    const bool first = markerTarget_ == 0;
    if (!first && markerTarget_ == lastOpen_) return;  // nothing new to walk to
    if (first) {
        // An explicit start level comes first, then the level last arrived at, then the open one.
        // With markerLevel 4 and level 5 open, the marker starts at 4 and walks to 5.
        int from = markerFromLevel > 0 ? markerFromLevel : (markerLevel > 0 ? markerLevel : lastOpen_);
        markerS_ = path_.DistanceOfControl(std::clamp(from, 1, count) + kLeadIn - 1);
    }
    markerTarget_ = lastOpen_;
    markerTargetS_ = path_.DistanceOfControl(lastOpen_ + kLeadIn - 1);
    walking_ = std::fabs(markerS_ - markerTargetS_) > 1e-4f;
    // Set even when there is nothing to walk, so the next WalkMarker still raises MarkerArrived.
    arrivalPending_ = true;
    // Lets the camera follow the marker again after the player had scrolled away.
    userScrolled_ = false;
    PlaceMarker();
    // Raised last, when the new target is fully stored and a handler can read or refresh the map.
    MarkerTargetSet.Raise({lastOpen_, MarkerRestPosition(lastOpen_)});
}

bool LevelMap::Pick(int n) {
    MapLevelButton* b = button(n);
    if (!b || b->locked) return false;
    LevelSelected.Raise({n, LevelPosition(n)});
    return true;
}

void LevelMap::UpdateBounds() {
    Camera* cam = Camera::main();
    float half = cam ? cam->orthographicSize : 5.f;
    float oy = transform().position().y;
    // Half a view is taken off each end so the camera's edges stop at the map's. With limits -3
    // and 30 and a half height of 5, the camera moves between 2 and 25.
    scroller_.SetBounds(oy + bottom_ + half, oy + top_ - half);
}

MapLevelButton* LevelMap::ButtonAtScreen(float x, float y) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vec3 w = cam->ScreenToWorldPoint({x, y, 0});
    MapLevelButton* best = nullptr;
    // Starting at the radius rejects presses outside every button; after that the nearest one
    // wins.
    float bestD = buttonRadius;
    for (const auto& ref : buttons_) {
        MapLevelButton* b = ref.Get();
        if (!b || !b->gameObject().activeInHierarchy()) continue;
        Vec3 p = b->transform().position();
        float d = Vec2::Distance({p.x, p.y}, {w.x, w.y});
        if (d <= bestD) {
            best = b;
            bestD = d;
        }
    }
    // The marker's pin stands for the level it stands at.
    GameObject* m = marker_.Get();
    // Buttons take precedence, and a walking marker is ignored because it stands at no level.
    if (!best && m && !walking_ && m->activeInHierarchy()) {
        Vec3 p = m->transform().position();
        if (Vec2::Distance({p.x, p.y + kMarkerPinCentre}, {w.x, w.y}) <= kMarkerPinRadius)
            best = button(markerTarget_);
    }
    return best;
}

void LevelMap::HandlePointer() {
    Camera* cam = Camera::main();
    if (!cam) return;
    // The floor keeps the divisions below finite.
    const float ppu = std::max(1e-3f, cam->PixelsPerUnit());
    const PointerPosition p = Input::mousePosition();
    const double now = Time::timeAsDouble();

    if (Input::GetMouseButtonDown(0)) {
        // A press that begins on the UI is ignored until the next press, even if it slides onto
        // the map.
        pressing_ = !EventSystem::IsPointerOverUI();
        if (pressing_) {
            dragging_ = false;
            pressX_ = p.x;
            pressY_ = p.y;
            lastY_ = p.y;
            samples_.clear();
            samples_.push_back({now, p.y});
            MapLevelButton* b = ButtonAtScreen(p.x, p.y);
            pressedLevel_ = b ? b->Number : 0;
            scroller_.Stop();  // a touch catches a gliding map
        }
    }
    if (!pressing_) return;

    // The threshold is in screen pixels. Once crossed, the press is a drag until release and can
    // no longer pick a level.
    if (!dragging_ && std::hypot(p.x - pressX_, p.y - pressY_) > dragThreshold) {
        dragging_ = true;
        userScrolled_ = true;
        pressedLevel_ = 0;
        scroller_.BeginDrag();
    }
    if (dragging_) {
        // Content follows the finger: the camera moves the other way.
        scroller_.DragBy(-(p.y - lastY_) / ppu);
        // Each frame drags by the movement since the last one. At 100 pixels per unit, 50 pixels
        // up moves the camera down by 0.5.
        lastY_ = p.y;
        samples_.push_back({now, p.y});
        while (samples_.size() > 2 && samples_.front().t < now - kFlingWindow) samples_.pop_front();
    }

    // Tested after the press branch, so a tap that goes down and up within one frame still picks.
    if (Input::GetMouseButtonUp(0)) {
        pressing_ = false;
        if (dragging_) {
            dragging_ = false;
            const Sample& first = samples_.front();
            double span = now - first.t;
            // A rise of 200 pixels in 0.1 seconds at 100 pixels per unit gives -20 units a second.
            // A span near zero gives no fling instead of a huge one.
            float v = span > 1e-4 ? static_cast<float>(-(p.y - first.y) / span) / ppu : 0.f;
            scroller_.deceleration = flingDeceleration;
            scroller_.EndDrag(v);
        } else if (pressedLevel_ > 0) {
            // Press and release must hit the same level, so sliding off a button cancels the pick.
            MapLevelButton* b = ButtonAtScreen(p.x, p.y);
            if (b && b->Number == pressedLevel_) Pick(pressedLevel_);
        }
        pressedLevel_ = 0;
    }
}

void LevelMap::WalkMarker(float dt) {
    if (walking_) {
        float step = markerSpeed * dt;
        float d = markerTargetS_ - markerS_;
        // Landing exactly on the target prevents overshooting and stepping back and forth around
        // it.
        if (std::fabs(d) <= step) {
            markerS_ = markerTargetS_;
            walking_ = false;
        } else {
            markerS_ += d > 0 ? step : -step;
        }
        PlaceMarker();
    }
    if (!walking_ && arrivalPending_) {
        // Cleared before the event, so a handler that calls Refresh can ask for another arrival
        // without losing it.
        arrivalPending_ = false;
        markerLevel = markerTarget_;
        MarkerArrived.Raise({markerTarget_, MarkerRestPosition(markerTarget_)});
    }
}

void LevelMap::PlaceMarker() {
    GameObject* m = marker_.Get();
    if (!m) return;
    Vec2 p = MarkerPoint(markerS_);
    m->transform().SetPosition(Local(p));
}

void LevelMap::ApplyCamera() {
    Camera* cam = Camera::main();
    if (!cam) return;
    Transform& t = cam->transform();
    Vec3 at = t.position();
    // Only the height is replaced; the camera keeps its x and depth.
    if (at.y != scroller_.position()) t.SetPosition({at.x, scroller_.position(), at.z});
}

void LevelMap::Update() {
    if (!built_) return;
    const float dt = Time::deltaTime();
    // Bounds are renewed each frame because the camera's size or the map's position may change.
    UpdateBounds();
    HandlePointer();
    if (!dragging_) {
        float wheel = Input::mouseScrollDelta();
        if (wheel != 0 && !EventSystem::IsPointerOverUI()) {
            scroller_.ScrollBy(wheel * wheelStep);
            userScrolled_ = true;
        }
    }
    scroller_.Step(dt);
    WalkMarker(dt);
    if (GameObject* m = marker_.Get()) {
        // Following pauses once the player scrolls and resumes when Refresh sets a new target.
        if (walking_ && !userScrolled_ && !scroller_.dragging()) {
            float pos = scroller_.position();
            float target = m->transform().position().y;
            // Closes part of the gap each frame: at 0.02 seconds that is a tenth. The limit of 1
            // stops frames longer than 0.2 seconds from overshooting.
            scroller_.SetPosition(pos + (target - pos) * std::min(1.f, kCameraFollowRate * dt));
        }
        // The pin bobs; the marker's own point stays where the game may measure it.
        if (Transform* pin = m->transform().Find("Pin"))
            pin->SetLocalPosition({0, 0.05f * std::sin(Time::time() * 3.2f), 0});
    }
    // The current level's glow pulses between 0.92 and 1.08 of its size.
    if (MapLevelButton* cur = button(lastOpen_)) {
        if (Transform* glow = cur->transform().Find("Glow")) {
            float s = 1.f + 0.08f * std::sin(Time::time() * 4.f);
            glow->SetLocalScale({s, s, 1});
        }
    }
    // Runs last so the camera shows this frame's drag, glide and marker following together.
    ApplyCamera();
}

}  // namespace engine
