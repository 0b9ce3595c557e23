#pragma once
// Small typed key/value store for player settings and progress, kept in <folder>/prefs.json.
//
// Until Open is called the store lives in memory only. Save replaces the file atomically
// (write a temporary file of its own name, flush it to disk, rename it over the old one), so a
// crash or power cut leaves either the old or the new file. Only a regular file of at most 1 MiB
// is read (a pipe or a device in its place never blocks the start). A file that cannot be read
// is moved aside to prefs.json.broken-<date>-<time>, reported, and the store starts empty; a
// file with some unusable entries keeps the others, drops those (reported) and is copied aside.
// No call throws.
//
// Two processes on one folder: saves take turns through a lock on prefs.lock and each writes
// the whole store, so the file always holds one process's values entirely; the last save wins.
// The game is meant to run once per folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlayerPrefs {
public:
    // Reading a key stored with another type gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    // NaN and infinity are refused (with a warning): the file format has no room for them.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    enum class Type { None, Int, Float, String };
    // The type a key is stored with; None when it is missing.
    static Type TypeOf(std::string_view key);
    // Every stored key, in sorted order.
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes everything to the opened folder. False if no folder is open, or (with a warning
    // naming the file) if writing failed. Values stay in memory either way. While saves are
    // held it only notes that one is wanted, and says true.
    static bool Save();

    // A window's start holds saves until its first frame is shown, so that a new player's
    // first save (two flushes to disk) does not keep the picture waiting. Releasing writes the
    // save wanted meanwhile on a thread of its own; the next Save, Open or Close waits for it
    // first, so saves never overtake one another.
    static void HoldSaves();
    static void ReleaseSaves();
    // Gives the warning of a save written on that thread once it is done (or waits for it).
    static void FinishSaves(bool wait);

    // Uses `folder` (created if missing) and loads its prefs.json on top of what is in memory.
    static void Open(const std::filesystem::path& folder);
    // Forgets all values and the folder without saving (a save still held is written first).
    static void Close();
    // The per-user data folder for the game; empty if the system has none.
    static std::filesystem::path DefaultFolder();
};

}  // namespace engine
