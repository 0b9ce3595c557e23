/*
 * Makes balls from a template, sizes them to the screen and lists them until they are destroyed.
 * Create finds or builds the one factory object, which outlives scene changes, and has to run
 * before GetBall because it supplies the template and the parent. GetBall adds to the list;
 * Update, DestroyBall and Reset take from it. The base scale is measured for the first ball after
 * a reset and reused for the ones that follow.
 */
#include "level/BallMeshRegister.h"

#include <algorithm>

#include "level/BoardBall.h"
#include "level/ObjectNames.h"
#include "level/creatorBall.h"
#include "platform/core/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/ScreenShape.h"

HEXPOP_COMPONENT(BallMeshRegister);

BallMeshRegister* BallMeshRegister::Create(const engine::TemplateRef& ballTemplate) {
    BallMeshRegister* f = instance.Get();
    if (!f) {
        auto* holder = engine::GameObject::Create(ObjectName::BallFactory);
        engine::DontDestroyOnLoad(holder);
        f = holder->AddComponent<BallMeshRegister>();
        instance = f;
        f->Meshes = holder;
    }
    f->box = ballTemplate;
    f->Reset();
    return f;
}

BoardBall* BallMeshRegister::GetBall() {
    // The far-off position keeps a new ball clear of the board until the caller places it.
    engine::GameObject* o =
        engine::Instantiate(box, engine::Vec3{-999, -999, 0}, engine::Quat::Identity(), Meshes.Get());
    if (!o) return nullptr;
    o->SetActive(true);
    BoardBall* b = o->GetComponent<BoardBall>();
    if (!b) {
        engine::Log::Warning("ball template \"{}\" has no ball component", box.path);
        engine::Destroy(o);
        return nullptr;
    }
    CreatedBalls.emplace_back(b);
    ++currentBall;
    if (!isFirstScale) {
        engine::Camera* cam = engine::Camera::main();
        float ortho = cam ? cam->orthographicSize : 5.f;
        // Twice the orthographic size is the visible height, so dividing by the screen height
        // gives world units per pixel.
        float boardWidth =
            2.f * ortho / static_cast<float>(engine::Screen::height()) * ScreenShape::BoardWidth();
        float spriteWidth = 1.1f;
        if (engine::GameObject* t = box.Get()) {
            if (auto* sr = t->GetComponent<engine::SpriteRenderer>(); sr && sr->SpriteSize().x > 0)
                spriteWidth = sr->SpriteSize().x;
        }
        scaleBall = boardWidth / spriteWidth / static_cast<float>(creatorBall::columns + 1) - 0.1f;
        originScale = scaleBall;
        isFirstScale = true;
    }
    screenWidth = engine::Screen::width();
    // Worked out from originScale each time, so the additions do not pile up from ball to ball.
    // With originScale 0.5, scaleBall is 0.607, the ball's scale 0.602 and the search radius
    // 0.552.
    scaleBall = originScale + 0.107f;
    increaseRadius = -0.05f;
    float s = scaleBall - 0.005f;
    o->transform().SetLocalScale({s, s, s});
    radiusSearch = std::min(s + increaseRadius, 0.8f);
    o->SetActive(true);
    o->transform().SetLocalRotation(engine::Quat::Identity());
    b->Initialize();
    o->name = std::string(ObjectName::Ball) + "_" + std::to_string(currentBall);
    return b;
}

void BallMeshRegister::Update() {
    // Goes over a copy, because DestroyBall erases from CreatedBalls and would invalidate the
    // loop's iterators.
    for (const engine::Ref<BoardBall>& r : std::vector<engine::Ref<BoardBall>>(CreatedBalls)) {
        BoardBall* b = r.Get();
        if (b && !b->transform().parent() && b->transform().position().y <= -16) DestroyBall(b);
    }
}

void BallMeshRegister::DestroyBall(BoardBall* b) {
    if (!b) return;
    // Entries whose ball is already gone are dropped along with this one.
    std::erase_if(CreatedBalls, [b](auto& r) { return r.Get() == b || !r; });
    engine::Destroy(&b->gameObject());
}

void BallMeshRegister::Reset() {
    for (auto& r : CreatedBalls) {
        if (BoardBall* b = r.Get()) engine::Destroy(&b->gameObject());
    }
    CreatedBalls.clear();
    currentBall = 0;
    // Makes the next GetBall measure the scale again, since the screen or the template may differ
    // by then.
    isFirstScale = false;
}
