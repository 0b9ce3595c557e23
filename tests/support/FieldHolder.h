/*
 * Holds plain fields with defaults, and Reflect pairs each settable one with a string name through
 * a member pointer, so a builder can reach them by name on any instance.
 */
#pragma once
// A test component with one field of every kind scene files can set.
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"

namespace enginetest {

struct FieldHolder : engine::Component {
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    engine::Vec2 offset;
    engine::Vec3 place;
    engine::Color tint;
    engine::Ref<engine::GameObject> selfRef, childRef, objRef;
    engine::Ref<FieldHolder> holderRef;
    std::vector<int> list;
    std::vector<engine::Ref<engine::GameObject>> refs;
    engine::TemplateRef star;
    // Left out of Reflect, so it changes only through Awake: 0 before the first call, 1 after it.
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }

    // B needs a Field(name, member pointer) whose result accepts the next Field call. A new member
    // stays unknown to builders until it is chained here.
    template <class B>
    static void Reflect(B& b) {
        b.Field("count", &FieldHolder::count)
            .Field("speed", &FieldHolder::speed)
            .Field("flag", &FieldHolder::flag)
            .Field("label", &FieldHolder::label)
            .Field("offset", &FieldHolder::offset)
            .Field("place", &FieldHolder::place)
            .Field("tint", &FieldHolder::tint)
            .Field("selfRef", &FieldHolder::selfRef)
            .Field("childRef", &FieldHolder::childRef)
            .Field("objRef", &FieldHolder::objRef)
            .Field("holderRef", &FieldHolder::holderRef)
            .Field("list", &FieldHolder::list)
            .Field("refs", &FieldHolder::refs)
            .Field("star", &FieldHolder::star);
    }
};

}  // namespace enginetest
