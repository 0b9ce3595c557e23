#include "platform/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/RasterCache.h"
#include "platform/time/FrameLoop.h"

namespace engine {
namespace {

struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    bool fingerDown = false;
    SDL_FingerID finger = 0;
};

State& S() {
    static State s;
    return s;
}

KeyCode ToKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_F11:
            return KeyCode::F11;
        default:
            return KeyCode::None;
    }
}

void SyncSize() {
    State& s = S();
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(s.renderer, &dw, &dh);
    SDL_GetWindowSize(s.window, &ww, &wh);
    float dpi = 0;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s.window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        dpi = ddpi * (ww > 0 ? static_cast<float>(dw) / ww : 1.f);
    } else {
        dpi = 96.f * (ww > 0 ? static_cast<float>(dw) / ww : 1.f);
    }
    Graphics::Resize(dw, dh);
    Screen::Set(dw, dh, dpi);
}

// Window points (origin top-left) to drawable pixels (origin bottom-left).
void ToScreen(int x, int y, float& sx, float& sy) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(S().window, &ww, &wh);
    float fx = static_cast<float>(Screen::width()) / std::max(1, ww);
    float fy = static_cast<float>(Screen::height()) / std::max(1, wh);
    sx = (x + 0.5f) * fx;
    sy = Screen::height() - (y + 0.5f) * fy;
}

void FingerToScreen(float nx, float ny, float& sx, float& sy) {
    sx = nx * Screen::width();
    sy = (1 - ny) * Screen::height();
}

// Mesa's software rasterisers run a whole GL pipeline on the CPU for every frame; SDL's own
// software renderer draws the same picture for a fraction of that.
bool OnSoftwareGL(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned kRenderer = 0x1F01;  // GL_RENDERER
    const char* name = reinterpret_cast<const char*>(getString(kRenderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (SDL_strstr(name, soft)) return true;
    }
    return false;
}

// Whether GL here could be anything but software. Without a GPU device Mesa has only its
// software rasterisers, and trying one just to drop it loads them whole: about 60 MiB of
// libraries and buffers, a thread per core, and a tenth of a second before the first frame.
bool MayHaveGpu() {
    const char* soft = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    if (soft && *soft && SDL_strcmp(soft, "0") != 0) return false;
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidiactl", ec)) return true;
    return std::filesystem::directory_iterator("/dev/dri", ec) != std::filesystem::directory_iterator();
#else
    return true;
#endif
}

}  // namespace

bool Window::Open(const Options& options, std::string* error) {
    State& s = S();
    if (s.window) return true;
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        Close();
        return false;
    };
    // Touch is handled as touch; no synthetic mouse events in either direction.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#ifdef __linux__
    // The game takes no typed text, so Xlib's input method needs no compose table: reading the
    // locale's (thousands of lines) took a third of the video start. One given by hand stays.
    if (!SDL_getenv("XCOMPOSEFILE")) setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail("cannot start the video system");
    // With no display SDL falls back to drawing nowhere; that is only wanted when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && *asked)) {
        SDL_SetError("no display found (SDL could only offer its \"%s\" video driver)", driver);
        return fail("cannot open a window");
    }

    int w = std::max(1, options.width), h = std::max(1, options.height);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        float fit = std::min({1.f, 0.92f * usable.w / w, 0.92f * usable.h / h});
        w = std::max(1, static_cast<int>(w * fit));
        h = std::max(1, static_cast<int>(h * fit));
    }
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) return fail("cannot open a window");

    Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Unless the user picked a renderer (SDL_RENDER_DRIVER).
    const char* picked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool userPicked = picked && *picked;
    if (!options.forceSoftware && (userPicked || MayHaveGpu())) {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
        if (s.renderer && !userPicked && OnSoftwareGL(s.renderer)) {
            SDL_DestroyRenderer(s.renderer);
            s.renderer = nullptr;
        }
    }
    if (!s.renderer) {
        // Its picture goes to the window through shared memory; SDL would otherwise upload it
        // into a GL texture each frame, and on software GL that costs more CPU (and memory)
        // than the drawing itself.
        if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    }
    if (!s.renderer) return fail("cannot draw to the window");
    SDL_RendererInfo info;
    s.vsync = SDL_GetRendererInfo(s.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);

    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(s.renderer, &dw, &dh);
    Graphics::SetTarget(s.renderer, dw, dh, true);
    // A first frame asks for some forty sprites: rasterised side by side, it waits for the
    // slowest of them rather than for all in turn.
    Graphics::textures().SetRasterThreads(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 4));
    // And read back from the last run's rasters where they are the same.
    Graphics::textures().SetDiskCache(RasterCache::DefaultFolder());
    Graphics::SetSkipUnchangedFrames(true);
    SyncSize();
    Log::Info("window {}x{} points, drawing {}x{} pixels with the {} renderer{} on {}", w, h, dw, dh,
              info.name, s.vsync ? " (vsync)" : "", SDL_GetCurrentVideoDriver());
    return true;
}

