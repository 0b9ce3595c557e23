#include "platform/store/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <variant>
#include <vector>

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

// A save written on a thread of its own, once saves are let go after being held.
struct Behind {
    std::thread thread;
    std::atomic<bool> done{false};
    std::string warning;  // written by the thread, read once it is done
};

struct State {
    Values values;
    fs::path folder;
    bool open = false;
    bool held = false;
    bool wanted = false;  // a save was asked for while held
    std::unique_ptr<Behind> behind;
    ~State() {
        if (behind && behind->thread.joinable()) behind->thread.join();
    }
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

// More than any player's progress needs; a larger file is not ours.
constexpr size_t kMaxFileBytes = 1 << 20;

// Reads a whole regular file of at most kMaxFileBytes; false with a reason otherwise. Opened
// without blocking so that a pipe put in its place cannot stall the start.
bool ReadFile(const fs::path& file, std::string& text, std::string& reason) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        reason = ErrnoText(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "not a regular file";
        ::close(fd);
        return false;
    }
    char buffer[8192];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = ErrnoText(errno);
            ok = false;
            break;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        // Checked while reading: the file may grow under us.
        if (text.size() > kMaxFileBytes) {
            reason = fmt::format("larger than {} bytes", kMaxFileBytes);
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (!ok) text.clear();
    return ok;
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

bool ParseValues(const std::string& text, Values& out, std::vector<std::string>& badEntries,
                 std::string& reason) {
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
    // One unusable entry costs that entry only; the caller keeps the rest and the original.
    for (const auto& [key, entry] : values->items()) {
        Value value;
        if (!ParseValue(entry, value)) {
            badEntries.push_back(key);
            continue;
        }
        out.emplace(key, std::move(value));
    }
    return true;
}

// Writes `text` to the open `fd`, makes it durable and closes it; an errno-style reason on failure.
bool WriteAndClose(int fd, const std::string& text, std::string& reason) {
    int error = 0;
    for (size_t done = 0; done < text.size() && !error;) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (error) reason = ErrnoText(error);
    return !error;
}

// A new file that must not exist yet.
bool WriteNewFile(const fs::path& file, const std::string& text, std::string& reason) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = ErrnoText(errno);
        return false;
    }
    return WriteAndClose(fd, text, reason);
}

constexpr const char* kTempPrefix = "prefs.json.tmp-";

