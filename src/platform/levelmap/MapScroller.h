#pragma once

namespace engine {

// The map's vertical scroll: a position kept between two bounds, moved by dragging, by wheel
// steps, and by a fling that slows down exponentially and stops dead at a bound.
class MapScroller {
public:
    // Fraction of its speed a fling loses per second is 1 - exp(-deceleration).
    float deceleration = 3.5f;
    // Below this speed (units a second) a fling stops.
    float stopSpeed = 0.05f;
    float maxSpeed = 40.f;

    // A range narrower than nothing (max below min) pins the position at its middle.
    void SetBounds(float min, float max);
    void SetPosition(float y);
    float position() const { return position_; }
    float min() const { return min_; }
    float max() const { return max_; }
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    bool gliding() const { return velocity_ != 0; }

    void BeginDrag();
    void DragBy(float dy);
    void EndDrag(float flingVelocity);
    void ScrollBy(float dy);
    void Stop() { velocity_ = 0; }
    void Step(float dt);

private:
    float Clamp(float y) const;
    float position_ = 0;
    float min_ = 0;
    float max_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
