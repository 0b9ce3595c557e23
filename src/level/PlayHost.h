#pragma once
#include "level/GameState.h"
#include "platform/core/GameObject.h"

// What the level builder asks of the game in play. The game controller is the host and
// installs itself in its Awake; level code reaches play only through this, so that the level
// never includes a higher folder.
class PlayHost {
public:
    virtual ~PlayHost() = default;

    // The host of the current scene, or nullptr (tools and tests that build parts alone).
    static PlayHost* Get() { return dynamic_cast<PlayHost*>(host_.Get()); }
    // The newest host wins; a destroyed one reads as none.
    static void Install(engine::Component* host) { host_ = host; }
    // The state of the level in play; Playing when there is no host.
    static GameState Status() {
        PlayHost* h = Get();
        return h ? h->State() : GameState::Playing;
    }

    virtual GameState State() const = 0;
    // The level file chosen to play (1 and up).
    virtual void LevelChosen(int level) = 0;
    // The level file's target total.
    virtual void TargetsToReach(int total) = 0;
    // The builder has fixed a wheel about its pivot: play begins at once.
    virtual void BoardFixed() = 0;
    // The board is built: show how many targets are reached.
    virtual void ShowTargetProgress() = 0;

private:
    static inline engine::Ref<engine::Component> host_;
};
