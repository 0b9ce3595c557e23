/*
 * Drives the windows of the canvas: a handler compares the name of the object it sits on to choose
 * its branch, so one set of handlers serves many windows. Enabling a window plays its opening clip
 * and ends in OnFinished, which fills in the target or the final score. Closing goes through
 * CloseMenu, which can bring up the game-over window, leave for the map or let a paused game go
 * on. Purchases compare the price with what InitScript holds and turn to a shop window when it is
 * short. LoadScene gives the board pools back before the change and may replace the map by another
 * round of the game.
 */
#include "progress/AnimationManager.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "ads/AdsEvents.h"
#include "level/BallMeshRegister.h"
#include "level/LevelData.h"
#include "level/MeshRegister.h"
#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "level/creatorBall.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Application.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "progress/BoostShop.h"
#include "progress/InitScript.h"
#include "progress/LevelBonusManager.h"
#include "progress/LevelEditorBase.h"
#include "progress/LoadLevelManager.h"
#include "progress/RateUs.h"
#include "shooter/ShootFx.h"
#include "ui/SoundBase.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

HEXPOP_COMPONENT(AnimationManager);

using engine::GameObject;

namespace {
// Searches depth first: the object's own components, then each child in the same way. A missing
// key or one that is not an array counts as empty. A "type" that is not a string makes the JSON
// library throw, which MapPicksLevels catches.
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
    // The error code overload keeps a failed file check from throwing, since this line stands
    // outside the try block.
    std::error_code ec;
    std::filesystem::path file = engine::Resources::SceneFile(SceneName::Map);
    if (!std::filesystem::exists(file, ec)) return false;
    try {
        // The scene file is read and parsed anew on each call. A file that cannot be parsed or has
        // an unexpected shape ends in the catch and counts as a map that picks no levels.
        nlohmann::json doc = engine::Resources::ReadJsonFile(file);
        for (const auto& o : doc.value("objects", nlohmann::json::array()))
            if (o.is_object() && HoldsComponent(o, "InitScript")) return true;
    } catch (const std::exception&) {
    }
    return false;
}

bool InMap() {
    return engine::SceneManager::GetActiveSceneName() == SceneName::Map;
}

// The whole number written on a price label ("12"); false for anything else.
bool ParsePrice(const std::string& text, int& out) {
    // Nine digits at most keep the value at 999999999 or below, which fits a 32-bit int, so the
    // loop needs no overflow check. "12" runs 0, 1, 12; "-5" and "12 " are refused at the first
    // character that is no digit.
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // Written only once the whole text has passed, so on failure the caller's value is untouched.
    out = v;
    return true;
}

std::string PaymentServiceMissing(const std::string& service) {
    return "The payment service \"" + service + "\" is not available: nothing was bought.";
}

bool LevelExists(int level) {
    return engine::Resources::LoadText(LevelData::ResourcePath(level)).has_value();
}

// The running game controller knows the level best; without one the stored preference decides.
int CurrentLevel() {
    mainscript* m = mainscript::Instance.Get();
    return m ? m->currentLevel : Prefs::LevelToPlay();
}
}  // namespace

void AnimationManager::Awake() {
    // The last window to wake takes over the shared reference.
    instance = this;
    if (Is(ObjectName::Gems) || Is(ObjectName::Lifes)) transform().SetAsLastSibling();
}

void AnimationManager::OnEnable() {
    if (PlayOnEnable)
        SoundBase::Swish(0);
    else if (Is(ObjectName::MenuPreGameOver))
        transform().SetAsLastSibling();
    // Only windows with a video offer child name the rewarded zone.
    if (transform().Find(ObjectName::VideoOffer)) {
        if (InitScript* player = InitScript::Instance.Get()) player->rewardedVideoZone = "rewardedVideo";
    }
    if (Is(ObjectName::LoadLevelAsync)) StartCoroutine(LoadingBar());
    // The opening animation, if the window has one, ends in OnFinished.
    auto* opening = GetComponent<engine::Animation>();
    // Only the first clip counts as the opening. A component without clips is treated like no
    // component at all.
    const engine::AnimationClip* clip =
        opening && !opening->clips.empty() ? &opening->clips.front() : nullptr;
    // Without a clip there is nothing to wait for, so the finishing step runs at once instead of
    // being skipped.
    if (!clip) {
        OnFinished();
        return;
    }
    opening->Play(clip->name);
    // The delay equals the clip's length, so a clip of 0.5 seconds has OnFinished run half a
    // second after the window is enabled.
    Invoke([this] { OnFinished(); }, clip->length());
}

