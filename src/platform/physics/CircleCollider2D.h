#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A circle. Its radius is scaled by the larger of the object's |x| and |y| world scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    template <class B>
    static void Reflect(B& b) {
        Collider2D::Reflect(b);
        b.Field("radius", &CircleCollider2D::radius_);
    }

protected:
    Shape2D MakeShape(Vec2 origin, Vec2 axis, Vec2 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
