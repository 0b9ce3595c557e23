#include "progress/AnimationManager.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "level/BallMeshRegister.h"
#include "level/LevelData.h"
#include "level/MeshRegister.h"
#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "level/creatorBall.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "play/GamePlay.h"
#include "play/GameSound.h"
#include "play/mainscript.h"
#include "progress/InitScript.h"
#include "shooter/ShootFx.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

HEXPOP_COMPONENT(AnimationManager);

using engine::GameObject;

namespace {
bool HoldsComponent(const nlohmann::json& object, const std::string& type) {
    if (auto it = object.find("components"); it != object.end() && it->is_array()) {
        for (const auto& c : *it)
            if (c.is_object() && c.value("type", "") == type) return true;
    }
    if (auto it = object.find("children"); it != object.end() && it->is_array()) {
        for (const auto& ch : *it)
            if (ch.is_object() && HoldsComponent(ch, type)) return true;
    }
    return false;
}

// The map scene can be left to only once it holds the player state, which picks the levels
// pressed on it; until then (no map, or a map scene that only shows the level map) play goes on.
bool MapPicksLevels() {
    std::error_code ec;
    std::filesystem::path file = engine::Resources::SceneFile(SceneName::Map);
    if (!std::filesystem::exists(file, ec)) return false;
    try {
        nlohmann::json doc = engine::Resources::ReadJsonFile(file);
        for (const auto& o : doc.value("objects", nlohmann::json::array()))
            if (o.is_object() && HoldsComponent(o, "InitScript")) return true;
    } catch (const std::exception&) {
    }
    return false;
}

bool LevelExists(int level) {
    return engine::Resources::LoadText(LevelData::ResourcePath(level)).has_value();
}

int CurrentLevel() {
    mainscript* m = mainscript::Instance.Get();
    return m ? m->currentLevel : Prefs::LevelToPlay();
}
}  // namespace

void AnimationManager::Awake() {
    instance = this;
    if (Is(ObjectName::Gems) || Is(ObjectName::Lifes)) transform().SetAsLastSibling();
}

void AnimationManager::OnEnable() {
    if (PlayOnEnable)
        GameSound::PlayOneShotSwish(0);
    else if (Is(ObjectName::MenuPreGameOver))
        transform().SetAsLastSibling();
    // The opening animation, if the window has one, ends in OnFinished.
    auto* opening = GetComponent<engine::Animation>();
    const engine::AnimationClip* clip =
        opening && !opening->clips.empty() ? &opening->clips.front() : nullptr;
    if (!clip) {
        OnFinished();
        return;
    }
    opening->Play(clip->name);
    Invoke([this] { OnFinished(); }, clip->length());
}

GameObject* AnimationManager::OpenInFront(const char* window) {
    GameObject* canvas = GameObject::Find(ObjectName::Canvas);
    engine::Transform* t = canvas ? canvas->transform().Find(window) : nullptr;
    if (!t) {
        engine::Log::Warning("no window \"{}\" in this scene", window);
        return nullptr;
    }
    t->gameObject().SetActive(true);
    t->SetAsLastSibling();
    return &t->gameObject();
}

void AnimationManager::Play() {
    GameSound::PlayOneShotSound(0);
    InitScript* player = InitScript::Instance.Get();
    if (Is(ObjectName::MenuPreGameOver)) {
        if (InitScript::Gems() >= kMovesPrice && player) {
            player->SpendGems(kMovesPrice);
            BuyMoreBall();
        } else {
            BuyGems();
        }
        return;
    }
    if (Is(ObjectName::MenuPlay) || Is(ObjectName::MenuGameOver)) {
        if (InitScript::Lifes() >= 1 && player) {
            player->SpendLife(1);
            LoadScene(SceneName::Game, false);
            if (Is(ObjectName::MenuPlay)) CloseMenu(true);
        } else {
            BuyLifeShop();
        }
    }
}

void AnimationManager::BuyMoreBall() {
    LevelData::SetLimitAmount(LevelData::LimitAmount() + kMovesBought);
    LevelData::SetLimitAmountDisplay(LevelData::LimitAmountDisplay() + kMovesBought);
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::WaitAfterClose);
    if (ShootFx* fx = ShootFx::instance.Get()) {
        if (engine::Animator* a = fx->mon_animator.Get()) a->SetTrigger("more_balls");
        fx->VisibleFoxThrow(true);
    }
    gameObject().SetActive(false);
    // A pending out-of-moves check must not end the level that has just been given moves.
    if (mainscript* m = mainscript::Instance.Get()) m->StopAllCoroutine();
}

