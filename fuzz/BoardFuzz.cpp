// Level text played in the real game scene: the board is built from it, the wheel or the
// scrolling set up, and two shots are fired and settled, so that what the reader lets through
// also has to survive the builder, the physics and the pops.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/SceneDriver.h"
#include "level/LevelData.h"
#include "level/LevelRequest.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"

namespace {

std::filesystem::path g_level;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSilent(true);
    engine::Audio::SetHeadless(true);
    engine::Resources::SetDataDir(HEXPOP_FUZZ_DATA);
    engine::Resources::LoadProjectSettings();
    engine::Screen::Set(1080, 1920, 420);
    engine::SceneManager::SetLoadInBackground(false);
    // No preferences folder: the store keeps its values in memory.
    engine::PlayerPrefs::Close();
    g_level =
        std::filesystem::temp_directory_path() / ("hexpop-fuzz-board-" + std::to_string(::getpid()) + ".txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(g_level, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::FrameLoop::Reset();
    engine::Random::Seed(1);
    LevelData::ResetForTests();
    LevelResult result = LevelRequest{.file = g_level.string()}.LoadNow("game");
    if (result.ok() && result.read) {
        SceneDriver driver;
        driver.Frame(5);
        driver.Shoot(12, 2);
        driver.Settle(3);
        driver.Shoot(-35, 2);
        driver.Settle(3);
    }
    engine::FrameLoop::Reset();
    return 0;
}
