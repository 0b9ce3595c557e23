// Level text through the reader and the level builder's apply step, as level-info does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "level/LevelData.h"
#include "level/PlayHost.h"
#include "level/creatorBall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "play/mainscript.h"

namespace {

creatorBall* g_builder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSilent(true);
    // Kept inactive, so nothing of the scene's start-up runs.
    auto* holder = engine::GameObject::Create("fuzz-level");
    holder->SetActive(false);
    g_builder = holder->AddComponent<creatorBall>();
    auto* controller = holder->AddComponent<mainscript>();
    mainscript::Instance = controller;
    PlayHost::Install(controller);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Random::Seed(1);
    LevelData::ResetForTests();
    g_builder->maxCols = 11;
    std::string error;
    g_builder->ProcessGameDataFromString(text, &error);
    LevelData::ProcesDataFromString(text);
    return 0;
}