void AnimationManager::GoOnFailed() {
    LevelData::SetLimitAmount(LevelData::LimitAmount() + 12);
    LevelData::SetLimitAmountDisplay(LevelData::LimitAmountDisplay() + 12);
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::WaitAfterClose);
    gameObject().SetActive(false);
}

void AnimationManager::OnSecondChancePressed() {
    if (secondChance) return;
    // The advert's reward is granted by the advert service, which this build does not have.
    secondChance = true;
}

void AnimationManager::ShowGameOver() {
    GameSound::PlayOneShotSound(9);
    OpenInFront(ObjectName::MenuGameOver);
    if (TextObject* t = TextManager::Find(TextName::ScoreGameOver))
        t->UpdateInfor(std::to_string(mainscript::score));
    if (GameObject* w = GameObject::Find(std::string(ObjectName::Canvas) + "/" + ObjectName::MenuPreGameOver))
        w->SetActive(false);
}

void AnimationManager::BuyGems() {
    GameSound::PlayOneShotSound(0);
    OpenInFront(ObjectName::GemsShop);
}

void AnimationManager::BuyLifeShop() {
    GameSound::PlayOneShotSound(0);
    if (InitScript::Lifes() < InitScript::CapOfLife) OpenInFront(ObjectName::LiveShop);
}

void AnimationManager::Next() {
    GameSound::PlayOneShotSound(0);
    CloseMenu(true);
}

void AnimationManager::OnCompleteScenePressed(std::string scene) {
    // The bonus stage of a level comes with the end-of-level bonus.
    engine::Log::Debug("Hide Banner");
    LoadScene(scene.empty() ? SceneName::Map : scene, true);
}

void AnimationManager::CloseMenu(bool useSound) {
    if (useSound && Is(ObjectName::MenuPreGameOver)) ShowGameOver();
    if (Is(ObjectName::MenuComplete) || Is(ObjectName::MenuGameOver))
        LoadScene(SceneName::Map, Is(ObjectName::MenuComplete));
    if (engine::SceneManager::GetActiveSceneName() == SceneName::Game &&
        GamePlay::Status() == GameState::Pause) {
        if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::WaitAfterClose);
    }
    if (useSound) GameSound::PlayOneShotSwish(1);
    gameObject().SetActive(false);
}

void AnimationManager::OnFinished() {
    if (!Is(ObjectName::MenuComplete)) return;
    // The stars of the window are shown by its LevelCleared; here the final score.
    std::string s = std::to_string(mainscript::score);
    if (engine::Transform* label = transform().Find(ObjectName::CompleteScore)) {
        if (auto* t = label->gameObject().GetComponent<engine::Text>()) t->text = s;
    }
    if (TextObject* t = TextManager::Find(TextName::Scores)) t->UpdateInfor(s);
}

void AnimationManager::PlaySoundButton() {
    GameSound::PlayOneShotSound(0);
}

int AnimationManager::LevelAfter(int level, bool won) {
    if (won && LevelExists(level + 1)) return level + 1;
    return level;
}

void AnimationManager::LoadScene(const std::string& scene, bool afterWin) {
    // While the game scene runs the slots hang under its board and would die with it.
    if (BallMeshRegister* balls = BallMeshRegister::instance.Get()) balls->Reset();
    if (MeshRegister* slots = MeshRegister::instance.Get()) slots->Reset();
    std::string target = scene;
    // A level file given on the command line is played again; a numbered level moves on.
    creatorBall* cb = creatorBall::Instance.Get();
    bool file = cb && cb->request.IsFile();
    if (target == SceneName::Map && !MapPicksLevels()) {
        if (!file) {
            Prefs::OpenLevel.Set(LevelAfter(CurrentLevel(), afterWin));
            engine::PlayerPrefs::Save();
        }
        target = SceneName::Game;
    }
    engine::SceneManager::LoadScene(target, target == SceneName::Game && file ? cb->request.Args() : nullptr);
}
