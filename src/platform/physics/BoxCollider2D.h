/*
 * Adds a box size to the common collider settings; SetSize reports a change so the shape is
 * rebuilt, while Reflect binds the field itself.
 */
#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A box turned with its object.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    template <class B>
    static void Reflect(B& b) {
        Collider2D::Reflect(b);
        b.Field("size", &BoxCollider2D::size_);
    }

protected:
    Shape2D MakeShape(Vec2 origin, Vec2 axis, Vec2 scale) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
