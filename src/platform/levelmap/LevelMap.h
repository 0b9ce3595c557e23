#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/levelmap/ILevelNumberDrawer.h"
#include "platform/levelmap/IMapProgressManager.h"
#include "platform/levelmap/LevelReachedEventArgs.h"
#include "platform/levelmap/MapLevelButton.h"
#include "platform/levelmap/MapPath.h"
#include "platform/levelmap/MapScroller.h"

namespace engine {

// The level map: one button "Level_" + N per level file, along a winding path over a scrolling
// sea floor, with a player marker that walks to the last open level. The map scrolls the main
// camera vertically (drag, fling, mouse wheel), inside the map's ends.
//
// The game plugs in through three things the map owns:
// - progress: a component on the map's object that implements IMapProgressManager (a scene's
//   stand-in, MapProgressTable), else the shared `progressManager`; with neither, no level has
//   stars and only level 1 is open;
// - numbers: a component on the map's object that implements ILevelNumberDrawer, else the shared
//   `numberDrawer`, else the map's own digit sprites;
// - notifications: LevelSelected when an open level is pressed (a locked one does nothing),
//   MarkerTargetSet when the marker is given the level it goes to, MarkerArrived once when it
//   gets there. They are process-wide, like the map's one-per-scene use.
//
// A press that starts over the interface (a window, a button of a canvas) never reaches the map.
class LevelMap : public Component {
public:
    static inline Ref<LevelMap> instance;
    static inline Event<const LevelReachedEventArgs&> LevelSelected;
    static inline Event<const LevelReachedEventArgs&> MarkerTargetSet;
    static inline Event<const LevelReachedEventArgs&> MarkerArrived;
    static inline std::shared_ptr<IMapProgressManager> progressManager;
    static inline std::shared_ptr<ILevelNumberDrawer> numberDrawer;
    // The level the marker last stood at, kept across scene loads so that a newly opened level
    // is walked to from the one before; 0 before the map has ever been shown.
    static inline int markerLevel = 0;

    // Buttons: the numbered level files in this data folder, and at least minLevels.
    std::string levelsFolder = "levels";
    int minLevels = 0;

    // Layout, in the map object's units: level 1 at y 0, each next one levelSpacing higher,
    // swinging left and right by pathAmplitude.
    float levelSpacing = 1.6f;
    float pathAmplitude = 1.45f;
    float pathTurn = 0.8f;
    float bottomMargin = 2.4f;
    float topMargin = 1.6f;
    float buttonRadius = 0.45f;
    int scenerySeed = 7;

    // Scrolling: a press moved further than dragThreshold screen pixels is a drag, not a tap.
    float dragThreshold = 12;
    float wheelStep = 0.9f;
    float flingDeceleration = 3.5f;

    // The marker walks at markerSpeed units a second. markerFromLevel > 0 makes it start there
    // (for showing the walk); otherwise it starts where it last stood.
    float markerSpeed = 2.5f;
    int markerFromLevel = 0;

    // Art.
    std::string backgroundSprite = "map_background";
    std::string seabedSprite = "map_seabed";
    std::vector<std::string> scenerySprites{"map_reef",  "map_coral",    "map_kelp",
                                            "map_shell", "map_starfish", "map_chest"};
    std::string pathDotSprite = "map_path_dot";
    std::string buttonOpenSprite = "map_level_open";
    std::string buttonDoneSprite = "map_level_done";
    std::string buttonLockedSprite = "map_level_locked";
    std::string lockSprite = "map_padlock";
    std::string starOnSprite = "star_full";
    std::string starOffSprite = "star_empty";
    std::string glowSprite = "map_level_glow";
    std::string markerSprite = "map_marker";
    std::string markerFaceSprite = "thrower_head";
    std::vector<std::string> digitSprites{"map_digit_0", "map_digit_1", "map_digit_2", "map_digit_3",
                                          "map_digit_4", "map_digit_5", "map_digit_6", "map_digit_7",
                                          "map_digit_8", "map_digit_9"};

