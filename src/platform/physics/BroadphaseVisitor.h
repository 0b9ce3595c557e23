#pragma once
#include <box2d/box2d.h>

namespace engine {

// Calls `visit(b2Fixture*)` for every fixture whose fattened box meets an area or a ray; the
// exact test is the caller's. Used with b2BroadPhase::Query and b2BroadPhase::RayCast.
template <class F>
class BroadphaseVisitor {
public:
    BroadphaseVisitor(const b2BroadPhase& broadphase, F visit) : broadphase_(broadphase), visit_(visit) {}

    bool QueryCallback(int32 proxyId) {
        visit_(FixtureOf(proxyId));
        return true;
    }
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        visit_(FixtureOf(proxyId));
        return input.maxFraction;  // keep going: every hit is wanted
    }

private:
    b2Fixture* FixtureOf(int32 proxyId) const {
        return static_cast<b2FixtureProxy*>(broadphase_.GetUserData(proxyId))->fixture;
    }
    const b2BroadPhase& broadphase_;
    F visit_;
};

}  // namespace engine