// Shows the offer again on the way out, so that one hidden while the window was open is back at
// the next opening.
void AnimationManager::OnDisable() {
    if (engine::Transform* video = transform().Find(ObjectName::VideoOffer))
        video->gameObject().SetActive(true);
}

GameObject* AnimationManager::OpenWindow(const char* window, int position) {
    GameObject* canvas = GameObject::Find(ObjectName::Canvas);
    engine::Transform* t = canvas ? canvas->transform().Find(window) : nullptr;
    // A missing canvas and a missing window end the same way, with a warning and null. The callers
    // here ignore the result, so a scene without the window simply shows nothing.
    if (!t) {
        engine::Log::Warning("no window \"{}\" in this scene", window);
        return nullptr;
    }
    t->gameObject().SetActive(true);
    if (position >= 0)
        t->SetSiblingIndex(position);
    else
        t->SetAsLastSibling();
    return &t->gameObject();
}

void AnimationManager::Play() {
    SoundBase::Play(0);
    InitScript* player = InitScript::Instance.Get();
    if (Is(ObjectName::MenuPreGameOver)) {
        // With 12 gems the moves are bought; with 11, or without the player state, the gems window
        // opens instead.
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
            // The life is taken before the attempt starts; Quit gives it back when the player
            // leaves the game scene.
            player->SpendLife(1);
            // Resources nothing refers to are freed by the scene load itself.
            LoadLevelManager::LoadLevel(SceneName::Game);
            // Only the play window is closed here. CloseMenu on the game-over window would ask for
            // the map right after the game scene was requested.
            if (Is(ObjectName::MenuPlay)) {
                ++RateUs::countRateUs;
                CloseMenu(true);
            }
        } else {
            BuyLifeShop();
        }
        return;
    }
    if (Is(ObjectName::PlayMain)) engine::SceneManager::LoadScene(SceneName::Map);
}

// Takes no gems itself: Play spends them before calling.
void AnimationManager::BuyMoreBall() {
    // The limit and the displayed limit are stored apart and must rise by the same amount, or the
    // counter would disagree with the moves left.
    LevelData::SetLimitAmount(LevelData::LimitAmount() + kMovesBought);
    LevelData::SetLimitAmountDisplay(LevelData::LimitAmountDisplay() + kMovesBought);
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::WaitAfterClose);
    if (ShootFx* fx = ShootFx::instance.Get()) {
        if (engine::Animator* a = fx->mon_animator.Get()) a->SetTrigger("more_balls");
        fx->VisibleFoxThrow(true);
    }
    // Hidden directly, because CloseMenu(true) on the continue window means giving up and would
    // show the game-over window.
    gameObject().SetActive(false);
    // A pending out-of-moves check must not end the level that has just been given moves.
    if (mainscript* m = mainscript::Instance.Get()) m->StopAllCoroutine();
}

void AnimationManager::GoOnFailed() {
    LevelData::SetLimitAmount(LevelData::LimitAmount() + kGoOnMoves);
    LevelData::SetLimitAmountDisplay(LevelData::LimitAmountDisplay() + kGoOnMoves);
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::WaitAfterClose);
    // Hidden directly for the same reason as in BuyMoreBall.
    gameObject().SetActive(false);
}

void AnimationManager::AskForVideo(RewardedAdsType reward) {
    AdsEvents::RequestReward(reward);
}

void AnimationManager::OnSecondChancePressed() {
    if (secondChance) return;
    // Set before the request goes out, so a second press asks for nothing.
    secondChance = true;
    AdsEvents::RequestReward(RewardedAdsType::GetSecondChance);
}

