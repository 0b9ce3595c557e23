#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "level/LevelRequest.h"

namespace hexpop {

// The set-up the game and each of its tools share, undone when the context goes: the data
// folder and the project's settings, a preferences folder (a temporary one, removed again,
// unless one is given), the audio, the screen, the random source, and the level to play with
// the scene load that plays it. One context at a time.
// Installs the desktop's house adverts for its lifetime (the game and the runner; other tools
// and the tests see no advertising network).
struct AdServiceGuard {
    AdServiceGuard();
    ~AdServiceGuard();
    AdServiceGuard(const AdServiceGuard&) = delete;
    AdServiceGuard& operator=(const AdServiceGuard&) = delete;
};

class ToolContext {
public:
    struct Setup {
        // "run": named at the start of every message ("" for the game itself).
        std::string command{};
        // Empty: found from the executable, else the build's own data folder.
        std::filesystem::path data{};
        // Empty: a temporary folder, or the player's own with playerPrefs.
        std::filesystem::path prefs{};
        bool playerPrefs = false;
        bool silent = true;
        // Only errors on standard error: standard output carries the result.
        bool quiet = false;
        // --level as given: "N", a level file's path, or "" for the stored open level.
        std::string level{};
        std::optional<std::uint64_t> seed{};
        struct Screen {
            int width, height;
            float dpi;
        };
        std::optional<Screen> screen{};
    };

    // The set-up could not be made; the message says why.
    class Failure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit ToolContext(Setup setup);
    ~ToolContext();
    ToolContext(const ToolContext&) = delete;
    ToolContext& operator=(const ToolContext&) = delete;

    const LevelRequest& level() const { return request_; }
    const std::filesystem::path& prefsFolder() const { return prefs_; }

    // Loads `scene` at once with the level request (a level number is also stored as the open
    // level, as choosing it on the map would). False, with the scene's or the level's error
    // printed once, when the scene or its level cannot be used.
    bool LoadScene(std::string_view scene);

    // Ends the run as a quit does (every scene unloaded, the store closed, what a process keeps
    // forgotten) and opens the same preferences folder again, as a new start of the game would.
    void Restart();

    // "hexpop run: <message>" on standard error.
    void Report(const std::string& message) const;
    static void Report(const std::string& command, const std::string& message);

    // The data folder for an executable: next to it or above it (build trees), the install
    // prefix's, else the build's own source data.
    static std::filesystem::path FindData();

private:
    class SignalGuard;

    Setup setup_;
    // Removes the temporary preferences folder when SIGINT or SIGTERM ends the process.
    std::unique_ptr<SignalGuard> signals_;
    LevelRequest request_;
    std::filesystem::path prefs_;
    bool tempPrefs_ = false;
};

}  // namespace hexpop
