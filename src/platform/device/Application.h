#pragma once
// The running app's own services: opening a web or store address in the device's browser or
// store, and asking the app to quit. Nothing opens and nothing quits until a front end plugs
// in: the window sets an opener, and its loop (and the headless loop) ends once a quit is asked.
// Tools and tests see what was asked through lastUrl and QuitRequested.
#include <functional>
#include <string>

namespace engine {

class Application {
public:
    // Hands `url` to the opener, if any; remembers it either way.
    static void OpenURL(const std::string& url);
    static const std::string& lastUrl();
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    static void Quit();
    static bool QuitRequested();

    // Forgets the address, the quit request and the opener.
    static void Reset();
};

}  // namespace engine
