/*
 * Steps a scene through equal time steps without a window and saves the final frame as a PNG. Run
 * sets up a ToolContext, loads the scene, advances the frame loop, then makes the offscreen target
 * just before the frame that gets saved.
 */
#include "app/ScreenshotCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ToolContext.h"
#include "platform/device/Screen.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/time/FrameLoop.h"

namespace hexpop {
namespace {

bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // A leftover character, as in "12a", fails the end test; the bounds keep the value inside int
    // and also reject the limits strtol returns on overflow.
    if (*end != '\0' || v < -1000000000L || v > 1000000000L) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

bool ScreenshotCommand::ParseSize(const std::string& s, int& w, int& h) {
    size_t at = std::string::npos, len = 0;
    if (size_t m = s.find("\xC3\x97"); m != std::string::npos) {
        at = m;
        // The multiplication sign takes two bytes in UTF-8, so the height starts two bytes on.
        len = 2;
    } else if (size_t x = s.find_first_of("xX"); x != std::string::npos) {
        at = x;
        len = 1;
    }
    if (at == std::string::npos) return false;
    return ParseInt(s.substr(0, at), w) && ParseInt(s.substr(at + len), h);
}

int ScreenshotCommand::Run(const Options& o) {
    ToolContext ctx({.command = "screenshot",
                     .data = o.data,
                     .prefs = o.prefs,
                     .level = o.level,
                     .seed = o.seed,
                     .screen = ToolContext::Setup::Screen{o.width, o.height, engine::Screen::dpi()}});
    if (!ctx.LoadScene(o.scene)) return 1;
    const float dt = o.frameTime;
    // At least one frame always runs. The defaults give 0.3 / (1/60) = 18 frames: 17 only advance
    // the game and the 18th is drawn.
    long frames = std::max(1L, std::lround(o.after / dt));
    // Only the last frame is drawn: the earlier ones only move the game on.
    for (long i = 0; i + 1 < frames; ++i) engine::FrameLoop::RunFrame(dt);
    engine::OffscreenTarget target(o.width, o.height);
    if (!target.ok()) {
        ctx.Report("cannot draw offscreen: " + target.error());
        return 1;
    }
    engine::FrameLoop::RunFrame(dt);
    std::string error;
    if (!target.SavePng(o.out, &error)) {
        ctx.Report("cannot write " + o.out.string() + ": " + error);
        return 1;
    }
    return 0;
}

}  // namespace hexpop
