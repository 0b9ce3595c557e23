/*
 * Keeps a list of running tweens and steps them each time Advance is given the frame's game time.
 * Add stores an entry with its times already clamped; Advance then waits out the delay, reads the
 * start value, interpolates through tweeny and lands on the target. Entries leave by finishing, by
 * being replaced or stopped, or when their object goes. Completion messages are collected during
 * the pass and sent after it, because handlers can change the list.
 */
#include "platform/anim/TweenRunner.h"

// tweeny's headers use the fixed-width integer types without including their header.
#include <tweeny/tweeny.h>
#include <cstdint>
#include <optional>

#include "platform/anim/ClipPlayback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

using Ease = float (*)(float, float, float);
using Vec3Tween = tweeny::tween<float, float, float>;

// tweeny steps in whole ticks of at most 65535; progress is sought as a fraction of this.
constexpr int kTicks = 60000;

// The lambdas capture nothing, so each converts to the plain function pointer Ease. An empty name
// counts as known and runs linear; an unlisted one also gets linear but clears known, so that Add
// can warn.
Ease FindEase(const std::string& name, bool& known) {
    known = true;
    if (name == "easeInOutExpo")
        return [](float p, float a, float b) { return tweeny::easing::exponentialInOut.run(p, a, b); };
    if (name == "easeInOutBack")
        return [](float p, float a, float b) { return tweeny::easing::backInOut.run(p, a, b); };
    known = name == "linear" || name.empty();
    return [](float p, float a, float b) { return tweeny::easing::linear.run(p, a, b); };
}

}  // namespace

struct TweenRunner::Active {
    Ref<GameObject> target;
    Property property = Property::Position;
    bool local = false;
    Vec3 to;
    float duration = 0;
    float delay = 0;
    Ease ease = nullptr;
    std::string onComplete;
    uint64_t startFrame = 0;
    // Game seconds counted by Advance, delay included; it stands still while the object is
    // inactive.
    double elapsed = 0;
    std::optional<Vec3Tween> tween;  // made when the delay is over, from the values then
};

// Defined here, where Active is complete, because destroying the vector needs the full type.
TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

void TweenRunner::Add(GameObject& target, Property property, Vec3 to, float duration,
                      const TweenOptions& options) {
    bool known = true;
    Ease ease = FindEase(options.ease, known);
    if (!known)
        Log::Warning("tween of {}: unknown ease \"{}\", using linear", target.transform().Path(),
                     options.ease);
    ObjectId id = target.GetId();
    // Dropping the earlier entry first keeps at most one per object and property; its message goes
    // with it.
    std::erase_if(active_, [&](const Active& a) { return a.target.Id() == id && a.property == property; });
    Active a;
    a.target = &target;
    a.property = property;
    a.local = options.local && property == Property::Position;
    a.to = to;
    // Zero, negative and NaN times all become 0, which Advance finishes on the first step past the
    // delay.
    a.duration = duration > 0 ? duration : 0.f;
    a.delay = options.delay > 0 ? options.delay : 0.f;
    a.ease = ease;
    a.onComplete = options.onComplete;
    a.startFrame = Time::frameCount();
    active_.push_back(std::move(a));
}

int TweenRunner::count() const {
    return static_cast<int>(active_.size());
}

void TweenRunner::Stop(const GameObject& target) {
    ObjectId id = target.GetId();
    std::erase_if(active_, [&](const Active& a) { return a.target.Id() == id; });
}

bool TweenRunner::IsTweening(const GameObject& target) const {
    ObjectId id = target.GetId();
    for (auto& a : active_) {
        if (a.target.Id() == id) return true;
    }
    return false;
}

void TweenRunner::Clear() {
    active_.clear();
}

namespace {
// Has to read the same space that Write sets, or the tween would start from a value unrelated to
// its target.
Vec3 Read(const GameObject& o, TweenRunner::Property p, bool local) {
    const Transform& t = o.transform();
    if (p == TweenRunner::Property::Scale) return t.localScale();
    return local ? t.localPosition() : t.position();
}
void Write(GameObject& o, TweenRunner::Property p, bool local, Vec3 v) {
    Transform& t = o.transform();
    if (p == TweenRunner::Property::Scale)
        t.SetLocalScale(v);
    else if (local)
        t.SetLocalPosition(v);
    else
        t.SetPosition(v);
}
}  // namespace

void TweenRunner::Advance(float dt) {
    struct Done {
        Ref<GameObject> target;
        std::string message;
    };
    std::vector<Done> done;
    uint64_t frame = Time::frameCount();
    // The index moves on only when the entry stays; after an erase the next entry has slid into
    // slot i.
    for (size_t i = 0; i < active_.size();) {
        Active& a = active_[i];
        GameObject* o = a.target.Get();
        if (!o || o->IsBeingDestroyed()) {  // ends silently with its object
            active_.erase(active_.begin() + static_cast<long>(i));
            continue;
        }
        // Not in the frame it was made (it starts from there), nor while its object is hidden.
        if (a.startFrame == frame || !o->activeInHierarchy()) {
            ++i;
            continue;
        }
        a.elapsed += dt;
        // Time since the delay ended: with delay 0.5, duration 0.4 and elapsed 0.7, run is 0.2 and
        // the seek below goes to fraction 0.5, tick 30000 of 60000.
        double run = a.elapsed - a.delay;
        if (run < -ClipPlayback::kEpsilon) {
            ++i;
            continue;
        }
        if (!a.tween) {
            Vec3 from = Read(*o, a.property, a.local);
            a.tween =
                tweeny::from(from.x, from.y, from.z).to(a.to.x, a.to.y, a.to.z).during(kTicks).via(a.ease);
        }
        // A duration of 0 ends here, so the division by it further down is not reached.
        if (run >= a.duration - ClipPlayback::kEpsilon) {
            Write(*o, a.property, a.local, a.to);  // exactly on target, whatever the ease gives at 1
            if (!a.onComplete.empty()) done.push_back({a.target, std::move(a.onComplete)});
            active_.erase(active_.begin() + static_cast<long>(i));
            continue;
        }
        auto [x, y, z] = a.tween->seek(static_cast<float>(run / a.duration), true);
        Write(*o, a.property, a.local, {x, y, z});
        ++i;
    }
    // Messages go out once every tween has moved, so handlers may start or stop tweens freely.
    for (auto& d : done) {
        GameObject* o = d.target.Get();
        // An earlier handler in this loop may have destroyed the object, so it is looked up again.
        if (!o || o->IsBeingDestroyed()) continue;
        // Its own warning says which tween it was.
        if (o->SendMessageIfHandled(d.message) == 0)
            Log::Warning("tween of {} ended: no component handles message \"{}\"", o->transform().Path(),
                         d.message);
    }
}

}  // namespace engine
