/*
 * Advances the game one frame at a time and fixes the order in which scene callbacks, input,
 * scheduled work and engine systems run. RunFrame first updates the shared Time fields, which the
 * later stages run against, then takes as many fixed steps as the accumulated game time allows,
 * then the per-frame stages through rendering. RunFor repeats it, and Reset returns the clocks and
 * the carried-over time to zero.
 */
#include "platform/time/FrameLoop.h"

#include <algorithm>

#include "platform/core/EngineSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

namespace engine {
namespace {
const std::vector<EngineSystem*>& SystemList() {
    return EngineSystem::All();
}
// Game time not yet used up by fixed steps, carried from frame to frame.
double g_fixedAccumulator = 0;
}  // namespace

void FrameLoop::AddSystem(EngineSystem* system) {
    EngineSystem::Register(system);
}

const std::vector<EngineSystem*>& FrameLoop::Systems() {
    return SystemList();
}

void FrameLoop::RunFrame(float dt) {
    // A one-second stall counts as 0.25 s, and a negative step as 0.
    dt = std::clamp(dt, 0.f, 0.25f);
    Scene& scene = Scene::Get();
    Scheduler& seq = Scheduler::Get();

    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = dt;
    Time::unscaledTime_ += dt;
    Time::deltaTime_ = dt * Time::timeScale_;
    Time::time_ += Time::deltaTime_;

    scene.RunStarts();    // 1
    Input::BeginFrame();  // 2

    // 3: fixed steps keep fixed time within one step behind game time.
    g_fixedAccumulator += Time::deltaTime_;
    int steps = 0;
    // The small tolerance keeps rounding error from delaying a step that is due. With a fixed step
    // of 0.02, 0.05 s of game time gives two steps and carries 0.01.
    while (g_fixedAccumulator >= Time::fixedDeltaTime_ - 1e-9 && steps < kMaxFixedSteps) {
        g_fixedAccumulator -= Time::fixedDeltaTime_;
        ++steps;
        ++Time::fixedStepCount_;
        Time::fixedTime_ += Time::fixedDeltaTime_;
        Time::inFixedStep_ = true;
        scene.RunFixedUpdate();
        for (EngineSystem* s : SystemList()) s->FixedStep(Time::fixedDeltaTime_);
        seq.RunFixedStep();
        Time::inFixedStep_ = false;
    }
    // At the cap, drops the backlog beyond one step, so a slow frame does not burden the following
    // ones.
    if (steps == kMaxFixedSteps)
        g_fixedAccumulator = std::min<double>(g_fixedAccumulator, Time::fixedDeltaTime_);

    scene.RunUpdate();                                                  // 4
    seq.RunFrame();                                                     // 5
    for (EngineSystem* s : SystemList()) s->Animate(Time::deltaTime_);  // 6
    scene.RunLateUpdate();                                              // 7
    scene.FlushDestroyed();                                             // 8
    SceneManager::ApplyPending();
    for (EngineSystem* s : SystemList()) s->Render();  // 9
    seq.RunEndOfFrame();                               // 10
}

void FrameLoop::RunFor(float seconds, float dt) {
    // Counted in frames so that a paused game (time scale 0) cannot make this loop forever.
    if (dt <= 0) return;
    // Rounds to the nearest whole frame: 1 s at 0.15 runs 7 frames, 1.05 s in all.
    long frames = static_cast<long>(seconds / dt + 0.5);
    for (long i = 0; i < frames; ++i) RunFrame(dt);
}

void FrameLoop::ApplicationPause(bool paused) {
    Scene::Get().RunApplicationPause(paused);
}

void FrameLoop::Reset() {
    // Systems hear of the unload before the scene's objects go, and are reset only afterwards.
    for (EngineSystem* s : SystemList()) s->OnSceneUnload();
    Scene::Get().UnloadAll(true);
    Scheduler::Get().Clear();
    for (EngineSystem* s : SystemList()) s->Reset();
    SceneManager::Reset();
    Input::Reset();
    Application::Reset();
    Time::time_ = Time::unscaledTime_ = Time::fixedTime_ = 0;
    Time::deltaTime_ = Time::unscaledDeltaTime_ = 0;
    Time::timeScale_ = 1;
    Time::frameCount_ = 0;
    Time::fixedStepCount_ = 0;
    g_fixedAccumulator = 0;
}

}  // namespace engine
