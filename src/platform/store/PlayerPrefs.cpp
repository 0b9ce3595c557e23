#include "platform/store/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <variant>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/device/Clock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr int kVersion = 1;

struct State {
    Values values;
    fs::path folder;
    bool open = false;
};

State& S() {
    static State s;
    return s;
}

template <class T>
const T* Find(std::string_view key) {
    const Values& values = S().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Store(std::string_view key, Value value) {
    Values& values = S().values;
    const auto it = values.find(key);
    if (it != values.end()) {
        it->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Reads a whole file; false with a reason if it cannot be read.
bool ReadFile(const fs::path& file, std::string& text, std::string& reason) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        reason = ErrnoText(errno);
        return false;
    }
    char buffer[8192];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(f);
    const int error = errno;
    std::fclose(f);
    if (failed) reason = ErrnoText(error);
    return !failed;
}

// Turns one {"int": 5} / {"float": 0.5} / {"string": "x"} entry into a value.
bool ParseValue(const json& entry, Value& out) {
    if (!entry.is_object() || entry.size() != 1) return false;
    const auto only = entry.begin();
    const std::string& type = only.key();
    const json& v = only.value();
    if (type == "int" && v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            if (v.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) return false;
        } else if (v.get<int64_t>() < INT_MIN || v.get<int64_t>() > INT_MAX) {
            return false;
        }
        out = v.get<int>();
        return true;
    }
    if (type == "float" && v.is_number()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (type == "string" && v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    return false;
}

bool ParseValues(const std::string& text, Values& out, std::string& reason) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        reason = e.what();
        return false;
    }
    if (!doc.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != kVersion) {
        reason = fmt::format("\"version\" is not {}", kVersion);
        return false;
    }
    const auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) {
        reason = "\"values\" is not an object";
        return false;
    }
    for (const auto& [key, entry] : values->items()) {
        Value value;
        if (!ParseValue(entry, value)) {
            reason = fmt::format("value \"{}\" is not one of {{\"int\"|\"float\"|\"string\": value}}", key);
            return false;
        }
        out.emplace(key, std::move(value));
    }
    return true;
}

// Picks prefs.json.broken-<stamp>, adding -2, -3, ... rather than replacing an earlier one.
fs::path BrokenName(const fs::path& file) {
    const DateTime now = Clock::Now();
    const std::string base = fmt::format("{}.broken-{:04}{:02}{:02}-{:02}{:02}{:02}", file.string(), now.year,
                                         now.month, now.day, now.hour, now.minute, now.second);
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::symlink_status(candidate, ec).type() != fs::file_type::not_found; ++n) {
        candidate = fmt::format("{}-{}", base, n);
    }
    return candidate;
}

void MoveAside(const fs::path& file, const std::string& reason) {
    const fs::path aside = BrokenName(file);
    if (std::rename(file.c_str(), aside.c_str()) == 0) {
        Log::Warning("PlayerPrefs: {} is unusable ({}); moved it to {} and starting empty", file.string(),
                     reason, aside.string());
    } else {
        Log::Warning("PlayerPrefs: {} is unusable ({}); could not move it aside ({}); starting empty",
                     file.string(), reason, ErrnoText(errno));
    }
}

void Load(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return;  // first run
    std::string text;
    std::string reason;
    Values loaded;
    if (status.type() == fs::file_type::unknown || status.type() == fs::file_type::none) {
        reason = ec.message();
    } else if (ReadFile(file, text, reason) && ParseValues(text, loaded, reason)) {
        for (auto& [key, value] : loaded) S().values.insert_or_assign(key, std::move(value));
        return;
    }
    MoveAside(file, reason);
}

std::string Serialize() {
    json values = json::object();
    for (const auto& [key, value] : S().values) {
        if (const int* i = std::get_if<int>(&value)) {
            values[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            values[key] = {{"float", static_cast<double>(*f)}};
        } else {
            values[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    const json doc = {{"version", kVersion}, {"values", std::move(values)}};
    // Invalid UTF-8 in a string is replaced rather than allowed to throw.
    return doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

// Writes `text` to `tmp` and makes it durable; an errno-style reason on failure.
bool WriteDurably(const fs::path& tmp, const std::string& text, std::string& reason) {
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        reason = ErrnoText(errno);
        return false;
    }
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), f) != text.size()) error = errno;
    if (!error && std::fflush(f) != 0) error = errno;
    if (!error && ::fsync(fileno(f)) != 0) error = errno;
    if (std::fclose(f) != 0 && !error) error = errno;
    if (error) {
        reason = ErrnoText(error);
        return false;
    }
    return true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: refused to store {} under \"{}\"", value, key);
        return;
    }
    Store(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return S().values.find(key) != S().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Values& values = S().values;
    const auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

void PlayerPrefs::DeleteAll() {
    S().values.clear();
}

bool PlayerPrefs::Save() {
    const State& s = S();
    if (!s.open) {
        Log::Info("PlayerPrefs: no folder open, values kept in memory only");
        return false;
    }
    const fs::path file = s.folder / "prefs.json";
    const fs::path tmp = s.folder / "prefs.json.tmp";
    std::string text;
    try {
        text = Serialize();
    } catch (const std::exception& e) {
        Log::Warning("PlayerPrefs: could not save {} ({})", file.string(), e.what());
        return false;
    }
    std::string reason;
    if (!WriteDurably(tmp, text, reason)) {
        Log::Warning("PlayerPrefs: could not save {} (writing {}: {})", file.string(), tmp.string(), reason);
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        Log::Warning("PlayerPrefs: could not save {} (renaming {}: {})", file.string(), tmp.string(),
                     ErrnoText(errno));
        std::remove(tmp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is flushed too.
    const int dir = ::open(s.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = (dir < 0 || ::fsync(dir) != 0) ? errno : 0;
    if (dir >= 0) ::close(dir);
    if (error) {
        Log::Warning("PlayerPrefs: saved {} but could not flush its folder ({})", file.string(),
                     ErrnoText(error));
        return false;
    }
    return true;
}

void PlayerPrefs::Open(const fs::path& folder) {
    if (folder.empty()) {
        Log::Warning("PlayerPrefs: no folder to open; values kept in memory only");
        return;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Warning("PlayerPrefs: could not create {} ({})", folder.string(), ec.message());
    State& s = S();
    s.folder = folder;
    s.open = true;
    Load(folder / "prefs.json");
}

void PlayerPrefs::Close() {
    S() = State{};
}

fs::path PlayerPrefs::DefaultFolder() {
    char* path = SDL_GetPrefPath("hexpop", "hexpop");
    if (!path) {
        Log::Warning("PlayerPrefs: the system has no per-user data folder ({})", SDL_GetError());
        return {};
    }
    std::string folder(path);
    SDL_free(path);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace engine
