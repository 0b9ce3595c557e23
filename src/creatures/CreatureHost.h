#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"

// What the creatures ask of the game in play: the freed character, the bugs' and pots' sounds,
// their scores, and what the butterfly reads of the game. The game controller is the host and installs itself
// in its Awake, so that the creatures never include a higher folder.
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
    // Points for a bug hit or a pot's catch, shown floating up from the position.
    virtual void CreatureScore(int value, engine::Vec3 position) = 0;
    // A pot caught the ball if it fell from the board (the win toss's balls pass the pots by,
    // as the end bonus counts them): it goes with a splash and no longer moves or touches
    // anything. False if the pot let it pass.
    virtual bool PotCaught(engine::GameObject& ball) = 0;
    // A pot's splash sound, unless too many already play.
    virtual void PotSound() = 0;
    // 2 while it rains (a long combo), else 1.
    virtual int DoubleScore() const = 0;
    virtual bool Paused() const = 0;
    virtual bool ArcadeMode() const = 0;
    // The object is a shot ball still on its way (it has not come to rest).
    virtual bool BallInFlight(const engine::GameObject& ball) const = 0;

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
