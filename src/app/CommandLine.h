#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "level/LevelRequest.h"

namespace CLI {
class App;
class Option;
class Validator;
}  // namespace CLI

namespace hexpop {

// The options the game and its tools share, each read by one rule wherever it appears.
class CommandLine {
public:
    // Level numbers the command line takes; a number with no level file is the reader's error.
    static constexpr int kMaxLevel = 99999;
    // Frame times a run may step with: below a millisecond the float game time stops advancing.
    static constexpr double kMinFrameTime = 0.001;
    static constexpr double kMaxFrameTime = 1;

    // --level N|PATH: a level number from 1, or an existing regular file read as a level.
    static CLI::Option* AddLevel(CLI::App& app, std::string& level, const std::string& what);
    // --scene NAME: a scene of data/scenes, named by letters, digits, '_' and '-' only.
    static CLI::Option* AddScene(CLI::App& app, std::string& scene, const std::string& what);
    // --seed S: a whole number, 0 to 19 digits.
    static CLI::Option* AddSeed(CLI::App& app, std::uint64_t& seed);
    // --data DIR: an existing folder.
    static CLI::Option* AddData(CLI::App& app, std::filesystem::path& data);
    // --prefs DIR: a folder, made when missing.
    static CLI::Option* AddPrefs(CLI::App& app, std::filesystem::path& prefs, const std::string& what);
    // --frame-time SECONDS: from kMinFrameTime to kMaxFrameTime.
    static CLI::Option* AddFrameTime(CLI::App& app, float& frameTime);
    // A number of seconds from `min` to `max`.
    static CLI::Option* AddSeconds(CLI::App& app, const std::string& name, float& seconds, double min,
                                   double max, const std::string& what);
    // --clock "YYYY-MM-DD HH:MM:SS": sets the device clock (the lives timer follows it) from then on.
    static CLI::Option* AddClock(CLI::App& app);
    // --safe-area T,B,L,R: the unsafe bands of a phone's screen in pixels (top, bottom, left,
    // right), standing in for a notch the desktop has not got; kept as the window resizes.
    static CLI::Option* AddSafeArea(CLI::App& app);
    // "132,102,0,0" into the four bands; false unless four whole numbers from 0 to 8192.
    static bool ParseSafeArea(const std::string& s, float out[4]);
    // --verbose: the game's debug lines on standard error.
    static CLI::Option* AddVerbose(CLI::App& app);

    // An existing regular file (folders, devices and pipes refused); "-" too with dashForInput.
    static CLI::Validator ReadableFile(bool dashForInput = false);

    // `text` fit for a terminal: control bytes and bytes that are not UTF-8 become \xNN, so that
    // no input echoed in a message can move the cursor or clear the screen.
    static std::string Printable(std::string_view text);

    // "12" is a level number; anything else given to --level is a level file's path.
    static bool IsLevelNumber(const std::string& s);
    // The request for what --level gave; "" asks for the stored open level.
    static LevelRequest Request(const std::string& level);
};

}  // namespace hexpop
