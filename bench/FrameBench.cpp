// One frame of a scene of 1,500 objects, each with an empty component: the cost the frame
// loop itself adds to every frame of the game.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/time/FrameLoop.h"

namespace {

struct Empty : engine::Component {};

void BM_FrameOf1500Objects(benchmark::State& state) {
    engine::FrameLoop::Reset();
    for (int i = 0; i < 1500; ++i) engine::GameObject::Create("o")->AddComponent<Empty>();
    engine::FrameLoop::RunFrame(1.f / 60.f);
    for (auto _ : state) engine::FrameLoop::RunFrame(1.f / 60.f);
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_FrameOf1500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace


