/*
 * Sends each line first to the active LogCapture, if there is one, and then to the console when
 * the mode flags allow it. Because capture comes first, tests see even the lines that quiet,
 * silent or non-verbose mode hides.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

LogCapture* g_capture = nullptr;
bool g_quiet = false;
bool g_silent = false;
bool g_verbose = false;

spdlog::logger& Logger() {
    // stderr keeps stdout free for tool output (state lines, JSON).
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_logger_st("hexpop");
        l->set_pattern("%l: %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (g_capture) g_capture->lines_.push_back({level, std::string(line)});
    if (g_silent) return;
    if (level == LogLevel::Warning) {
        // The line is passed as an argument, so braces in its text are not read as format fields.
        Logger().warn("{}", line);
    } else if (level == LogLevel::Info && !g_quiet) {
        Logger().info("{}", line);
    } else if (level == LogLevel::Debug && g_verbose) {
        // Printed at info level because the logger's own threshold would drop debug lines.
        Logger().info("{}", line);
    }
}

void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}

void Log::SetVerbose(bool verbose) {
    g_verbose = verbose;
}

void Log::SetSilent(bool silent) {
    g_silent = silent;
}

// Captures nest: the newest receives the lines and the older one resumes when it ends, so they
// must be destroyed in reverse order of creation.
LogCapture::LogCapture() : previous_(g_capture) {
    g_capture = this;
}
LogCapture::~LogCapture() {
    g_capture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_) {
        if (l.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
