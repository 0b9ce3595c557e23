#include "play/GamePlay.h"

#include <string>

#include "ads/AdsEvents.h"
#include "ball/ball.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "play/mainscript.h"
#include "progress/InitScript.h"
#include "shooter/ShootFx.h"
#include "ui/SoundBase.h"

HEXPOP_COMPONENT(GamePlay);

using engine::GameObject;

namespace {
// The balls the win drops leave the scene this long after they start to fall.
constexpr float kDropLifetime = 5;

// A window of the scene's canvas, shown or hidden.
GameObject* CanvasChild(const char* name) {
    GameObject* canvas = GameObject::Find(ObjectName::Canvas);
    engine::Transform* t = canvas ? canvas->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

void DropBall(GameObject* o) {
    if (!o) return;
    if (ball* b = o->GetComponent<ball>()) b->StartFall();
    engine::Destroy(o, kDropLifetime);
}
}  // namespace

void GamePlay::Awake() {
    Instance = this;
}

void GamePlay::Start() {
    // The launcher boxes hand their balls to the win toss when the win begins.
    for (const char* box : {Grid::kCatapult, Grid::kSecond}) {
        GameObject* o = GameObject::Find(box);
        Grid* g = o ? o->GetComponent<Grid>() : nullptr;
        if (!g) continue;
        engine::Ref<Grid> r = g;
        onWinBegin.Add(
            [r] {
                if (Grid* x = r.Get()) x->OnWin();
            },
            g);
    }
    // The baby pandas cheer at a win and sulk at a loss.
    if (creatorBall* cb = creatorBall::Instance.Get()) {
        engine::Ref<creatorBall> r = cb;
        onWinBegin.Add(
            [r] {
                if (creatorBall* x = r.Get()) x->PlayBabyAnimations(0);
            },
            cb);
        onLose.Add(
            [r] {
                if (creatorBall* x = r.Get()) x->PlayBabyAnimations(1);
            },
            cb);
    }
    // The launcher character sulks when the lose screen starts; the listener goes with it.
    if (ShootFx* fx = ShootFx::instance.Get()) {
        engine::Ref<ShootFx> r = fx;
        onLose.Add(
            [r] {
                if (ShootFx* x = r.Get()) x->OnLose();
            },
            fx);
    }
}

void GamePlay::Update() {
    if (developerKeys) ReadDeveloperKeys();
}

void GamePlay::ReadDeveloperKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::W)) SetGameStatus(GameState::Win);
    if (Input::GetKeyDown(KeyCode::L)) {
        LevelData::SetLimitAmount(0);
        LevelData::SetLimitAmountDisplay(0);
        SetGameStatus(GameState::GameOver);
    }
    if (Input::GetKeyDown(KeyCode::D)) {
        if (mainscript* m = mainscript::Instance.Get()) m->destroyAllballs();
    }
    if (Input::GetKeyDown(KeyCode::M)) {
        LevelData::SetLimitAmount(1);
        LevelData::SetLimitAmountDisplay(1);
    }
}

void GamePlay::SetGameStatus(GameState v) {
    GameState c = gameStatus;
    if (v == c) {
        // Two waits may run: the first to end resumes play.
        if (v == GameState::WaitAfterClose) StartCoroutine(WaitAfterClose());
        return;
    }
    // The advert placements hear of the change first, once they exist.
    if (AdsEvents::THIS) AdsEvents::CheckAdsEvents(v);
    switch (v) {
        case GameState::GameOver:
            StopAllCoroutines();
            StartCoroutine(LoseAction());
            break;
        case GameState::Win:
            StopAllCoroutines();
            engine::Log::Debug("winStarted {}", winStarted ? "True" : "False");
            if (!winStarted) StartCoroutine(WinAction());
            break;
        case GameState::WaitAfterClose:
            StartCoroutine(WaitAfterClose());
            break;
        case GameState::Tutorial:
            v = c == GameState::Playing ? GameState::Tutorial : GameState::Playing;
            break;
        default:
            break;
    }
    gameStatus = v;
    onStateChanged.Raise(v);
}

