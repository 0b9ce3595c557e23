// A preferences file as the store finds it at start-up: opened, loaded, saved and read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

fs::path g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSilent(true);
    // Memory-backed when there is one: every input is written, read and saved.
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    g_folder = base / ("hexpop-fuzz-prefs-" + std::to_string(::getpid()));
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(g_folder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove_all(g_folder, ec);
    fs::create_directories(g_folder, ec);
    if (FILE* f = std::fopen((g_folder / "prefs.json").c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(g_folder);
    engine::PlayerPrefs::Save();
    // What was saved must load again without a complaint and give the same file back.
    const fs::path file = g_folder / "prefs.json";
    std::string first;
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) first.append(buf, n);
        std::fclose(f);
    }
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(g_folder);
    engine::PlayerPrefs::Save();
    std::string second;
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) second.append(buf, n);
        std::fclose(f);
    }
    if (first != second) std::abort();
    engine::PlayerPrefs::Close();
    return 0;
}
