#include "play/mainscript.h"

#include <algorithm>

#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Prefs.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/GamePlay.h"
#include "play/LevelCounter.h"
#include "play/ProgressBarScript.h"
#include "progress/InitScript.h"
#include "shooter/bouncer.h"
#include "ui/SoundBase.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

HEXPOP_COMPONENT(mainscript);

using engine::GameObject;

namespace {
constexpr const char* kSwish = "swish";

// A copy of the children: popping and border checks take balls off the parent while we walk it.
std::vector<engine::Ref<GameObject>> ChildRefs(GameObject& parent) {
    std::vector<engine::Ref<GameObject>> out;
    for (engine::Transform* t : parent.transform().children()) out.emplace_back(&t->gameObject());
    return out;
}

GameObject* FindIfUnset(const engine::Ref<GameObject>& field, const char* name) {
    if (GameObject* o = field.Get()) return o;
    return GameObject::Find(name);
}
}  // namespace

void mainscript::Awake() {
    Instance = this;
    PlayHost::Install(this);
    CreatureHost::Install(this);
    LevelCounter::levelsCounted += 1;
    // The game scene also runs when it is started on its own, without the map before it.
    if (!InitScript::Instance) gameObject().AddComponent<InitScript>();
    currentLevel = Prefs::LevelToPlay();
    StopControl = false;
    animTable.clear();
    if (GameObject* music = GameObject::Find(ObjectName::Music)) {
        if (auto* src = music->GetComponent<engine::MusicSource>()) src->volume = Prefs::Music.Get();
    }
    if (SoundBase* sounds = SoundBase::Instance.Get()) {
        if (auto* src = sounds->Audio.Get()) src->volume = Prefs::Sound.Get();
    }
    if (GameObject* c = GameObject::Find(ObjectName::LevelBuilder))
        creatorBall = c->GetComponent<::creatorBall>();
    // The launcher boxes and the board's ball parent are known by name when the scene does not
    // link them.
    boxCatapult = FindIfUnset(boxCatapult, Grid::kCatapult);
    boxSecond = FindIfUnset(boxSecond, Grid::kSecond);
    boxFirst = FindIfUnset(boxFirst, Grid::kFirst);
    Balls = FindIfUnset(Balls, ObjectName::BallParent);
    OwnSound();
}

engine::AudioSource* mainscript::OwnSound() {
    auto* src = GetComponent<engine::AudioSource>();
    if (!src) {
        // The controller's own source, for the swap's swish; added when the scene gives none.
        src = gameObject().AddComponent<engine::AudioSource>();
        src->playOnAwake = false;
    }
    return src;
}

void mainscript::Start() {
    score = 0;
    if (Prefs::NoSound.Get() == 1) noSound = true;
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::Playing);
    if (LevelData::mode == ModeGame::Rounded) {
        if (::creatorBall* builder = creatorBall.Get()) {
            for (auto& r : builder->CreatedBalls) {
                ball* b = ball::Of(r);
                if (b && b->gameObject().tag == Tag::CenterBall) {
                    centerBall = b;
                    break;
                }
            }
        }
    }
    if (TextObject* t = TextManager::Find(TextName::Scores)) t->UpdateInfor("0");
    // A butterfly now and then livens the board up; scenes may turn it off.
    if (butterflies) StartCoroutine(startButterfly());
}

void mainscript::Update() {
    // 1. The controller's own sound (the swap's swish): half volume, and silent while the sound
    // switch is off like every other effect.
    if (auto* src = GetComponent<engine::AudioSource>())
        src->volume = noSound ? 0.f : 0.5f * std::clamp(Prefs::Sound.Get(), 0.f, 1.f);

    // 2. Colour match of the ball that has just come to rest; it waits while play is held.
    if (checkBall && GamePlay::PlayAllowed()) {
        GameObject* settled = checkBall.Get();
        checkBall = nullptr;
        if (ball* b = settled->GetComponent<ball>()) b->checkNearestColor();
    }

    // 3. Detached balls, once the level builder's delayed check has come due.
    ::creatorBall* builder = creatorBall.Get();
    if (builder && builder->ballDestroy == BallDestroyType::Wait) {
        destroyAloneBall();
        builder->ballDestroy = BallDestroyType::None;
    }

    // 4. Timed drop.
    float now = engine::Time::time();
    if (arcadeMode && now > ArcadedropDownTime && GamePlay::Status() == GameState::Playing) {
        bounceCounter = 0;
        ArcadedropDownTime = now + 10;
        dropDownTime = now + 0.2f;
        dropDown();
    }

    // 5. Pending occupancy scan.
    if (now > dropDownTime && dropDownTime != 0) {
        dropDownTime = 0;
        StartCoroutine(getBallsForMesh());
    }

    // 6. Win test: repeated every frame, so Win wins over any state a sequence sets meanwhile.
    if (TargetCounter >= TotalTargets) {
        GamePlay* g = GamePlay::Instance.Get();
        if (g && g->GameStatus() != GameState::Win) g->SetGameStatus(GameState::Win);
    }

    // 7. Out of moves: one check per frame while it holds; each decides after its own wait.
    if (!Grid::stillHaveBalls && LevelData::LimitAmountDisplay() <= 0) StartCoroutine(GameOverRoutine());

    // 8, 9. Score bar and stars.
    if (ProgressBarScript* bar = ProgressBarScript::Instance.Get())
        bar->UpdateDisplay(static_cast<float>(score));
    SetStarComplete();
}

