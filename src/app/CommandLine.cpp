/*
 * Registers the options shared by the game and its tools on a CLI::App and checks the text they
 * are given before it is converted or handed on. A validator returns an empty string to accept and
 * a message to refuse. Options that take a reference fill the caller's variable, which must still
 * exist when the app parses; the clock, safe-area and verbose options change engine state from a
 * callback instead. IsLevelNumber is the one test of number against path, used by the check during
 * parsing and by Request afterwards, so the two agree.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Screen.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

// Digits only, leading zeros dropped: the library would read "010" as octal and "-1" as 2^64-1.
CLI::Validator WholeNumber(size_t maxDigits) {
    return CLI::Validator(
        [maxDigits](std::string& s) -> std::string {
            // Empty text has to be refused here, because the size() - 1 below would wrap around on
            // it.
            if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
                return "needs a whole number, got \"" + s + "\"";
            // For all zeros the search gives npos, and the min then keeps the last digit: "000"
            // becomes "0", "007" becomes "7".
            s.erase(0, std::min(s.find_first_not_of('0'), s.size() - 1));
            if (s.size() > maxDigits)
                return "needs a whole number of at most " + std::to_string(maxDigits) + " digits";
            return {};
        },
        "");
}

CLI::Validator LevelChoice() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            // Ten or more digits are no level number, so "1234567890" is looked up as a file
            // instead.
            if (CommandLine::IsLevelNumber(s)) {
                long n = std::strtol(s.c_str(), nullptr, 10);
                if (n < 1 || n > CommandLine::kMaxLevel)
                    return "a level number runs from 1 to " + std::to_string(CommandLine::kMaxLevel) +
                           ", got " + s;
                return {};
            }
            std::error_code ec;
            // With an error_code a failed lookup shows in the returned status instead of throwing
            // out of the parser. Links are followed, so a link to a regular file passes.
            fs::file_status st = fs::status(s, ec);
            if (!fs::exists(st)) return "no level number and no level file \"" + s + "\"";
            if (!fs::is_regular_file(st)) return "\"" + s + "\" is not a level file (a folder or a device)";
            return {};
        },
        "");
}

CLI::Validator Folder() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            std::error_code ec;
            fs::file_status st = fs::status(s, ec);
            // A path that does not exist passes; only something that exists and is not a folder is
            // refused.
            if (fs::exists(st) && !fs::is_directory(st)) return "\"" + s + "\" is not a folder";
            return {};
        },
        "");
}

}  // namespace

CLI::Validator CommandLine::ReadableFile(bool dashForInput) {
    return CLI::Validator(
        [dashForInput](std::string& s) -> std::string {
            // "-" is accepted before the file system is asked, so with dashForInput a file of that
            // name needs another spelling, such as "./-".
            if (dashForInput && s == "-") return {};
            std::error_code ec;
            fs::file_status st = fs::status(s, ec);
            if (!fs::exists(st)) return "no file \"" + s + "\"";
            if (!fs::is_regular_file(st)) return "\"" + s + "\" is not a file (a folder or a device)";
            return {};
        },
        "");
}

// Each round either copies one whole character or escapes a single byte, so the loop moves on
// whatever the input. Newlines and tabs are control bytes and are escaped too, so callers add
// their own line end afterwards.
std::string CommandLine::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char c) { out += fmt::format("\\x{:02x}", c); };
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f)
                escape(c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The length of a well-formed sequence (no overlong forms, no surrogates, at most U+10FFFF).
        size_t len = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        // The length test comes first so that the reads of the following bytes stay inside the
        // text; a sequence cut off at the end is escaped.
        bool ok = len > 0 && i + len <= text.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (ok && len >= 3) {
            auto c1 = static_cast<unsigned char>(text[i + 1]);
            // The second byte settles these cases: after e0 or f0 a low value is an overlong form,
            // after ed a high one is a surrogate, and after f4 a high one lies beyond U+10FFFF.
            ok = !(c == 0xe0 && c1 < 0xa0) && !(c == 0xed && c1 >= 0xa0) && !(c == 0xf0 && c1 < 0x90) &&
                 !(c == 0xf4 && c1 >= 0x90);
        }
        // C1 controls (U+0080 to U+009F) act on terminals as well.
        if (ok && len == 2 && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) ok = false;
        // Only the first byte is escaped and the next one is judged afresh: e2 followed by "A"
        // gives "\xe2A", which keeps the readable letter.
        if (!ok) {
            escape(c);
            ++i;
            continue;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

bool CommandLine::IsLevelNumber(const std::string& s) {
    // At most nine digits, so the largest value, 999999999, fits an int and the later strtol and
    // atoi cannot overflow.
    return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

LevelRequest CommandLine::Request(const std::string& level) {
    LevelRequest r;
    // Empty text is not a level number, so it takes the file branch and leaves both members
    // without a choice. "007" gives number 7.
    if (IsLevelNumber(level))
        r.number = std::atoi(level.c_str());
    else
        r.file = level;
    return r;
}

CLI::Option* CommandLine::AddLevel(CLI::App& app, std::string& level, const std::string& what) {
    return app.add_option("--level", level, what)->type_name("N|PATH")->check(LevelChoice());
}

CLI::Option* CommandLine::AddScene(CLI::App& app, std::string& scene, const std::string& what) {
    auto plain = [](std::string& s) -> std::string {
        // The characters are taken as unsigned char because isalnum is undefined for negative
        // values. Neither '/' nor '.' passes, so a name cannot lead into another folder.
        bool ok = !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '_' || c == '-';
        });
        return ok ? std::string() : "needs a scene name (letters, digits, '_' and '-'), got \"" + s + "\"";
    };
    return app.add_option("--scene", scene, what)->type_name("NAME")->check(CLI::Validator(plain, ""));
}

CLI::Option* CommandLine::AddSeed(CLI::App& app, std::uint64_t& seed) {
    // It has to be transform, not check: only transform passes on the text with its zeros dropped.
    // Nineteen digits reach at most 9999999999999999999, which is below 2^64.
    return app.add_option("--seed", seed, "seed of the random source")
        ->type_name("S")
        ->transform(WholeNumber(19))
        ->capture_default_str();
}

CLI::Option* CommandLine::AddData(CLI::App& app, fs::path& data) {
    // The library's validator is a shared constant, so a copy is made to blank its description,
    // which the help would otherwise add after DIR.
    return app
        .add_option("--data", data,
                    "the data folder (default: found from the executable, else the build's own)")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
}

CLI::Option* CommandLine::AddPrefs(CLI::App& app, fs::path& prefs, const std::string& what) {
    return app.add_option("--prefs", prefs, what)->type_name("DIR")->check(Folder());
}

CLI::Option* CommandLine::AddFrameTime(CLI::App& app, float& frameTime) {
    return AddSeconds(app, "--frame-time", frameTime, kMinFrameTime, kMaxFrameTime,
                      "seconds of game time per frame");
}

CLI::Option* CommandLine::AddSeconds(CLI::App& app, const std::string& name, float& seconds, double min,
                                     double max, const std::string& what) {
    auto range = [min, max](std::string& s) -> std::string {
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        // strtod also reads "nan" and "inf", and NaN would slip through both comparisons, hence
        // isfinite. The end test refuses trailing text such as "0.5s". Both bounds are allowed.
        if (s.empty() || *end != '\0' || !std::isfinite(v) || v < min || v > max)
            return fmt::format("needs seconds from {} to {}, got \"{}\"", min, max, s);
        return {};
    };
    return app.add_option(name, seconds, what)
        ->type_name("SECONDS")
        ->check(CLI::Validator(range, ""))
        ->capture_default_str();
}

CLI::Option* CommandLine::AddClock(CLI::App& app) {
    auto date = [](std::string& s) -> std::string {
        return engine::DateTime::Parse(s)
                   ? std::string()
                   : "needs a local date and time \"YYYY-MM-DD HH:MM:SS\", got \"" + s + "\"";
    };
    // The callback dereferences the parsed date without a test because the check below has already
    // refused text that does not parse; the two must stay together.
    return app
        .add_option_function<std::string>(
            "--clock", [](const std::string& s) { engine::Clock::Set(*engine::DateTime::Parse(s)); },
            "the device clock's date and time at the start (default: the system's)")
        ->type_name("\"YYYY-MM-DD HH:MM:SS\"")
        ->check(CLI::Validator(date, ""));
}

bool CommandLine::ParseSafeArea(const std::string& s, float out[4]) {
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = s.find(',', at);
        // A comma must follow the first three parts and none the fourth: "1,2,3" fails at the
        // third part, "1,2,3,4,5" at the fourth.
        if ((comma == std::string::npos) != (i == 3)) return false;
        std::string part = s.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        // Four digits at most, so stoi can neither throw nor overflow.
        if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        int v = std::stoi(part);
        if (v > 8192) return false;
        // Bands are written as they are read, so a failure further on leaves `out` partly filled;
        // use it only after true.
        out[i] = static_cast<float>(v);
        at = comma + 1;
    }
    return true;
}

CLI::Option* CommandLine::AddSafeArea(CLI::App& app) {
    auto check = [](std::string& s) -> std::string {
        float b[4] = {};
        return ParseSafeArea(s, b)
                   ? std::string()
                   : "needs T,B,L,R: four whole numbers of pixels from 0 to 8192, got \"" + s + "\"";
    };
    return app
        .add_option_function<std::string>(
            "--safe-area",
            [](const std::string& s) {
                float b[4] = {};
                if (ParseSafeArea(s, b)) engine::Screen::SetSafeInsets({b[0], b[1], b[2], b[3]});
            },
            "unsafe bands at the screen's top, bottom, left and right, in pixels (a phone's notch)")
        ->type_name("T,B,L,R")
        ->check(CLI::Validator(check, ""));
}

CLI::Option* CommandLine::AddVerbose(CLI::App& app) {
    return app.add_flag_callback(
        "--verbose", [] { engine::Log::SetVerbose(true); }, "also print the game's debug lines on stderr");
}

}  // namespace hexpop
