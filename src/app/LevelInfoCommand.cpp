/*
 * Builds one level with the game's own builder, outside any scene, and prints the result as a
 * single line of JSON. The values end up in LevelData's static members, the builder and the
 * controller, and the output is gathered from all three. The controller must be the instance and
 * the installed host before the builder runs, and FrameLoop::Reset must wait until the last value
 * has been read from the components.
 */
#include "app/LevelInfoCommand.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "level/LevelData.h"
#include "level/LevelText.h"
#include "level/creatorBall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/resources/Resources.h"
#include "platform/time/FrameLoop.h"
#include "play/mainscript.h"

namespace hexpop {

int LevelInfoCommand::Run(const Options& o) {
    const std::string& path = o.path;
    std::string text, why;
    if (!engine::Resources::ReadFileLimited(path, LevelText::kMaxBytes, text, why)) {
        std::fprintf(stderr, "%s: cannot read the level file: %s\n", CommandLine::Printable(path).c_str(),
                     why.c_str());
        return 2;
    }

    engine::Log::SetSilent(true);
    // Seeded before the text is processed, so that random draws made on the way repeat for the
    // same seed.
    engine::Random::Seed(o.seed);
    if (o.modeOnly) {
        // The mode needs only LevelData, so no object is created and this path has nothing to
        // reset.
        LevelData::ProcesDataFromString(text);
        std::cout << nlohmann::json{{"mode", static_cast<int>(LevelData::mode)}}.dump() << "\n";
        return 0;
    }
    // The builder and the controller as the game scene has them, kept inactive so that
    // nothing of the scene's start-up runs.
    auto* holder = engine::GameObject::Create("level-info");
    holder->SetActive(false);
    auto* builder = holder->AddComponent<creatorBall>();
    auto* controller = holder->AddComponent<mainscript>();
    mainscript::Instance = controller;
    // The builder reports the level to its host (PlayHost), which Awake would install.
    PlayHost::Install(controller);
    if (std::string error; !builder->ProcessGameDataFromString(text, &error)) {
        std::fprintf(stderr, "%s\n", CommandLine::Printable(path + ": " + error).c_str());
        // The holder already exists here, so the failing path resets as well.
        engine::FrameLoop::Reset();
        return 2;
    }
    nlohmann::json colors = nlohmann::json::array();
    // Only the dictionary's values are printed; its keys are dropped.
    for (auto& [k, c] : LevelData::colorsDict) colors.push_back(static_cast<int>(c));
    // ordered_json prints the keys in the order they are set here, where plain json would sort
    // them.
    nlohmann::ordered_json out;
    out["mode"] = static_cast<int>(LevelData::mode);
    out["maxCols"] = builder->maxCols;
    out["maxRows"] = builder->maxRows;
    out["limitType"] = builder->limitType;
    // Move counts are whole numbers in a level file; printed as such.
    out["limitAmount"] = static_cast<long>(LevelData::LimitAmount());
    out["limitAmountDisplay"] = static_cast<long>(LevelData::LimitAmountDisplay());
    out["colors"] = LevelData::colors;
    out["colorsDict"] = colors;
    out["star1"] = LevelData::star1;
    out["star2"] = LevelData::star2;
    out["star3"] = LevelData::star3;
    out["TotalTargets"] = controller->TotalTargets;
    out["map"] = LevelData::map;
    std::cout << out.dump() << "\n";
    engine::FrameLoop::Reset();
    return 0;
}

}  // namespace hexpop