GameState mainscript::State() const {
    return GamePlay::Status();
}

void mainscript::BoardFixed() {
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::Playing);
}

void mainscript::ShowTargetProgress() {
    if (TextObject* t = TextManager::Find(TextName::Target)) t->UpdateInfor(TargetProgressText());
}

std::string mainscript::TargetProgressText() const {
    int shown = std::clamp(TargetCounter, 0, std::max(TotalTargets, 0));
    return std::to_string(shown) + "/" + std::to_string(TotalTargets);
}

void mainscript::ChangeBoost() {
    Grid* second = boxSecond ? boxSecond->GetComponent<Grid>() : nullptr;
    Grid* launch = boxCatapult ? boxCatapult->GetComponent<Grid>() : nullptr;
    GameObject* S = second ? second->busy.Get() : nullptr;
    if (!S || !launch) return;
    // Swish 0 of the sound player, played on the controller's own source until that exists.
    OwnSound()->PlayOneShot(kSwish);
    GameObject* C = launch->busy.Get();
    if (C) {
        if (ball* b = C->GetComponent<ball>()) b->newBall = false;
        if (engine::Camera* cam = engine::Camera::main()) C->transform().SetParent(&cam->transform());
    }
    // A next ball still sliding into its box would fight the move.
    if (auto* clip = S->GetComponent<engine::Animation>()) clip->Stop();
    engine::Tween::MoveTo(S, boxCatapult->transform().position(), 0.3f,
                          {.ease = "linear", .onComplete = "newBall"});
    if (C) engine::Tween::MoveTo(C, boxSecond->transform().position(), 0.3f, {.ease = "linear"});
    // At once, not after the moves.
    second->busy = C;
    launch->busy = S;
}

void mainscript::CheckBallsBorderCross() {
    GameObject* parent = Balls.Get();
    if (!parent) return;
    for (auto& r : ChildRefs(*parent)) {
        GameObject* o = r.Get();
        if (ball* b = o ? o->GetComponent<ball>() : nullptr) b->CheckBallCrossedBorder();
    }
}

void mainscript::destroyAllballs() {
    GameObject* parent = Balls.Get();
    if (!parent) return;
    for (auto& r : ChildRefs(*parent)) {
        GameObject* o = r.Get();
        if (o && o->tag != Tag::CenterBall) destroy(o);
    }
    CheckFreeChicken();
}

GameObject* mainscript::createFirstBall(engine::Vec3 position) {
    if (LevelData::LimitAmount() <= 0) return nullptr;
    LevelData::SetLimitAmount(LevelData::LimitAmount() - 1);
    ::creatorBall* builder = nullptr;
    if (GameObject* c = GameObject::Find(ObjectName::LevelBuilder))
        builder = c->GetComponent<::creatorBall>();
    if (!builder) return nullptr;
    GameObject* o =
        builder->createBall(position.x, position.y, position.z, static_cast<int>(BallColor::random), true, 1);
    // The factory keeps its template's depth; a launcher ball sits at the box's own.
    if (o) o->transform().SetPosition(position);
    return o;
}

void mainscript::SetColorsForNewBall() {
    GameObject* box = boxCatapult.Get();
    Grid* g = box ? box->GetComponent<Grid>() : nullptr;
    GameObject* held = g ? g->busy.Get() : nullptr;
    if (!held || creatorBall::colorsInGame.empty()) return;
    auto* kind = held->GetComponent<ColorBallScript>();
    if (!kind) return;
    for (auto& [k, c] : creatorBall::colorsInGame) {
        if (c == kind->mainColor) return;
    }
    int key = engine::Random::Range(0, static_cast<int>(creatorBall::colorsInGame.size()));
    int color = static_cast<int>(creatorBall::colorsInGame[key]);
    kind->SetColor(color);
    // The match compares tags: the tag follows the new colour.
    held->tag = ::creatorBall::GetTag(color);
}

// --- arcade drop -------------------------------------------------------------------------------

