#include "app/AutoplayCommand.h"
#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/AutoplayBot.h"
#include "app/SceneDriver.h"
#include "level/BallMeshRegister.h"
#include "level/LevelData.h"
#include "level/MeshRegister.h"
#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "level/creatorBall.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

// Enough for any move limit; a game that goes on longer is counted as lost.
constexpr int kMaxShots = 400;

int UsageError(const std::string& what) {
    std::fprintf(stderr, "hexpop autoplay: %s\n%s\n", what.c_str(), AutoplayCommand::kUsage);
    return 2;
}

bool WholeNumber(const std::string& s, unsigned long long& out) {
    if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::strtoull(s.c_str(), nullptr, 10);
    return true;
}

struct Options {
    std::string level;
    int games = 10;
    uint64_t seed = 1;
    fs::path dataDir;
    std::string screenshot;
};

int Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::printf("%s\n", AutoplayCommand::kUsage);
            return -1;
        }
        if (a != "--level" && a != "--games" && a != "--seed" && a != "--data" && a != "--screenshot")
            return UsageError("unknown argument \"" + a + "\"");
        if (i + 1 >= args.size() || args[i + 1].empty()) return UsageError(a + " needs a value");
        const std::string& v = args[++i];
        unsigned long long n = 0;
        if (a == "--level") {
            o.level = v;
        } else if (a == "--games") {
            if (!WholeNumber(v, n) || n < 1 || n > 10000)
                return UsageError("--games needs a whole number from 1 to 10000, got \"" + v + "\"");
            o.games = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!WholeNumber(v, n)) return UsageError("--seed needs a whole number, got \"" + v + "\"");
            o.seed = n;
        } else if (a == "--screenshot") {
            o.screenshot = v;
        } else {
            o.dataDir = v;
        }
    }
    if (o.level.empty()) return UsageError("--level is required");
    return 0;
}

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
bool PlayOne(const Options& o, uint64_t seed, bool last, Game& g) {
    // Leaving a game scene gives the pools back, as the windows do.
    if (BallMeshRegister* balls = BallMeshRegister::instance.Get()) balls->Reset();
    if (MeshRegister* slots = MeshRegister::instance.Get()) slots->Reset();
    LevelData::ResetForTests();
    if (CommandLine::IsLevelNumber(o.level)) {
        creatorBall::levelFileOverride.clear();
        Prefs::OpenLevel.Set(std::atoi(o.level.c_str()));
    } else {
        creatorBall::levelFileOverride = o.level;
    }
    engine::Random::Seed(seed);
    creatorBall::levelError.clear();
    if (!engine::SceneManager::LoadSceneNow(SceneName::Game)) {
        std::fprintf(stderr, "hexpop autoplay: %s\n", engine::SceneManager::LastError().c_str());
        return false;
    }
    if (!creatorBall::levelError.empty()) {
        std::fprintf(stderr, "hexpop autoplay: %s\n", creatorBall::levelError.c_str());
        return false;
    }
    SceneDriver driver;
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
        for (float t = 0; t < 15; t += driver.frameTime()) {
            engine::GameObject* canvas = engine::GameObject::Find(ObjectName::Canvas);
            engine::Transform* w = canvas ? canvas->transform().Find(ObjectName::MenuComplete) : nullptr;
            if (w && w->gameObject().activeSelf()) break;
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

int AutoplayCommand::Run(const std::vector<std::string>& args) {
    Options o;
    if (int parsed = Parse(args, o); parsed != 0) return parsed < 0 ? 0 : parsed;
    if (o.dataDir.empty()) {
        std::error_code ec;
        fs::path self = fs::read_symlink("/proc/self/exe", ec);
        o.dataDir = engine::Resources::FindDataDir(ec ? fs::path("hexpop") : self);
    }
    if (o.dataDir.empty()) {
        std::fprintf(stderr,
                     "hexpop autoplay: no data folder found next to the executable; pass --data DIR\n");
        return 1;
    }
    engine::Audio::SetHeadless(true);
    // Standard output carries the result; the games' diagnostics would drown the summary.
    engine::Log::SetQuiet(true);
    engine::Resources::SetDataDir(o.dataDir);
    try {
        engine::Resources::LoadProjectSettings();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hexpop autoplay: %s\n", e.what());
        return 1;
    }
    std::string pattern = (fs::temp_directory_path() / "hexpop-autoplay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "hexpop autoplay: cannot make a temporary folder\n");
        return 1;
    }
    fs::path prefs = pattern;
    engine::PlayerPrefs::Open(prefs);
    engine::Screen::Set(1080, 1920, 420);

    int status = 0;
    int wins = 0;
    double stars = 0, score = 0, shotsToWin = 0;
    for (int i = 0; i < o.games; ++i) {
        Game g;
        if (!PlayOne(o, o.seed + static_cast<uint64_t>(i), i + 1 == o.games, g)) {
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
    engine::FrameLoop::Reset();
    // Templates hold objects: free them while the object table is still there.
    engine::Resources::ClearCache();
    engine::PlayerPrefs::Close();
    creatorBall::levelFileOverride.clear();
    std::error_code ec;
    fs::remove_all(prefs, ec);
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
