#include "app/AutoplayCommand.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/SceneDriver.h"
#include "app/ToolContext.h"
#include "level/BallMeshRegister.h"
#include "level/LevelData.h"
#include "level/MeshRegister.h"
#include "level/ObjectNames.h"
#include "platform/core/GameObject.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/OffscreenTarget.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

namespace hexpop {
namespace {

// Enough for any move limit; a game that goes on longer is counted as lost.
constexpr int kMaxShots = 400;

struct Game {
    bool won = false;
    int stars = 0;
    int score = 0;
    int shots = 0;
};

bool Won() {
    GameState s = GamePlay::Status();
    return s == GameState::Win || s == GameState::ShowAdAfterWin;
}

// The end window with its stars in place, drawn into a PNG file.
void Screenshot(SceneDriver& driver, const std::string& file) {
    driver.Wait(2);
    engine::OffscreenTarget target(engine::Screen::width(), engine::Screen::height());
    driver.Frame();
    std::string why;
    if (!target.ok() || !target.SavePng(file, &why))
        std::fprintf(stderr, "hexpop autoplay: no screenshot: %s\n",
                     target.ok() ? why.c_str() : target.error().c_str());
}

// One game from a fresh scene; false (with the reason on standard error) if it cannot start.
bool PlayOne(ToolContext& ctx, const AutoplayCommand::Options& o, uint64_t seed, bool last, Game& g) {
    // Leaving a game scene gives the pools back, as the windows do.
    if (BallMeshRegister* balls = BallMeshRegister::instance.Get()) balls->Reset();
    if (MeshRegister* slots = MeshRegister::instance.Get()) slots->Reset();
    LevelData::ResetForTests();
    engine::Random::Seed(seed);
    if (!ctx.LoadScene(SceneName::Game)) return false;
    SceneDriver driver(o.frameTime);
    driver.Frame();
    AutoplayBot bot(driver);
    while (bot.shots() < kMaxShots && bot.PlayShot()) {
    }
    // Targets freed by the last shot may still be on their way when the moves run out: reaching
    // the target after the loss still wins.
    for (float t = 0; t < 4 && !Won(); t += driver.frameTime()) driver.Frame();
    g.won = Won();
    g.shots = bot.shots();
    if (g.won) {
        // The win sequence drops the board before the level-complete window shows the result.
        // The window is looked for until found: a search by name walks the whole scene.
        engine::Ref<engine::GameObject> window;
        for (float t = 0; t < 15; t += driver.frameTime()) {
            engine::GameObject* w = window.Get();
            if (!w) {
                engine::GameObject* canvas = engine::GameObject::Find(ObjectName::Canvas);
                engine::Transform* found =
                    canvas ? canvas->transform().Find(ObjectName::MenuComplete) : nullptr;
                window = w = found ? &found->gameObject() : nullptr;
            }
            if (w && w->activeSelf()) break;
            driver.Frame();
        }
    }
    mainscript* m = mainscript::Instance.Get();
    g.stars = g.won && m ? m->stars : 0;
    g.score = mainscript::score;
    if (last && !o.screenshot.empty()) Screenshot(driver, o.screenshot);
    return true;
}

}  // namespace

int AutoplayCommand::Run(const Options& o) {
    int status = 0;
    int wins = 0;
    double stars = 0, score = 0, shotsToWin = 0;
    {
        // Standard output carries the result; the games' diagnostics would drown the summary.
        ToolContext ctx({.command = "autoplay",
                         .data = o.data,
                         .prefs = o.prefs,
                         .quiet = true,
                         .level = o.level,
                         .screen = ToolContext::Setup::Screen{1080, 1920, 420}});
        for (int i = 0; i < o.games; ++i) {
            Game g;
            if (!PlayOne(ctx, o, o.seed + static_cast<uint64_t>(i), i + 1 == o.games, g)) {
                status = 1;
                break;
            }
            std::fprintf(stderr, "game %d: %s after %d shots, score %d, %d stars\n", i + 1,
                         g.won ? "won" : "lost", g.shots, g.score, g.stars);
            wins += g.won;
            stars += g.stars;
            score += g.score;
            if (g.won) shotsToWin += g.shots;
        }
    }
    if (status != 0) return status;
    nlohmann::ordered_json j;
    if (CommandLine::IsLevelNumber(o.level))
        j["level"] = std::atoi(o.level.c_str());
    else
        j["level"] = o.level;
    j["games"] = o.games;
    j["wins"] = wins;
    auto rounded = [](double v) { return std::round(v * 100) / 100; };
    j["meanStars"] = rounded(stars / o.games);
    j["meanScore"] = rounded(score / o.games);
    if (wins > 0)
        j["meanShotsToWin"] = rounded(shotsToWin / wins);
    else
        j["meanShotsToWin"] = nullptr;
    std::printf("%s\n", j.dump().c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace hexpop
