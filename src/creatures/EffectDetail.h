#pragma once
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"

// One pooled effect of the EffectManager: the template, how many copies are made in advance,
// and the copies.
struct EffectDetail {
    engine::TemplateRef prefab;
    int pool = 1;
    std::vector<engine::Ref<engine::GameObject>> particles;
};

// In data: {"prefab": "Particles/BubbleExplosion", "pool": 24}. The copies are made at run time
// and are neither read nor copied.
template <>
struct engine::FieldTraits<EffectDetail> {
    static void Load(EffectDetail& v, const Json& j, LoadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected {\"prefab\": ..., \"pool\": ...}, got " + j.dump());
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "prefab")
                FieldTraits<TemplateRef>::Load(v.prefab, it.value(), ctx);
            else if (it.key() == "pool")
                FieldTraits<int>::Load(v.pool, it.value(), ctx);
            else
                ctx.Fail("unknown effect entry field \"" + it.key() + "\"");
        }
    }
    static void Copy(EffectDetail& d, const EffectDetail& s, const CloneContext&) {
        d.prefab = s.prefab;
        d.pool = s.pool;
        d.particles.clear();
    }
};
