// Circle-overlap queries over a full board: 781 static boxes (0.47 x 0.47, layer 10) in a
// staggered grid of 71 rows of 11, and 770 static balls (radius 0.23, layer 9) in its first
// 70 rows. One iteration is 1,000 queries of radius 0.45 spread over the board.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/FrameLoop.h"

namespace {

using engine::Vec2;

constexpr int kRows = 71, kColumns = 11;
constexpr float kCell = 0.5f, kRowStep = 0.433f;

Vec2 Cell(int row, int column) {
    return {column * kCell + (row % 2 ? kCell / 2 : 0), row * kRowStep};
}

void BuildBoard() {
    engine::FrameLoop::Reset();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            Vec2 at = Cell(r, c);
            auto* mesh = engine::GameObject::Create("mesh");
            mesh->transform().SetPosition({at.x, at.y, 0});
            mesh->SetLayer(10);
            mesh->AddComponent<engine::BoxCollider2D>()->SetSize({0.47f, 0.47f});
            if (r == kRows - 1) continue;
            auto* ball = engine::GameObject::Create("ball");
            ball->transform().SetPosition({at.x, at.y, 0});
            ball->SetLayer(9);
            ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.23f);
        }
    }
}

std::vector<Vec2> QueryPoints() {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> x(-0.25f, kColumns * kCell), y(0, kRows * kRowStep);
    std::vector<Vec2> points(1000);
    for (auto& p : points) p = {x(rng), y(rng)};
    return points;
}

void BM_OverlapCircle1000OnBoard(benchmark::State& state) {
    BuildBoard();
    std::vector<Vec2> points = QueryPoints();
    size_t found = 0;
    for (auto _ : state) {
        for (Vec2 p : points) {
            auto hits = engine::Physics2D::OverlapCircleAll(p, 0.45f);
            found += hits.size();
            benchmark::DoNotOptimize(hits.data());
        }
    }
    state.counters["hits/query"] =
        static_cast<double>(found) / (1000.0 * static_cast<double>(state.iterations()));
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_OverlapCircle1000OnBoard)->Unit(benchmark::kMicrosecond);

// One physics step (sync, world step, write-back, trigger pass, delivery) of the same board
// with 10 balls flying through it; the rest of the frame loop is left out.
void BM_StepBoardWith10Balls(benchmark::State& state) {
    BuildBoard();
    engine::Physics2D::SetGravity({0, 0});
    for (int i = 0; i < 10; ++i) {
        auto* ball = engine::GameObject::Create("flying");
        ball->transform().SetPosition({0.5f * i, -1, 0});
        ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.23f);
        auto* rb = ball->AddComponent<engine::Rigidbody2D>();
        rb->SetVelocity({0.3f * i - 1.5f, 8});
    }
    engine::PhysicsSystem& physics = engine::PhysicsSystem::Instance();
    for (auto _ : state) physics.FixedStep(0.02f);
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_StepBoardWith10Balls)->Unit(benchmark::kMicrosecond);

}  // namespace