void mainscript::dropDown() {
    dropingDown = true;
    std::vector<engine::Ref<bouncer>> board;
    for (GameObject* o : engine::Scene::Get().AllObjects()) {
        if (o->layer() != Layer::Ball) continue;
        if (auto* b = o->GetComponent<bouncer>()) board.emplace_back(b);
    }
    for (auto& r : board) {
        if (bouncer* b = r.Get()) b->dropDown();
    }
    if (GameObject* c = GameObject::Find(ObjectName::LevelBuilder)) {
        if (auto* builder = c->GetComponent<::creatorBall>()) builder->createRow(0);
    }
}

engine::Sequence mainscript::getBallsForMesh() {
    uint32_t ballMask = Layer::Mask(Layer::Ball);
    for (GameObject* slot : GameObject::FindGameObjectsWithTag(Tag::Mesh)) {
        Grid* g = slot->GetComponent<Grid>();
        if (!g) continue;
        // A slot a ball has left keeps its old occupant unless another is found in it.
        for (engine::Collider2D* c :
             engine::Physics2D::OverlapCircleAll(slot->transform().position().xy(), 0.1f, ballMask))
            g->busy = &c->gameObject();
    }
    co_await engine::WaitForSeconds(0.2f);
}

// --- out of moves, stars, the cleared wheel -------------------------------------------------------

engine::Sequence mainscript::GameOverRoutine() {
    co_await engine::WaitForSeconds(0.7f);
    // A move granted meanwhile, or a board already empty, cancels the loss.
    if (LevelData::LimitAmountDisplay() > 0 || GamePlay::Status() != GameState::Playing) co_return;
    ::creatorBall* builder = creatorBall.Get();
    bool anyBall =
        builder && std::any_of(builder->CreatedBalls.begin(), builder->CreatedBalls.end(),
                               [](const engine::Ref<BoardBall>& r) { return static_cast<bool>(r); });
    if (!anyBall) co_return;
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::GameOver);
}

void mainscript::SetStarComplete() {
    int s = score;
    if (s >= LevelData::star1 && stars <= 0) stars = 1;
    if (s >= LevelData::star2 && stars <= 1) stars = 2;
    if (s >= LevelData::star3 && stars <= 2) stars = 3;
    // Entry 2 of the markers is never touched, and nothing is hidden again.
    auto show = [this](size_t i) {
        if (i < starsObject.size()) {
            if (GameObject* o = starsObject[i].Get()) o->SetActive(true);
        }
    };
    if (s >= LevelData::star1) show(0);
    if (s >= LevelData::star2) show(1);
    if (s >= LevelData::star3) show(3);
}

void mainscript::CheckFreeChicken() {
    if (LevelData::mode != ModeGame::Rounded || GamePlay::Status() != GameState::Playing) return;
    StartCoroutine(CheckFreeChickenCor());
}

engine::Sequence mainscript::CheckFreeChickenCor() {
    co_await engine::WaitEndOfFrame();
    co_await engine::WaitForSeconds(0.5f);
    bool clear = true;
    if (GameObject* parent = Balls.Get()) {
        for (engine::Transform* t : parent->transform().children()) {
            GameObject& o = t->gameObject();
            // Falling balls ("Ball") and the centre ball do not hold the wheel.
            if (o.tag == Tag::Ball || o.tag == Tag::CenterBall) continue;
            ball* b = o.GetComponent<ball>();
            if (!b || !b->destroyed) {
                clear = false;
                break;
            }
        }
    }
    if (!clear) {
        creatorBall::GetColorsInGame();
        if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::Playing);
        co_return;
    }
    engine::Ref<GameObject> center = GameObject::FindWithTag(Tag::CenterBall);
    if (!center) co_return;
    if (auto* sr = center->GetComponent<engine::SpriteRenderer>())
        sr->sortingLayerName = SortingLayer::UILayer;
    engine::Vec3 p0 = center->transform().position();
    // The wheel's prisoner is freed: it drops to the ground as the centre ball flies off.
    CreateCharacterFall(p0);
    engine::AnimationCurve x({{0, p0.x}, {0.5f, 2.3f}});
    engine::AnimationCurve y({{0, p0.y}, {0.5f, 6.f}});
    y.AddKey(0.2f, p0.y - 1);
    float start = engine::Time::time();
    while (true) {
        co_await engine::WaitEndOfFrame();
        GameObject* c = center.Get();
        if (!c) co_return;
        float t = engine::Time::time() - start;
        if (t >= 0.6f) {
            engine::Destroy(c);
            co_return;
        }
        c->transform().SetPosition({x.Evaluate(t), y.Evaluate(t), 0});
        c->transform().SetRotation(c->transform().rotation() * engine::Quat::Euler(0, 0, 10));
    }
}
