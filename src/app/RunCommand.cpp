#include "app/RunCommand.h"
#include "app/CommandLine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/SceneDriver.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "level/creatorBall.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"
#include "play/GamePlay.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

int UsageError(const std::string& what) {
    std::fprintf(stderr, "hexpop run: %s\n%s\n", what.c_str(), RunCommand::kUsage);
    return 2;
}

bool ParseNumber(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool ParseKey(const std::string& s, engine::KeyCode& key) {
    if (s == "W" || s == "w")
        key = engine::KeyCode::W;
    else if (s == "L" || s == "l")
        key = engine::KeyCode::L;
    else if (s == "D" || s == "d")
        key = engine::KeyCode::D;
    else if (s == "M" || s == "m")
        key = engine::KeyCode::M;
    else
        return false;
    return true;
}

struct Options {
    std::string level;
    uint64_t seed = 1;
    std::string script;
    fs::path prefs;
    fs::path dataDir;
    float frameTime = 1.f / 60.f;
};

int Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::printf("%s\n", RunCommand::kUsage);
            return -1;
        }
        if (a != "--level" && a != "--seed" && a != "--script" && a != "--prefs" && a != "--frame-time" &&
            a != "--data")
            return UsageError("unknown argument \"" + a + "\"");
        if (i + 1 >= args.size() || args[i + 1].empty()) return UsageError(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--level") {
            o.level = v;
        } else if (a == "--seed") {
            char* end = nullptr;
            unsigned long long s = std::strtoull(v.c_str(), &end, 10);
            if (*end != '\0' || v[0] == '-')
                return UsageError("--seed needs a whole number, got \"" + v + "\"");
            o.seed = s;
        } else if (a == "--script") {
            o.script = v;
        } else if (a == "--prefs") {
            o.prefs = v;
        } else if (a == "--frame-time") {
            float t = 0;
            if (!ParseNumber(v, t) || t <= 0 || t > 1)
                return UsageError("--frame-time needs seconds above 0 and at most 1, got \"" + v + "\"");
            o.frameTime = t;
        } else {
            o.dataDir = v;
        }
    }
    if (o.level.empty()) return UsageError("--level is required");
    return 0;
}

}  // namespace

bool RunCommand::ParseScript(const std::string& text, std::vector<Command>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        Command c;
        c.name = w[0];
        c.line = lineNo;
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + " (\"" + w[0] + "\"): " + why;
            return false;
        };
        auto numbers = [&](size_t min, size_t max) {
            if (w.size() - 1 < min || w.size() - 1 > max) return false;
            for (size_t i = 1; i < w.size(); ++i) {
                float v = 0;
                if (!ParseNumber(w[i], v)) return false;
                c.numbers.push_back(v);
            }
            return true;
        };
        if (c.name == "aim") {
            if (!numbers(2, 2)) return fail("needs two numbers: aim X Y");
        } else if (c.name == "release" || c.name == "swap" || c.name == "state" || c.name == "check") {
            if (w.size() != 1) return fail("takes no arguments");
        } else if (c.name == "shoot") {
            if (!numbers(1, 1)) return fail("needs an angle in degrees: shoot DEG");
        } else if (c.name == "wait") {
            if (!numbers(1, 1) || c.numbers[0] < 0) return fail("needs seconds of 0 or more: wait SECONDS");
        } else if (c.name == "settle") {
            if (!numbers(0, 1) || (!c.numbers.empty() && c.numbers[0] < 0))
                return fail("takes at most one number of seconds: settle [MAX]");
        } else if (c.name == "key") {
            engine::KeyCode k;
            if (w.size() != 2 || !ParseKey(w[1], k)) return fail("needs one of the keys W, L, D, M: key K");
            c.text = w[1];
        } else if (c.name == "screenshot") {
            if (w.size() != 2) return fail("needs a file: screenshot FILE.png");
            c.text = w[1];
        } else {
            return fail("unknown command");
        }
        out.push_back(std::move(c));
    }
    return true;
}

