/*
 * Keeps the last requested address, the quit flag and the opener callback in one function-local
 * State that the static methods share.
 */
#include "platform/device/Application.h"

namespace engine {
namespace {
struct State {
    std::string lastUrl;
    bool quit = false;
    std::function<void(const std::string&)> opener;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Application::OpenURL(const std::string& url) {
    // Stored before the opener runs, so the opener can already read it through lastUrl.
    S().lastUrl = url;
    if (S().opener) S().opener(url);
}

const std::string& Application::lastUrl() {
    return S().lastUrl;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    S().opener = std::move(opener);
}

void Application::Quit() {
    S().quit = true;
}

bool Application::QuitRequested() {
    return S().quit;
}

void Application::Reset() {
    S() = State{};
}

}  // namespace engine
