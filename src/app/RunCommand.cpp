/*
 * Checks a whole script of commands, then plays it on a loaded scene through a SceneDriver.
 * ParseScript turns each line into a Command with its arguments already validated, and the loop in
 * Run relies on this: it indexes numbers and dereferences booster kinds without testing again. A
 * new command therefore needs a branch in both places. Status 2 means the script could not be read
 * or parsed, 1 that the scene did not load or that a check, click or booster failed.
 */
#include "app/RunCommand.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/SceneDriver.h"
#include "app/ToolContext.h"
#include "level/ObjectNames.h"
#include "platform/device/Clock.h"
#include "platform/device/Screen.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"
#include "play/BoostType.h"
#include "play/GamePlay.h"
#include "play/Tutorial.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

// The whole word must be one finite number, so "5s", "nan" and "inf" fail. A leading sign is fine,
// as in "+60". `out` is written only on success.
bool ParseNumber(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

// Takes either case. `key` stays untouched when the name is not one of the four.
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

}  // namespace

// Stops at the first bad line with its number in `error`; `out` then still holds the commands
// before it. Blank and comment lines add no command but are counted, so the numbers match the
// script as written.
bool RunCommand::ParseScript(const std::string& text, std::vector<Command>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A '#' starts a comment even inside a word, so no argument can contain one.
        if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        // Words are split at white space and there is no quoting: a path with a space in it counts
        // as two arguments and fails the count below.
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        Command c;
        c.name = w[0];
        c.line = lineNo;
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + " (\"" + w[0] + "\"): " + why;
            return false;
        };
        // Checks the number of arguments, leaving out the command's own name, and collects them in
        // c.numbers. Only after it returns true may c.numbers[0] be read, which is why the calls
        // below put it first in their conditions.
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
        } else if (c.name == "release" || c.name == "swap" || c.name == "state" || c.name == "check" ||
                   c.name == "pause" || c.name == "resume" || c.name == "restart" || c.name == "prefs") {
            if (w.size() != 1) return fail("takes no arguments");
        } else if (c.name == "shoot") {
            if (!numbers(1, 1)) return fail("needs an angle in degrees: shoot DEG");
        } else if (c.name == "wait") {
            if (!numbers(1, 1) || c.numbers[0] < 0 || c.numbers[0] > kMaxSeconds)
                return fail("needs seconds from 0 to 3600: wait SECONDS");
        } else if (c.name == "settle") {
            // Without an argument c.numbers stays empty, and Run falls back to 10 seconds.
            if (!numbers(0, 1) || (!c.numbers.empty() && (c.numbers[0] < 0 || c.numbers[0] > kMaxSeconds)))
                return fail("takes at most one number of seconds, 0 to 3600: settle [MAX]");
        } else if (c.name == "key") {
            engine::KeyCode k;
            // The key is parsed here only to check it; the text is stored and parsed again when
            // the command runs.
            if (w.size() != 2 || !ParseKey(w[1], k)) return fail("needs one of the keys W, L, D, M: key K");
            c.text = w[1];
        } else if (c.name == "boost" || c.name == "buy") {
            // A wrong argument count and an unknown name both end as an empty optional, so one
            // test covers them. None is refused as well, since it stands for no booster.
            std::optional<BoostType> kind = w.size() == 2 ? BoostTypeFromName(w[1]) : std::nullopt;
            if (!kind || *kind == BoostType::None)
                return fail(
                    "needs a booster kind: " + c.name +
                    " FiveBallsBoost|ColorBallBoost|BombBallBoost|ThunderHBallBoost|ThunderVBallBoost");
            c.text = w[1];
        } else if (c.name == "pick") {
            // The floor test refuses fractions such as 2.5. A float holds whole numbers up to
            // 16777216 exactly, so the later cast to int gives back the number typed.
            if (!numbers(1, 1) || c.numbers[0] < 1 || c.numbers[0] > 99999 ||
                c.numbers[0] != std::floor(c.numbers[0]))
                return fail("needs a level number: pick N");
        } else if (c.name == "clock") {
            // The limit applies to the size of the step, so a negative number, which moves the
            // clock back, is allowed.
            if (!numbers(1, 1) || std::fabs(c.numbers[0]) > kMaxClockStep)
                return fail("needs seconds to move the clock by, at most ten years: clock +SECONDS");
        } else if (c.name == "screenshot") {
            if (w.size() != 2) return fail("needs a file: screenshot FILE.png");
            c.text = w[1];
        } else if (c.name == "click") {
            if (w.size() != 2) return fail("needs the object path of a button: click PATH");
            c.text = w[1];
        } else if (c.name == "tutorials") {
            if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
                return fail("needs on or off: tutorials on|off");
            c.text = w[1];
        } else if (c.name == "ad") {
            if (w.size() != 2 || (w[1] != "finish" && w[1] != "skip" && w[1] != "fail" && w[1] != "ready" &&
                                  w[1] != "unready"))
                return fail("needs what happens to the advert: ad finish|skip|fail|ready|unready");
            c.text = w[1];
        } else {
            return fail("unknown command");
        }
        out.push_back(std::move(c));
    }
    return true;
}

