/*
 * Holds one landing place as plain data, with the field traits that read it from JSON and copy it.
 * Load changes only the fields whose keys are present: an entry with just a layer of 4 keeps the
 * scale 1, 1 and an unset point. Anything but an object, or an unknown key, is reported through
 * ctx.Fail.
 */
#pragma once
#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"

// A landing place of the freed character: the point, the character's scale there and its draw
// order.
struct PointCharacterFall {
    engine::Ref<engine::GameObject> point;
    engine::Vec2 scale{1, 1};
    int layer = 0;
};

// In data: {"point": "Ground/Fall1", "scale": [0.5, 0.5], "layer": 4}.
template <>
struct engine::FieldTraits<PointCharacterFall> {
    static void Load(PointCharacterFall& v, const Json& j, LoadContext& ctx) {
        if (!j.is_object())
            ctx.Fail("expected {\"point\": ..., \"scale\": ..., \"layer\": ...}, got " + j.dump());
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "point")
                FieldTraits<Ref<GameObject>>::Load(v.point, it.value(), ctx);
            else if (it.key() == "scale")
                FieldTraits<Vec2>::Load(v.scale, it.value(), ctx);
            else if (it.key() == "layer")
                FieldTraits<int>::Load(v.layer, it.value(), ctx);
            else
                ctx.Fail("unknown landing point field \"" + it.key() + "\"");
        }
    }
    static void Copy(PointCharacterFall& d, const PointCharacterFall& s, const CloneContext& ctx) {
        // The reference is copied by its own traits because they take the clone context; the plain
        // values need none.
        FieldTraits<Ref<GameObject>>::Copy(d.point, s.point, ctx);
        d.scale = s.scale;
        d.layer = s.layer;
    }
};
