#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hexpop {

// `hexpop run [--scene map|game] [--level N|PATH] [--seed S] [--script FILE|-] [--prefs DIR]
// [--frame-time SECONDS] [--data DIR]`: runs a scene headless (the game scene on a level, by
// default the stored one), following a script, and prints the state as JSON lines. Status 0; 2 for bad
// arguments or a malformed script line (named on standard error, nothing is run); 1 when the level or the
// scene cannot be loaded.
//
// Script: one command a line, `#` starts a comment.
//   aim X Y        pointer held at world point (X, Y) for one frame (held until release)
//   release        pointer released in the next frame
//   shoot DEG      wait (at most 5 s) for a ball that may be shot, aim 5 units from the cannon
//                  head at DEG degrees from straight up (positive to the left) for 5 frames,
//                  release
//   swap           press and release the swap button "Change"
//   wait SECONDS   run frames for that long (at most 3600 s)
//   settle [MAX]   run frames until nothing moves and the launcher is ready (at most MAX s, 10;
//                  MAX up to 3600)
//   check          after any wobble, report every board fault (a ball off or out of its slot,
//                  two balls overlapping, a neighbour missing from a list); exits 1 if any
//   key K          developer key W, L, D or M pressed for one frame
//   pick N         pick level N on the level map as a tap on its button would
//   clock SECONDS  move the device clock by that many seconds ("+900", "-60")
//   pause, resume  the app sent to the background and back
//   restart        end the run as a quit does and start it again on the same preferences
//   prefs          print the whole preferences store as one JSON object
//   state          print the state line
//   screenshot F   draw the next frame into the PNG file F (the pointer stays as it is)
//   click PATH     press and release the interface button at object path PATH
//                  ("Canvas/MenuPause/Image/Resume"); a button no press reaches (missing,
//                  hidden or covered) ends the script with status 1
// A state line is printed once more at the end.
class RunCommand {
public:
    struct Options {
        std::string level;
        // "" is the game scene.
        std::string scene;
        std::uint64_t seed = 1;
        std::string script;  // a file, "-" for standard input, "" for none
        std::filesystem::path prefs;
        std::filesystem::path data;
        float frameTime = 1.f / 60.f;
        // The screen the scene fits and `screenshot` draws, in pixels.
        int width = 1080, height = 1920;
    };
    struct Command {
        std::string name;
        std::vector<float> numbers;
        std::string text;  // the key of `key`, the kind of `boost`, the file of `screenshot`
        int line = 0;
    };

    // The longest `wait` or `settle`, in game time: an hour, far beyond any level.
    static constexpr float kMaxSeconds = 3600;
    // The largest script read (a file or standard input).
    static constexpr size_t kMaxScriptBytes = 1 << 20;
    // The furthest one `clock` moves the device clock: ten years.
    static constexpr float kMaxClockStep = 10 * 366 * 86400.f;

    static int Run(const Options& options);
    // Parses a whole script; on a malformed line returns false with `error` naming it.
    static bool ParseScript(const std::string& text, std::vector<Command>& out, std::string& error);
};

}  // namespace hexpop