int RunCommand::Run(const Options& o) {
    std::string scriptText;
    // With no script given the text stays empty, no command runs, and the result is the state line
    // of the freshly loaded scene.
    if (!o.script.empty()) {
        std::string why;
        bool read = o.script == "-"
                        ? engine::Resources::ReadLimited(std::cin, kMaxScriptBytes, scriptText, why)
                        : engine::Resources::ReadFileLimited(o.script, kMaxScriptBytes, scriptText, why);
        if (!read) {
            ToolContext::Report("run", "the script \"" + o.script + "\": " + why);
            return 2;
        }
    }
    std::vector<Command> commands;
    std::string error;
    // Parsed before the context exists, so a mistake on the last line is reported without loading
    // a scene or playing the lines before it.
    if (!ParseScript(scriptText, commands, error)) {
        ToolContext::Report("run", error);
        return 2;
    }

    // Declared before the driver and the advert guard, so it is destroyed after both.
    ToolContext ctx({.command = "run",
                     .data = o.data,
                     .prefs = o.prefs,
                     .level = o.level,
                     .seed = o.seed,
                     .screen = ToolContext::Setup::Screen{o.width, o.height, 420}});
    SceneDriver driver(o.frameTime);
    // The house adverts, which the script ends with "ad".
    AdServiceGuard ads;
    const std::string scene = o.scene.empty() ? std::string(SceneName::Game) : o.scene;
    // Used for the first load and again by "restart". The one frame at the end means that the
    // first command meets a scene that has already run.
    auto start = [&] {
        // Scripts may press the developer keys whatever the build.
        GamePlay::developerKeys = true;
        if (!ctx.LoadScene(scene)) return false;
        driver.Frame();
        return true;
    };
    if (!start()) return 1;

    int status = 0;
    for (const Command& c : commands) {
        if (c.name == "aim") {
            driver.Aim({c.numbers[0], c.numbers[1]});
        } else if (c.name == "release") {
            driver.Release();
        } else if (c.name == "shoot") {
            // Finding no ball to shoot only prints a line: the script goes on and the status stays
            // as it was.
            if (!driver.Shoot(c.numbers[0]))
                std::fprintf(stderr, "hexpop run: line %d: no ball was ready to shoot within 5 s\n", c.line);
        } else if (c.name == "boost" || c.name == "buy") {
            std::string why;
            BoostType kind = *BoostTypeFromName(c.text);
            if (!(c.name == "boost" ? driver.PressBoost(kind, why) : driver.Buy(kind, why))) {
                ToolContext::Report(
                    "run", "script line " + std::to_string(c.line) + " (\"" + c.name + "\"): " + why);
                // A failed booster ends the script, as a failed click does, but the state line
                // after the loop is still printed.
                status = 1;
                break;
            }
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
            // The result can be ignored because ParseScript accepted the same text; otherwise `k`
            // would be used without a value.
            ParseKey(c.text, k);
            driver.Key(k);
        } else if (c.name == "check") {
            driver.WaitWobble();
            for (const std::string& fault : SceneDriver::BoardFaults()) {
                std::fprintf(stderr, "hexpop run: line %d: %s\n", c.line, fault.c_str());
                // Faults set the status without leaving the loop, so each one is printed and the
                // later commands still run.
                status = 1;
            }
        } else if (c.name == "click") {
            if (!driver.Click(c.text)) {
                ToolContext::Report("run", "script line " + std::to_string(c.line) +
                                               " (\"click\"): no button a press reaches at \"" + c.text +
                                               "\"");
                status = 1;
                break;
            }
        } else if (c.name == "tutorials") {
            // For the scenes loaded from now on.
            Tutorial::showCards = c.text == "on";
        } else if (c.name == "ad") {
            if (!SceneDriver::Advert(c.text))
                std::fprintf(stderr, "hexpop run: line %d: no advert on screen to %s\n", c.line,
                             c.text.c_str());
            // The frame runs whether or not there was an advert to act on.
            driver.Frame();
        } else if (c.name == "pick") {
            int n = static_cast<int>(c.numbers[0]);
            if (!SceneDriver::Pick(n))
                std::fprintf(stderr,
                             "hexpop run: line %d: level %d cannot be picked here (no level map, or the "
                             "level is locked or missing)\n",
                             c.line, n);
            driver.Frame();
        } else if (c.name == "clock") {
            // No frame is run here, so the scene has its first chance to notice the new time when
            // a later command runs one.
            engine::Clock::Advance(c.numbers[0]);
        } else if (c.name == "pause" || c.name == "resume") {
            engine::FrameLoop::ApplicationPause(c.name == "pause");
            driver.Frame();
        } else if (c.name == "restart") {
            // As a quit does: the app is left, the store saved, everything unloaded.
            engine::FrameLoop::ApplicationPause(true);
            engine::PlayerPrefs::Save();
            ctx.Restart();
            // Loads the scene the run began with, whatever scene the script had moved to. If that
            // fails, Run returns at once, without the closing state line.
            if (!start()) return 1;
        } else if (c.name == "prefs") {
            std::printf("%s\n", SceneDriver::PrefsLine().c_str());
        } else if (c.name == "state") {
            std::printf("%s\n", SceneDriver::StateLine().c_str());
        } else if (c.name == "screenshot") {
            // At the screen's own size, so a held pointer keeps its place.
            engine::OffscreenTarget target(engine::Screen::width(), engine::Screen::height());
            // The target is made first and the frame run while it exists, so that there is a
            // picture to save. A screenshot thus moves the game on by one frame.
            driver.Frame();
            std::string why;
            // A target that failed is never asked to save, and the message then comes from the
            // target instead of `why`. The status does not change.
            if (!target.ok() || !target.SavePng(c.text, &why))
                ToolContext::Report("run", "line " + std::to_string(c.line) +
                                               ": no screenshot: " + (target.ok() ? why : target.error()));
        }
    }
    // Printed after a broken-off script too, so its last line shows the state in which it stopped.
    std::printf("%s\n", SceneDriver::StateLine().c_str());
    std::fflush(stdout);
    return status;
}

}  // namespace hexpop