void AnimationManager::ShowAds() {
    SoundBase::Play(0);
    if (Is(ObjectName::GemsShop))
        AdsEvents::RequestReward(RewardedAdsType::GetGems);
    else if (Is(ObjectName::LiveShop))
        AdsEvents::RequestReward(RewardedAdsType::GetLifes);
    else if (Is(ObjectName::MenuPreGameOver))
        AdsEvents::RequestReward(RewardedAdsType::GetGoOn);
    // The continue window stays open while the advert is pending, since closing it with sound
    // would end in game over; GoOnFailed hides it when the moves are granted.
    if (!Is(ObjectName::MenuPreGameOver)) CloseMenu(true);
}

void AnimationManager::ShowGameOver() {
    SoundBase::Play(9);
    OpenWindow(ObjectName::MenuGameOver);
    if (TextObject* t = TextManager::Find(TextName::ScoreGameOver))
        t->UpdateInfor(std::to_string(mainscript::score));
    // Found by its path and not through this object, so the continue window also goes when the
    // handler sits elsewhere.
    if (GameObject* w = GameObject::Find(std::string(ObjectName::Canvas) + "/" + ObjectName::MenuPreGameOver))
        w->SetActive(false);
}

void AnimationManager::BuyGems() {
    SoundBase::Play(0);
    // On the map the window takes a fixed place among its siblings; in other scenes -1 puts it in
    // front.
    OpenWindow(ObjectName::GemsShop, InMap() ? kMapGemsShopPosition : -1);
}

void AnimationManager::BuyLifeShop() {
    SoundBase::Play(0);
    // With lives at or above the cap the press only makes its sound.
    if (InitScript::Lifes() < InitScript::CapOfLife)
        OpenWindow(ObjectName::LiveShop, InMap() ? kMapLiveShopPosition : -1);
}

void AnimationManager::BuyLife(GameObject* button) {
    SoundBase::Play(0);
    // The price charged is read from the label the player sees. A button without a readable label
    // sells nothing.
    engine::Transform* priceLabel = button ? button->transform().Find(ObjectName::Price) : nullptr;
    auto* text = priceLabel ? priceLabel->gameObject().GetComponent<engine::Text>() : nullptr;
    int price = 0;
    if (!text || !ParsePrice(text->text, price)) {
        engine::Log::Warning("{}: no price on the button", Describe());
        return;
    }
    InitScript* player = InitScript::Instance.Get();
    if (InitScript::Gems() >= price && player) {
        player->SpendGems(price);
        player->BuyLifes();  // a bought life is not held to the cap
        CloseMenu(true);
    } else {
        // The lives window stays open beneath, so the purchase can be tried again: a price of 12
        // with 10 gems ends here and spends nothing.
        OpenWindow(ObjectName::GemsShop, InMap() ? kMapGemsShopPosition : -1);
    }
}

void AnimationManager::BuyGemsPack(GameObject* pack) {
    SoundBase::Play(0);
    LevelEditorBase* config = LevelEditorBase::Get();
    // A missing configuration and an empty service name give the same general message; a
    // configured service is named in it.
    std::string service = config ? config->paymentService : "";
    std::string why =
        service.empty() ? "Purchases are not available on this device." : PaymentServiceMissing(service);
    // No payment service is built in: a pack is never granted without the money being taken.
    engine::Log::Warning("gems pack {}: {}", pack ? pack->name : "?", why);
    // The notice is optional: without that child the reason is found only in the log.
    if (engine::Transform* notice = transform().Find(ObjectName::ShopNotice)) {
        notice->gameObject().SetActive(true);
        if (auto* t = notice->gameObject().GetComponent<engine::Text>()) t->text = why;
    }
}

void AnimationManager::Next() {
    SoundBase::Play(0);
    // Leaving by the next button still passes the bonus of a bonus stage.
    if (LevelBonusManager* bonus = LevelBonusManager::instance.Get(); bonus && bonus->BonusDue()) {
        // Returns without closing, since CloseMenu would leave for the map and skip the bonus
        // stage.
        bonus->EnterBonus();
        return;
    }
    CloseMenu(true);
}

