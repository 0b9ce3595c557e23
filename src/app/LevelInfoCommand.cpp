#include "app/LevelInfoCommand.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "level/LevelData.h"
#include "level/LevelText.h"
#include "level/creatorBall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/time/FrameLoop.h"
#include "play/mainscript.h"

namespace hexpop {

int LevelInfoCommand::Run(const std::vector<std::string>& args) {
    std::string path;
    bool modeOnly = false;
    uint64_t seed = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--mode-only") {
            modeOnly = true;
        } else if (a == "--seed" && i + 1 < args.size()) {
            try {
                seed = std::stoull(args[++i]);
            } catch (const std::exception&) {
                std::fprintf(stderr, "level-info: --seed needs a whole number, got \"%s\"\n",
                             args[i].c_str());
                return 2;
            }
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "level-info: unknown option \"%s\"\n", a.c_str());
            return 2;
        } else if (path.empty()) {
            path = a;
        } else {
            std::fprintf(stderr, "level-info: one level file at a time\n");
            return 2;
        }
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: hexpop level-info PATH [--seed S] [--mode-only]\n");
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open the level file\n", path.c_str());
        return 2;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();

    engine::Log::SetSilent(true);
    engine::Random::Seed(seed);
    if (modeOnly) {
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
    if (!builder->ProcessGameDataFromString(text)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), creatorBall::levelError.c_str());
        engine::FrameLoop::Reset();
        return 2;
    }
    nlohmann::json colors = nlohmann::json::array();
    for (auto& [k, c] : LevelData::colorsDict) colors.push_back(static_cast<int>(c));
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
