/*
 * Keeps one scroll position within its bounds by sending every write to it through Clamp.
 * BeginDrag, DragBy and EndDrag make up one gesture, and EndDrag leaves a velocity that Step then
 * spends over time. Grabbing the map or using ScrollBy cancels that velocity.
 */
#include "platform/levelmap/MapScroller.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MapScroller::SetBounds(float min, float max) {
    // Clamp needs min_ <= max_, so an inverted range shrinks to a point: 4 and 2 both become 3.
    if (max < min) min = max = (min + max) * 0.5f;
    min_ = min;
    max_ = max;
    position_ = Clamp(position_);
}

void MapScroller::SetPosition(float y) {
    position_ = Clamp(y);
}

float MapScroller::Clamp(float y) const {
    return std::clamp(y, min_, max_);
}

void MapScroller::BeginDrag() {
    dragging_ = true;
    velocity_ = 0;
}

void MapScroller::DragBy(float dy) {
    position_ = Clamp(position_ + dy);
}

void MapScroller::EndDrag(float flingVelocity) {
    dragging_ = false;
    velocity_ = std::clamp(flingVelocity, -maxSpeed, maxSpeed);
    if (std::fabs(velocity_) < stopSpeed) velocity_ = 0;
}

void MapScroller::ScrollBy(float dy) {
    velocity_ = 0;
    position_ = Clamp(position_ + dy);
}

void MapScroller::Step(float dt) {
    if (dragging_ || velocity_ == 0 || dt <= 0) return;
    float next = position_ + velocity_ * dt;
    position_ = Clamp(next);
    // Clamp returns an in-range value unchanged, so the exact comparison is true only past a
    // bound.
    if (position_ != next) {
        velocity_ = 0;  // a fling stops at the edge of the map, it does not bounce
        return;
    }
    velocity_ *= std::exp(-deceleration * dt);
    if (std::fabs(velocity_) < stopSpeed) velocity_ = 0;
}

}  // namespace engine
