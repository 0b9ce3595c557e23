/*
 * Plays named clips on a game object. Play looks a clip up by name, restarts the playback clock
 * and tells AnimationSystem, whose frame step then calls Advance. Advance moves the clock, samples
 * the curves and sends the events passed since the previous step. The current clip is held by
 * name, not by pointer, so it is looked up again at each step.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipFieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

HEXPOP_COMPONENT(Animation);

const AnimationClip* Animation::GetClip(std::string_view clipName) const {
    for (auto& c : clips) {
        if (c.name == clipName) return &c;
    }
    return nullptr;
}

// Replacing keeps the clip's place in the list, and if it is playing, the next step samples the
// new curves at the time already reached. Either path can invalidate what an earlier GetClip
// pointer refers to.
void Animation::AddClip(AnimationClip clip) {
    for (auto& c : clips) {
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    }
    clips.push_back(std::move(clip));
}

bool Animation::Play(std::string_view clipName) {
    const AnimationClip* c = GetClip(clipName);
    if (!c) {
        Log::Warning("Animation on {}: no clip named \"{}\"", Describe(), clipName);
        return false;
    }
    if (std::find(reported_.begin(), reported_.end(), c->name) == reported_.end()) {
        reported_.push_back(c->name);  // once per clip: states replay their clips often
        for (auto& missing : c->MissingTargets(gameObject()))
            Log::Warning("Animation on {}: clip \"{}\" animates {}, which is not there", Describe(), c->name,
                         missing);
    }
    current_ = c->name;
    playback_.Start(c->loop);
    // Starting below 0 lets the first Advance pass an event at time 0; starting at 0 would drop
    // it.
    eventsDoneTo_ = -1;
    ++plays_;
    // Has no effect while the component is not enrolled; Add checks isPlaying on enrolment and
    // lists it then.
    AnimationSystem::Get().Playing(this);
    return true;
}

void Animation::Stop() {
    playback_.Stop();
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playback_.active() && current_ == clipName;
}

float Animation::normalizedTime() const {
    const AnimationClip* c = current_.empty() ? nullptr : GetClip(current_);
    if (!c) return 0;
    float l = c->length();
    // A clip without length cannot be divided by, so the cycle count decides between 0 and 1.
    if (l <= 0) return playback_.cycles(l) > 0 ? 1.f : 0.f;
    return playback_.finished(l) ? 1.f : static_cast<float>(playback_.time() / l);
}

void Animation::Awake() {
    for (size_t a = 0; a < clips.size(); ++a) {
        for (size_t b = a + 1; b < clips.size(); ++b) {
            if (clips[a].name == clips[b].name)
                Log::Warning("Animation on {}: two clips named \"{}\"; the first is used", Describe(),
                             clips[a].name);
        }
    }
}

void Animation::Start() {
    // A clip started before Start runs takes precedence over the automatic one.
    if (!playAutomatically.empty() && !playback_.active()) Play(playAutomatically);
}

void Animation::OnEnable() {
    AnimationSystem::Get().Add(this);
}

void Animation::OnDisable() {
    AnimationSystem::Get().Remove(this);
}

void Animation::Advance(float dt) {
    if (!playback_.active()) return;
    const AnimationClip* c = GetClip(current_);
    if (!c) {  // the clip list was changed under it
        playback_.Stop();
        return;
    }
    playback_.Advance(dt);
    float l = c->length();
    c->Sample(gameObject(), playback_.SampleTime(l));
    const bool finished = playback_.finished(l);
    if (!c->events.empty()) {
        double now = finished ? static_cast<double>(l) : playback_.time();
        // Names are copied because a handler may change the clip list, which would leave the event
        // pointers dangling.
        std::vector<std::string> due;
        for (const ClipEvent* e : c->EventsPassed(eventsDoneTo_, now, playback_.loop()))
            due.push_back(e->function);
        // Must be stored before sending: a handler that calls Play resets it to -1, and a later
        // write would undo that.
        eventsDoneTo_ = now;
        // A handler may start another clip (or this one again): that play is not stopped here.
        const uint64_t play = plays_;
        for (const std::string& message : due) {
            gameObject().SendMessage(message);
            // plays_ also changes when the same clip is restarted, which comparing names would
            // miss.
            if (plays_ != play) return;
        }
    }
    if (finished) playback_.Stop();
}

}  // namespace engine