void AnimationManager::OnCompleteScenePressed(std::string scene) {
    if (LevelBonusManager* bonus = LevelBonusManager::instance.Get(); bonus && bonus->BonusDue()) {
        // The bonus stage comes before the requested scene, so a wish to play the game again is
        // remembered in the static flag. Other destinations are not recorded.
        if (scene == SceneName::Game) reload = true;
        bonus->EnterBonus();
        return;
    }
    engine::Log::Debug("Hide Banner");
    // Passes a win, so if the map gives way to the game, the next level is opened.
    LoadScene(scene.empty() ? SceneName::Map : scene, true);
}

void AnimationManager::Quit() {
    SoundBase::Play(0);
    if (engine::SceneManager::GetActiveSceneName() == SceneName::Game) {
        // The life staked on this attempt comes back.
        if (InitScript* player = InitScript::Instance.Get()) player->AddLife(1);
        LoadScene(SceneName::Map, false);
        return;
    }
    engine::Application::Quit();
}

void AnimationManager::Info() {
    SoundBase::Play(0);
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    if (scene == SceneName::Map || scene == SceneName::Menu) OpenWindow(ObjectName::Info, kMapInfoPosition);
}

void AnimationManager::ShowSettings(GameObject* menuSettings) {
    SoundBase::Play(0);
    if (menuSettings) menuSettings->SetActive(!menuSettings->activeSelf());
}

float AnimationManager::ToggleVolume(GameObject* Off, const Prefs::FloatKey& key) {
    SoundBase::Play(0);
    // The mark is read before it is flipped: a visible mark means the sound was off, so the volume
    // becomes 1 and the mark is hidden. A hidden mark gives 0 and is shown, and a null mark also
    // gives 0.
    float v = Off && Off->activeSelf() ? 1.f : 0.f;
    if (Off) Off->SetActive(!Off->activeSelf());
    key.Set(v);
    engine::PlayerPrefs::Save();
    return v;
}

void AnimationManager::SoundOff(GameObject* Off) {
    float v = ToggleVolume(Off, Prefs::Sound);
    // The preference alone does not change a source that already exists, so its volume is set as
    // well.
    if (SoundBase* sounds = SoundBase::Instance.Get())
        if (auto* source = sounds->Audio.Get()) source->volume = v;
}

void AnimationManager::MusicOff(GameObject* Off) {
    float v = ToggleVolume(Off, Prefs::Music);
    if (GameObject* music = GameObject::Find(ObjectName::Music)) {
        // The music object may carry either kind of source, so both are tried.
        if (auto* source = music->GetComponent<engine::MusicSource>()) source->volume = v;
        if (auto* source = music->GetComponent<engine::AudioSource>()) source->volume = v;
    }
}

void AnimationManager::PlayTutorial() {
    // Set before closing, because CloseMenu turns a paused game into WaitAfterClose.
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::Playing);
    // The tutorial card's button: play goes on and the card goes.
    if (Is(ObjectName::Tutorial)) CloseMenu(true);
}

void AnimationManager::ReturnMap() {
    // Counts as no win: if the map cannot pick levels, the same level is played again.
    LoadScene(SceneName::Map, false);
}

void AnimationManager::L() {
    // The win flag is not read when the game scene is the target, so the stored level stays as it
    // is.
    LoadScene(SceneName::Game, false);
}

void AnimationManager::OnQuickLevelPress() {
    engine::Log::Debug("Visible Banner");
}

void AnimationManager::CloseMenu(bool useSound) {
    // The sound flag also decides the outcome here: closing the continue window with sound gives
    // up, closing it quietly does not.
    if (useSound && Is(ObjectName::MenuPreGameOver)) ShowGameOver();
    // The level-complete window passes a win and the game-over window does not, which decides
    // between the next level and the same one in LoadScene.
    if (Is(ObjectName::MenuComplete) || Is(ObjectName::MenuGameOver))
        LoadScene(SceneName::Map, Is(ObjectName::MenuComplete));
    // Only a paused game is moved on; any other status is left alone.
    if (engine::SceneManager::GetActiveSceneName() == SceneName::Game &&
        GamePlay::Status() == GameState::Pause) {
        if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::WaitAfterClose);
    }
    if (useSound) SoundBase::Swish(1);
    gameObject().SetActive(false);
}