void Window::Close() {
    State& s = S();
    if (s.renderer) {
        if (Graphics::renderer() == s.renderer) {
            Graphics::ClearTarget();
            Graphics::textures().SetRasterThreads(0);
            Graphics::textures().SetDiskCache({});
        }
        SDL_DestroyRenderer(s.renderer);
    }
    if (s.window) SDL_DestroyWindow(s.window);
    s = State{};
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::IsOpen() {
    return S().window != nullptr;
}

bool Window::vsync() {
    return S().vsync;
}

std::string Window::RendererName() {
    SDL_RendererInfo info;
    if (!S().renderer || SDL_GetRendererInfo(S().renderer, &info) != 0) return "";
    return info.name;
}

void Window::ToggleFullscreen() {
    State& s = S();
    if (!s.window) return;
    bool full = SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(s.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SyncSize();
}

bool Window::PumpEvents() {
    State& s = S();
    if (!s.window) return false;
    bool keepGoing = true;
    // Pauses sent for a lost focus, so that only those are resumed.
    static bool focusLost = false;
    SDL_Event e;
    float x = 0, y = 0;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                keepGoing = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED)
                    SyncSize();
                else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                         e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    Graphics::Invalidate();
                else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                    keepGoing = false;
                // A desktop window that loses focus is as good as sent to the background: the
                // game saves, and the lives timer counts the time away.
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !focusLost) {
                    focusLost = true;
                    FrameLoop::ApplicationPause(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && focusLost) {
                    // Only a return: the first focus of a new window is no resume.
                    focusLost = false;
                    FrameLoop::ApplicationPause(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                ToScreen(e.button.x, e.button.y, x, y);
                Input::QueuePointerDown(x, y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                ToScreen(e.button.x, e.button.y, x, y);
                Input::QueuePointerUp(x, y);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                ToScreen(e.motion.x, e.motion.y, x, y);
                Input::QueuePointerMove(x, y);
                break;
            case SDL_MOUSEWHEEL:
                Input::QueueWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                              : e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
                if (s.fingerDown) break;  // one pointer: later fingers are ignored
                s.fingerDown = true;
                s.finger = e.tfinger.fingerId;
                FingerToScreen(e.tfinger.x, e.tfinger.y, x, y);
                Input::QueuePointerDown(x, y);
                break;
            case SDL_FINGERMOTION:
                if (!s.fingerDown || e.tfinger.fingerId != s.finger) break;
                FingerToScreen(e.tfinger.x, e.tfinger.y, x, y);
                Input::QueuePointerMove(x, y);
                break;
            case SDL_FINGERUP:
                if (!s.fingerDown || e.tfinger.fingerId != s.finger) break;
                s.fingerDown = false;
                FingerToScreen(e.tfinger.x, e.tfinger.y, x, y);
                Input::QueuePointerUp(x, y);
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                Input::QueueKeyDown(ToKey(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                Input::QueueKeyUp(ToKey(e.key.keysym.sym));
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                FrameLoop::ApplicationPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                FrameLoop::ApplicationPause(false);
                Graphics::Invalidate();
                break;
            default:
                break;
        }
    }
    return keepGoing;
}

}  // namespace engine
