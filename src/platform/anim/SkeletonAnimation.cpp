/*
 * Plays named clips one after another on a single track and keeps the parts' setup pose to return
 * to. SetAnimation and the queue both lead to Begin, which restores that pose, remembers values
 * not animated before, starts the clock and shows the first pose. Advance then moves the clock,
 * samples the clip and, at the end of a round, either hands over to the queue or completes a
 * single play. Clips are looked up by name again on each advance, so the list may change between
 * frames.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipFieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

HEXPOP_COMPONENT(SkeletonAnimation);

const AnimationClip* SkeletonAnimation::FindAnimation(std::string_view name) const {
    for (auto& a : animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

bool SkeletonAnimation::TrackOk(int track, const char* what) const {
    if (track == 0) return true;
    Log::Warning("SkeletonAnimation on {}: {} on track {}: only track 0 exists", Describe(), what, track);
    return false;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    if (!TrackOk(track, "SetAnimation")) return false;
    const AnimationClip* clip = FindAnimation(name);
    if (!clip) {
        Log::Warning("SkeletonAnimation on {}: no animation named \"{}\"", Describe(), name);
        return false;
    }
    // The queue is dropped only after both checks pass, so a refused call leaves the current play
    // and its queue as they were.
    queue_.clear();
    Begin(*clip, loop, 0);
    return true;
}

bool SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop) {
    if (!TrackOk(track, "AddAnimation")) return false;
    if (!FindAnimation(name)) {
        Log::Warning("SkeletonAnimation on {}: no animation named \"{}\"", Describe(), name);
        return false;
    }
    // A finished single play is no longer active, so an animation added after it starts at once.
    if (!playback_.active() && queue_.empty()) return SetAnimation(track, name, loop);
    queue_.push_back({std::string(name), loop});
    return true;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (!TrackOk(track, "ClearTrack")) return;
    queue_.clear();
    playback_.Stop();
    current_.clear();
    complete_ = false;
    RestoreSetup();
}

const std::string& SkeletonAnimation::CurrentAnimation(int track) const {
    // The result is a reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    return track == 0 ? current_ : kNone;
}

void SkeletonAnimation::RestoreSetup() {
    for (auto& s : setup_) {
        if (GameObject* part = AnimationClip::FindTarget(gameObject(), s.path))
            WriteClipProperty(*part, s.property, s.value);
    }
}

void SkeletonAnimation::Begin(const AnimationClip& clip, bool loop, double at) {
    // Must come before the values are read below, or a pose left by the previous animation would
    // be remembered as setup.
    RestoreSetup();
    bool report = std::find(reported_.begin(), reported_.end(), clip.name) == reported_.end();
    if (report) reported_.push_back(clip.name);  // once per animation: loops restart often
    // Values never animated before are in their setup pose now: remember them.
    for (auto& c : clip.curves) {
        bool known = std::any_of(setup_.begin(), setup_.end(), [&](const SetupValue& s) {
            return s.path == c.path && s.property == c.property;
        });
        GameObject* part = AnimationClip::FindTarget(gameObject(), c.path);
        float value = 0;
        if (!part || !ReadClipProperty(*part, c.property, value)) {
            if (report)
                Log::Warning(
                    "SkeletonAnimation on {}: animation \"{}\" moves {} of \"{}\", which is not there",
                    Describe(), clip.name, ClipPropertyName(c.property), c.path);
            continue;
        }
        // A value is remembered once, at its first use, and later animations do not overwrite it.
        // Missing parts are not recorded, so a part added later can still be picked up by another
        // Begin.
        if (!known) setup_.push_back({c.path, c.property, value});
    }
    current_ = clip.name;
    complete_ = false;
    playback_.Start(loop, at);
    clip.Sample(gameObject(), playback_.SampleTime(clip.length()));
}

void SkeletonAnimation::Start() {
    // An animation set before Start runs takes precedence over the starting one.
    if (!startingAnimation.empty() && current_.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::OnEnable() {
    AnimationSystem::Get().Add(this);
}

void SkeletonAnimation::OnDisable() {
    AnimationSystem::Get().Remove(this);
}

void SkeletonAnimation::Advance(float dt) {
    if (!playback_.active()) return;
    const AnimationClip* clip = FindAnimation(current_);
    if (!clip) {  // the animation list was changed under it
        playback_.Stop();
        return;
    }
    float length = clip->length();
    int before = playback_.cycles(length);
    // In the frame the play began the clock stands still, and the pose shown by Begin stays.
    if (!playback_.Advance(dt)) return;
    bool once = !playback_.loop();
    int after = playback_.cycles(length);
    // A single play ends once (even a one-key pose of no length); a loop ends each round.
    bool roundEnded = once ? !complete_ && playback_.finished(length) : after > before;
    // A copy, because Begin overwrites current_ before the event is raised.
    std::string name = current_;

    while (roundEnded && !queue_.empty()) {
        // The next one takes over at the end of this round, carrying the time past it.
        double end = once ? length : static_cast<double>(after) * length;
        // A loop of length 1 going from 0.98 to 1.03 has after = 1 and end = 1, so the next
        // animation begins 0.03 in. The tolerance can end a round slightly early, hence the floor
        // at 0.
        double over = std::max(0.0, playback_.time() - end);
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        const AnimationClip* nextClip = FindAnimation(next.name);
        // A queued animation that has since left the list is skipped and the next one tried. If
        // none is left, the current clip carries on below.
        if (!nextClip) continue;
        Begin(*nextClip, next.loop, over);
        if (once) onComplete.Raise(name);
        return;
    }
    clip->Sample(gameObject(), playback_.SampleTime(length));
    if (once && roundEnded) {
        // The state is settled before the event, so a handler may call SetAnimation or
        // AddAnimation; stopping afterwards would halt the animation it had just started.
        playback_.Stop();
        complete_ = true;
        onComplete.Raise(name);
    }
}

}  // namespace engine