void GamePlay::ShowPreTutorial() {
    if (GameObject* w = CanvasChild(ObjectName::PreTutorial)) w->SetActive(true);
}

engine::Sequence GamePlay::WaitAfterClose() {
    co_await engine::WaitForSeconds(0.5f);
    SetGameStatus(GameState::Playing);
}

engine::Sequence GamePlay::LoseAction() {
    co_await engine::WaitForSeconds(0.2f);
    // The target was reached meanwhile: the win sequence runs instead.
    if (gameStatus == GameState::Win) co_return;
    onLose.Raise();
    SoundBase::Play(14);
    co_await engine::WaitForSeconds(1);
    if (LevelData::LimitAmount() <= 0) {
        if (GameObject* window = CanvasChild(ObjectName::MenuPreGameOver)) {
            window->SetActive(true);
            engine::Transform* panel = window->transform().GetChild(3);
            // The second chance is offered only while a video can be shown for it.
            bool offer = secondChance && AdsEvents::GetRewardedVideoReady();
            if (!offer) engine::Log::Debug("Show Second Chance When Has Ads");
            if (panel) {
                auto* p = panel->gameObject().GetComponent<engine::RectTransform>();
                engine::Transform* first = panel->GetChild(0);
                auto* f = first ? first->gameObject().GetComponent<engine::RectTransform>() : nullptr;
                if (offer && p && f) f->anchoredPosition = {p->anchoredPosition.x, 125};
                if (first) first->gameObject().SetActive(offer);
                // The moves for gems make room below the offer, where the gems balance was.
                engine::Transform* second = panel->GetChild(1);
                auto* b = second ? second->gameObject().GetComponent<engine::RectTransform>() : nullptr;
                if (b) b->anchoredPosition.y = offer ? -40.f : 40.f;
                if (engine::Transform* third = panel->GetChild(2)) third->gameObject().SetActive(!offer);
            }
        }
    }
    co_await engine::WaitForSeconds(0.1f);
}

engine::Sequence GamePlay::WinAction() {
    onWinBegin.Raise();
    winStarted = true;
    if (InitScript* player = InitScript::Instance.Get()) player->AddLife(1);
    if (ShootFx* fx = ShootFx::instance.Get()) fx->gameObject().SendMessage("OnWinBegin");
    if (GameObject* music = GameObject::Find(ObjectName::Music)) music->SetActive(false);
    SoundBase::Play(8);
    co_await engine::WaitForSeconds(1);

    for (GameObject* o : GameObject::FindGameObjectsWithTag(Tag::Ball)) DropBall(o);
    if (GameObject* parent = GameObject::Find(ObjectName::BallParent)) {
        std::vector<engine::Ref<GameObject>> board;
        for (engine::Transform* t : parent->transform().children()) board.emplace_back(&t->gameObject());
        for (auto& r : board) DropBall(r.Get());
    }
    co_await engine::WaitForSeconds(2);
    while (GameObject::FindWithTag(Tag::Ball)) co_await engine::WaitForSeconds(0.1f);

    if (mainscript* m = mainscript::Instance.Get())
        SaveProgress(m->currentLevel, m->stars, mainscript::score);
    GameState remembered = gameStatus;
    SetGameStatus(GameState::ShowAdAfterWin);
    if (GameObject* window = CanvasChild(ObjectName::MenuComplete)) window->SetActive(true);
    // In a normal win the controller sets Win again in the next frame, which stops this here.
    co_await engine::WaitForSeconds(0.1f);
    SetGameStatus(remembered);
    onWinEnd.Raise();
}

void GamePlay::SaveProgress(int level, int stars, int score) {
    Prefs::IntKey starsKey = Prefs::LevelStars(level);
    Prefs::IntKey scoreKey = Prefs::LevelScore(level);
    if (stars >= starsKey.Get()) starsKey.Set(stars);
    if (score > scoreKey.Get()) scoreKey.Set(score);
    engine::PlayerPrefs::Save();
}
