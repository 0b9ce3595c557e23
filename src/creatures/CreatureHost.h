#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"

// What the creatures ask of the game in play: the freed character, a bug's hit sound and its
// score. The game controller is the host and installs itself in its Awake, so that the
// creatures never include a higher folder.
class CreatureHost {
public:
    virtual ~CreatureHost() = default;

    // The host of the current scene, or nullptr (tests that build creatures alone).
    static CreatureHost* Get() { return dynamic_cast<CreatureHost*>(host_.Get()); }
    // The newest host wins; a destroyed one reads as none.
    static void Install(engine::Component* host) { host_ = host; }

    // A freed character drops from the position onto a landing point.
    virtual void CreateCharacterFall(engine::Vec3 position) = 0;
    // A falling ball bumped into a bug: the hit sound, unless too many already play.
    virtual void BugHitSound() = 0;
    // Points for a bug hit, shown floating up from the position.
    virtual void BugHitScore(int value, engine::Vec3 position) = 0;

private:
    static inline engine::Ref<engine::Component> host_;
};

// What a bug reads and counts on the ball that bumps into it.
class BugTarget {
public:
    virtual ~BugTarget() = default;
    virtual int HitBug1() const = 0;
    // Values above 2 are ignored: a ball scores from two bug hits at most.
    virtual void SetHitBug1(int v) = 0;
};