void AnimationManager::OnFinished() {
    if (Is(ObjectName::MenuPlay)) {
        InitScript* player = InitScript::Instance.Get();
        int level = Prefs::OpenLevel.Get();
        // A stored level outside the target list leaves the current target unchanged.
        if (player && level >= 0 && level < static_cast<int>(player->targets.size()))
            player->currentTarget = player->targets[static_cast<size_t>(level)];
    }
    if (!Is(ObjectName::MenuComplete)) return;
    // The stars of the window are shown by its LevelCleared; here the final score.
    std::string s = std::to_string(mainscript::score);
    if (engine::Transform* label = transform().Find(ObjectName::CompleteScore)) {
        if (auto* t = label->gameObject().GetComponent<engine::Text>()) t->text = s;
    }
    // The score label outside the window gets the same text, so both show one final score.
    if (TextObject* t = TextManager::Find(TextName::Scores)) t->UpdateInfor(s);
}

void AnimationManager::PlaySoundButton() {
    SoundBase::Play(0);
}

void AnimationManager::LauncherBoost(BoostType type) {
    // Boosters are refused unless the game is being played, before any sound or stock change.
    if (GamePlay::Status() != GameState::Playing) return;
    SoundBase::Play(0);
    InitScript* player = InitScript::Instance.Get();
    if (!player) return;
    // One in stock is used at once; with none the shop for the same booster opens.
    if (player->Stock(type) >= 1)
        player->SpendBoost(type);
    else
        OpenBoostShop(type);
}

void AnimationManager::OpenBoostShop(BoostType type) {
    SoundBase::Play(0);
    GameObject* canvas = GameObject::Find(ObjectName::Canvas);
    // Looked up here and not through OpenWindow because the shop component is needed: it must be
    // told which booster to sell.
    engine::Transform* t = canvas ? canvas->transform().Find(ObjectName::BoostShop) : nullptr;
    BoostShop* shop = t ? t->gameObject().GetComponent<BoostShop>() : nullptr;
    if (!shop) {
        engine::Log::Warning("no window \"{}\" in this scene", ObjectName::BoostShop);
        return;
    }
    shop->SetBoost(type);
}

void AnimationManager::BuyBoost(BoostType type, int price) {
    InitScript* player = InitScript::Instance.Get();
    if (InitScript::Gems() < price || !player) {
        SoundBase::Play(0);
        OpenWindow(ObjectName::GemsShop, InMap() ? kMapGemsShopPosition : -1);
        return;
    }
    // Bought into stock and then spent from it, so the stock ends where it began and the booster
    // takes effect through the same call as one already owned.
    player->BuyBoost(type, 1, price);
    player->SpendBoost(type);
}

engine::Sequence AnimationManager::LoadingBar() {
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(SceneName::Game);
    engine::Transform* bar = transform().Find(ObjectName::LoadingFill);
    // Kept as a reference and asked again after each wait, since the image may be gone by the time
    // the coroutine resumes.
    engine::Ref<engine::Image> fill = bar ? bar->gameObject().GetComponent<engine::Image>() : nullptr;
    if (engine::Image* f = fill.Get()) f->fillAmount = 0;
    // Stops on failure as well as on completion, or a failed load would keep the coroutine
    // polling. A null operation skips the loop.
    while (load && !load->isDone && !load->failed) {
        if (engine::Image* f = fill.Get()) f->fillAmount = load->progress;
        co_await engine::WaitForSeconds(0.05f);
    }
}

int AnimationManager::LevelAfter(int level, bool won) {
    // Winning level 7 gives 8 if level 8 exists. A loss, or a win on the last level, gives 7
    // again.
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
    // While the map cannot pick levels, the game scene takes its place. Leaving level 7 after a
    // win then stores 8 if it exists, otherwise 7; a level given as a file leaves the stored
    // number alone.
    if (target == SceneName::Map && !MapPicksLevels()) {
        if (!file) {
            Prefs::OpenLevel.Set(LevelAfter(CurrentLevel(), afterWin));
            engine::PlayerPrefs::Save();
        }
        target = SceneName::Game;
    }
    // The file request is handed on only when the game scene follows, which makes it load the same
    // file again.
    engine::SceneManager::LoadScene(target, target == SceneName::Game && file ? cb->request.Args() : nullptr);
}