int RunCommand::Run(const std::vector<std::string>& args) {
    Options o;
    if (int parsed = Parse(args, o); parsed != 0) return parsed < 0 ? 0 : parsed;

    std::string scriptText;
    if (o.script == "-") {
        std::ostringstream ss;
        ss << std::cin.rdbuf();
        scriptText = ss.str();
    } else if (!o.script.empty()) {
        std::ifstream in(o.script, std::ios::binary);
        if (!in) return UsageError("cannot read the script \"" + o.script + "\"");
        std::ostringstream ss;
        ss << in.rdbuf();
        scriptText = ss.str();
    }
    std::vector<Command> commands;
    std::string error;
    if (!ParseScript(scriptText, commands, error)) {
        std::fprintf(stderr, "hexpop run: %s\n", error.c_str());
        return 2;
    }

    if (o.dataDir.empty()) {
        std::error_code ec;
        fs::path self = fs::read_symlink("/proc/self/exe", ec);
        o.dataDir = engine::Resources::FindDataDir(ec ? fs::path("hexpop") : self);
    }
    if (o.dataDir.empty()) {
        std::fprintf(stderr, "hexpop run: no data folder found next to the executable; pass --data DIR\n");
        return 1;
    }
    engine::Audio::SetHeadless(true);
    engine::Resources::SetDataDir(o.dataDir);
    try {
        engine::Resources::LoadProjectSettings();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hexpop run: %s\n", e.what());
        return 1;
    }

    // A fresh preferences folder unless one is given, so the player's are never touched.
    fs::path prefs = o.prefs;
    bool tempPrefs = prefs.empty();
    if (tempPrefs) {
        std::string pattern = (fs::temp_directory_path() / "hexpop-run-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "hexpop run: cannot make a temporary folder\n");
            return 1;
        }
        prefs = pattern;
    }
    engine::PlayerPrefs::Open(prefs);
    if (CommandLine::IsLevelNumber(o.level)) {
        creatorBall::levelFileOverride.clear();
        Prefs::OpenLevel.Set(std::atoi(o.level.c_str()));
    } else {
        creatorBall::levelFileOverride = o.level;
    }
    engine::Random::Seed(o.seed);
    engine::Screen::Set(1080, 1920, 420);
    // Scripts may press the developer keys whatever the build.
    GamePlay::developerKeys = true;

    int status = 0;
    auto finish = [&]() {
        engine::FrameLoop::Reset();
        // Templates hold objects: free them while the object table is still there.
        engine::Resources::ClearCache();
        engine::PlayerPrefs::Close();
        creatorBall::levelFileOverride.clear();
        if (tempPrefs) {
            std::error_code ec;
            fs::remove_all(prefs, ec);
        }
        return status;
    };
    creatorBall::levelError.clear();
    if (!engine::SceneManager::LoadSceneNow(SceneName::Game)) {
        std::fprintf(stderr, "hexpop run: %s\n", engine::SceneManager::LastError().c_str());
        status = 1;
        return finish();
    }
    if (!creatorBall::levelError.empty()) {
        std::fprintf(stderr, "hexpop run: %s\n", creatorBall::levelError.c_str());
        status = 1;
        return finish();
    }

    SceneDriver driver(o.frameTime);
    driver.Frame();
    for (const Command& c : commands) {
        if (c.name == "aim") {
            driver.Aim({c.numbers[0], c.numbers[1]});
        } else if (c.name == "release") {
            driver.Release();
        } else if (c.name == "shoot") {
            if (!driver.Shoot(c.numbers[0]))
                std::fprintf(stderr, "hexpop run: line %d: no ball was ready to shoot within 5 s\n", c.line);
        } else if (c.name == "swap") {
            if (!driver.Swap())
                std::fprintf(stderr, "hexpop run: line %d: no swap button \"Change\"\n", c.line);
        } else if (c.name == "wait") {
            driver.Wait(c.numbers[0]);
        } else if (c.name == "settle") {
            float max = c.numbers.empty() ? 10.f : c.numbers[0];
            if (!driver.Settle(max))
                std::fprintf(stderr, "hexpop run: line %d: still moving after %g s\n", c.line,
                             static_cast<double>(max));
        } else if (c.name == "key") {
            engine::KeyCode k;
            ParseKey(c.text, k);
            driver.Key(k);
        } else if (c.name == "check") {
            driver.WaitWobble();
            for (const std::string& fault : SceneDriver::BoardFaults()) {
                std::fprintf(stderr, "hexpop run: line %d: %s\n", c.line, fault.c_str());
                status = 1;
            }
        } else if (c.name == "state") {
            std::printf("%s\n", SceneDriver::StateLine().c_str());
        } else if (c.name == "screenshot") {
            // At the screen's own size, so a held pointer keeps its place.
            engine::OffscreenTarget target(engine::Screen::width(), engine::Screen::height());
            driver.Frame();
            std::string why;
            if (!target.ok() || !target.SavePng(c.text, &why))
                std::fprintf(stderr, "hexpop run: line %d: no screenshot: %s\n", c.line,
                             target.ok() ? why.c_str() : target.error().c_str());
        }
    }
    std::printf("%s\n", SceneDriver::StateLine().c_str());
    std::fflush(stdout);
    return finish();
}

}  // namespace hexpop
