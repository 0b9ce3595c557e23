/*
 * Tosses a ball as part of the win, at the cost of one from the displayed limit. The count drops
 * at once while the toss itself waits in a coroutine, so calls made during that wait already see
 * the lower number.
 */
#include "ball/ball.h"
#include "level/LevelData.h"
#include "platform/device/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

void ball::Win() {
    // With 1 left, this call takes it to 0 and tosses; the next call does nothing.
    if (LevelData::LimitAmountDisplay() <= 0) return;
    LevelData::SetLimitAmountDisplay(LevelData::LimitAmountDisplay() - 1);
    StartCoroutine(WinRoutine2());
}

engine::Sequence ball::WinRoutine2() {
    co_await engine::WaitForSeconds(0.3f);
    engine::GameObject& self = gameObject();
    SetEnabled(false);
    setTarget = false;
    transform().SetParent(nullptr);
    self.SetLayer(13);
    self.tag = "Ball";
    // Tossed balls fly over the board's top strip and the walls, not behind them.
    for (auto* sr : self.GetComponentsInChildren<engine::SpriteRenderer>(true)) sr->sortingLayerName = "Foreground";
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = self.AddComponent<engine::Rigidbody2D>();
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(true);
    body->SetSimulated(true);
    body->SetKinematic(false);
    // Leftover speed is cleared so that the impulse below alone shapes the toss.
    body->SetVelocity({0, 0});
    body->SetGravityScale(1);
    float a = static_cast<float>(engine::Random::Range(5, 20));
    float b = static_cast<float>(engine::Random::Range(-5, 10));
    body->AddForce({b, a}, engine::ForceMode2D::Impulse);
}
