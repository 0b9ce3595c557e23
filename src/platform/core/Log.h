#pragma once
// Plain-text diagnostics: information a user needs, warnings, and debug lines (the game's own
// diagnostic trail) that the console shows only when verbose. Tests capture lines with LogCapture.
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning };

class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
    }
    // Quiet mode drops information lines from the console (tools that print JSON use it).
    static void SetQuiet(bool quiet);
    // Verbose mode prints debug lines too.
    static void SetVerbose(bool verbose);
    // Silent mode prints nothing at all (tools whose whole output is their result).
    static void SetSilent(bool silent);
};

// While alive, every line written is also kept here (and still printed).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<Line> lines_;
    LogCapture* previous_ = nullptr;
};

}  // namespace engine