// Saves of every process on one folder take turns through an exclusive lock on prefs.lock,
// held for the length of one save. Released when the descriptor closes, so a killed process
// never leaves it held.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        fd_ = ::open((folder / "prefs.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Temporary files of saves that were cut off (a kill, a power cut). Only called with the lock
// held, so no other process is writing one of them.
void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kTempPrefix, 0) == 0 || name == "prefs.json.tmp") {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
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

// The file stays in place for the next save to replace; the copy keeps what the player had.
void CopyAside(const fs::path& file, const std::string& text, const std::vector<std::string>& badEntries) {
    std::string keys;
    for (const std::string& k : badEntries) keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
    const fs::path aside = BrokenName(file);
    std::string reason;
    if (WriteNewFile(aside, text, reason)) {
        Log::Warning("PlayerPrefs: {}: unusable {} {} dropped, the other values kept; a copy is in {}",
                     file.string(), badEntries.size() == 1 ? "entry" : "entries", keys, aside.string());
    } else {
        Log::Warning(
            "PlayerPrefs: {}: unusable {} {} dropped, the other values kept; could not copy it aside ({})",
            file.string(), badEntries.size() == 1 ? "entry" : "entries", keys, reason);
    }
}

void Load(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    if (status.type() == fs::file_type::not_found) return;  // first run
    std::string text;
    std::string reason;
    Values loaded;
    std::vector<std::string> badEntries;
    if (status.type() == fs::file_type::unknown || status.type() == fs::file_type::none) {
        reason = ec.message();
    } else if (ReadFile(file, text, reason) && ParseValues(text, loaded, badEntries, reason)) {
        for (auto& [key, value] : loaded) S().values.insert_or_assign(key, std::move(value));
        if (!badEntries.empty()) CopyAside(file, text, badEntries);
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

// The store as the file's text; false with a warning if it cannot be written out.
bool SerializeFor(const fs::path& folder, std::string& text, std::string& warning) {
    try {
        text = Serialize();
    } catch (const std::exception& e) {
        warning =
            fmt::format("PlayerPrefs: could not save {} ({})", (folder / "prefs.json").string(), e.what());
        return false;
    }
    return true;
}

// Replaces the folder's file with `text`: write, flush, rename, flush the folder. False with the
// warning to give if any step fails. Touches no shared state: it may run on a thread.
bool WriteText(const fs::path& folder, const std::string& text, std::string* warning) {
    const fs::path file = folder / "prefs.json";
    // Without the lock (a folder that is gone or read-only) the save goes on and reports what fails.
    const FolderLock lock(folder);
    // A name of its own per save, so two processes never write into one temporary file.
    std::string tmp = (folder / kTempPrefix).string() + "XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        *warning = fmt::format("PlayerPrefs: could not save {} (creating a temporary file in {}: {})",
                               file.string(), folder.string(), ErrnoText(errno));
        return false;
    }
    std::string reason;
    if (!WriteAndClose(fd, text, reason)) {
        *warning = fmt::format("PlayerPrefs: could not save {} (writing {}: {})", file.string(), tmp, reason);
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        *warning = fmt::format("PlayerPrefs: could not save {} (renaming {}: {})", file.string(), tmp,
                               ErrnoText(errno));
        std::remove(tmp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is flushed too.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = (dir < 0 || ::fsync(dir) != 0) ? errno : 0;
    if (dir >= 0) ::close(dir);
    if (error) {
        *warning = fmt::format("PlayerPrefs: saved {} but could not flush its folder ({})", file.string(),
                               ErrnoText(error));
        return false;
    }
    return true;
}

bool WriteStore(const fs::path& folder, std::string* warning) {
    std::string text;
    return SerializeFor(folder, text, *warning) && WriteText(folder, text, warning);
}

// Waits for the save written behind, if any, and tells what went wrong with it.
void JoinBehind() {
    State& s = S();
    if (!s.behind) return;
    s.behind->thread.join();
    if (!s.behind->warning.empty()) Log::Warning("{}", s.behind->warning);
    s.behind.reset();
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

PlayerPrefs::Type PlayerPrefs::TypeOf(std::string_view key) {
    const auto it = S().values.find(key);
    if (it == S().values.end()) return Type::None;
    if (std::holds_alternative<int>(it->second)) return Type::Int;
    if (std::holds_alternative<float>(it->second)) return Type::Float;
    return Type::String;
}

std::vector<std::string> PlayerPrefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : S().values) keys.push_back(entry.first);
    return keys;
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
    State& s = S();
    if (!s.open) {
        Log::Info("PlayerPrefs: no folder open, values kept in memory only");
        return false;
    }
    if (s.held) {
        s.wanted = true;
        return true;
    }
    JoinBehind();  // never overtaken by a later save
    std::string warning;
    const bool saved = WriteStore(s.folder, &warning);
    if (!saved) Log::Warning("{}", warning);
    return saved;
}

void PlayerPrefs::HoldSaves() {
    S().held = true;
}

void PlayerPrefs::ReleaseSaves() {
    State& s = S();
    if (!s.held) return;
    s.held = false;
    if (!std::exchange(s.wanted, false) || !s.open) return;
    JoinBehind();
    std::string text;
    std::string warning;
    if (!SerializeFor(s.folder, text, warning)) {
        Log::Warning("{}", warning);
        return;
    }
    auto behind = std::make_unique<Behind>();
    Behind* b = behind.get();
    b->thread = std::thread([b, folder = s.folder, text = std::move(text)] {
        WriteText(folder, text, &b->warning);
        b->done = true;
    });
    s.behind = std::move(behind);
}

void PlayerPrefs::FinishSaves(bool wait) {
    State& s = S();
    if (s.behind && (wait || s.behind->done)) JoinBehind();
}

void PlayerPrefs::Open(const fs::path& folder) {
    if (folder.empty()) {
        Log::Warning("PlayerPrefs: no folder to open; values kept in memory only");
        return;
    }
    JoinBehind();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Warning("PlayerPrefs: could not create {} ({})", folder.string(), ec.message());
    State& s = S();
    s.folder = folder;
    s.open = true;
    {
        const FolderLock lock(folder);
        if (lock.Held()) RemoveStaleTemporaries(folder);
    }
    Load(folder / "prefs.json");
}

void PlayerPrefs::Close() {
    // A save asked for while held is still a save asked for.
    if (S().held) ReleaseSaves();
    JoinBehind();
    State& s = S();
    s.values.clear();
    s.folder.clear();
    s.open = s.held = s.wanted = false;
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
