#pragma once
#include <string>

namespace engine {

// The game's one window: portrait by default, resizable, drawn at the full pixel density of
// the screen. While open it is the drawing target, sets Screen from its drawable size and the
// display's density, and feeds mouse, touch and keys to Input (F11 toggles full screen).
// Initialises only SDL's video and events subsystems; others add their own.
class Window {
public:
    struct Options {
        std::string title = "hexpop";
        int width = 540;  // in the desktop's points; shrunk to fit a smaller display
        int height = 960;
        bool vsync = true;
        bool forceSoftware = false;
    };

    static bool Open(const Options& options, std::string* error = nullptr);
    static void Close();
    static bool IsOpen();

    // Handles every pending event. False once the player has asked to close the window.
    static bool PumpEvents();
    static void ToggleFullscreen();
    // Whether showing a frame waits for the display's refresh (else the caller paces frames).
    static bool vsync();
    // "opengl", "software", ...: the SDL renderer in use.
    static std::string RendererName();
};

}  // namespace engine