    template <class B>
    static void Reflect(B& b) {
        b.Field("levelsFolder", &LevelMap::levelsFolder)
            .Field("minLevels", &LevelMap::minLevels)
            .Field("levelSpacing", &LevelMap::levelSpacing)
            .Field("pathAmplitude", &LevelMap::pathAmplitude)
            .Field("pathTurn", &LevelMap::pathTurn)
            .Field("bottomMargin", &LevelMap::bottomMargin)
            .Field("topMargin", &LevelMap::topMargin)
            .Field("buttonRadius", &LevelMap::buttonRadius)
            .Field("scenerySeed", &LevelMap::scenerySeed)
            .Field("dragThreshold", &LevelMap::dragThreshold)
            .Field("wheelStep", &LevelMap::wheelStep)
            .Field("flingDeceleration", &LevelMap::flingDeceleration)
            .Field("markerSpeed", &LevelMap::markerSpeed)
            .Field("markerFromLevel", &LevelMap::markerFromLevel)
            .Field("backgroundSprite", &LevelMap::backgroundSprite)
            .Field("seabedSprite", &LevelMap::seabedSprite)
            .Field("scenerySprites", &LevelMap::scenerySprites)
            .Field("pathDotSprite", &LevelMap::pathDotSprite)
            .Field("buttonOpenSprite", &LevelMap::buttonOpenSprite)
            .Field("buttonDoneSprite", &LevelMap::buttonDoneSprite)
            .Field("buttonLockedSprite", &LevelMap::buttonLockedSprite)
            .Field("lockSprite", &LevelMap::lockSprite)
            .Field("starOnSprite", &LevelMap::starOnSprite)
            .Field("starOffSprite", &LevelMap::starOffSprite)
            .Field("glowSprite", &LevelMap::glowSprite)
            .Field("markerSprite", &LevelMap::markerSprite)
            .Field("markerFaceSprite", &LevelMap::markerFaceSprite)
            .Field("digitSprites", &LevelMap::digitSprites)
            .Message("Refresh", &LevelMap::Refresh);
    }

    // Numbered level files ("1.txt", "2.txt", ...) in the data folder's `folder`: the highest
    // number, so that every file has its button.
    static int CountLevelFiles(const std::string& folder);
    // Forgets the shared progress manager, number drawer, marker level and every listener.
    static void ResetShared();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Reads the progress again: stars, locks, and the marker's walk to the last open level.
    void Refresh();
    // Presses level n as a tap would: raises LevelSelected unless the level is locked or missing.
    bool Pick(int n);

    int levelCount() const { return static_cast<int>(buttons_.size()); }
    MapLevelButton* button(int n) const;
    const std::vector<Ref<MapLevelButton>>& buttons() const { return buttons_; }
    int lastOpenLevel() const { return lastOpen_; }
    // Centre of level n's button in world units.
    Vec3 LevelPosition(int n) const;
    // Where the marker rests when it stands at level n.
    Vec3 MarkerRestPosition(int n) const;
    GameObject* marker() const { return marker_.Get(); }
    bool markerWalking() const { return walking_; }
    const MapScroller& scroller() const { return scroller_; }
    // The camera's y limits.
    float scrollMin() const { return scroller_.min(); }
    float scrollMax() const { return scroller_.max(); }

private:
    void Build();
    void BuildBackground(GameObject& root, float bottom, float top);
    void BuildScenery(GameObject& root, float bottom, float top);
    void BuildPath(GameObject& root);
    void BuildButtons(GameObject& root);
    void BuildMarker(GameObject& root);
    void UpdateBounds();
    void HandlePointer();
    void WalkMarker(float dt);
    void PlaceMarker();
    void ApplyCamera();
    Vec2 MarkerOffset(int n) const;
    Vec2 MarkerPoint(float s) const;
    IMapProgressManager* Progress() const;
    ILevelNumberDrawer* NumberDrawer();
    MapLevelButton* ButtonAtScreen(float x, float y) const;
    Vec3 Local(Vec2 p) const;

    bool built_ = false;
    MapPath path_;
    std::vector<Vec2> levelPoints_;  // local centres, index n - 1
    std::vector<Ref<MapLevelButton>> buttons_;
    Ref<GameObject> marker_;
    MapScroller scroller_;
    int lastOpen_ = 1;
    float bottom_ = 0;
    float top_ = 0;

    // Pointer.
    bool pressing_ = false;
    bool dragging_ = false;
    bool userScrolled_ = false;
    float pressX_ = 0, pressY_ = 0, lastY_ = 0;
    int pressedLevel_ = 0;
    struct Sample {
        double t;
        float y;
    };
    std::deque<Sample> samples_;

    // Marker.
    float markerS_ = 0;
    float markerTargetS_ = 0;
    int markerTarget_ = 0;
    bool walking_ = false;
    bool arrivalPending_ = false;
};

}  // namespace engine
