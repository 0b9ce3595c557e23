/*
 * Runs the level-info command through RunHexpop and checks its exit status and the JSON it prints.
 * One test holds levels 1 to 10 to the shape of a full board; the other covers refused files and
 * the short mode-only answer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HexpopProcess.h"

namespace {

using Result = hexpoptest::ProcessResult;

Result LevelInfo(const std::string& args) {
    return hexpoptest::RunHexpop("level-info " + args);
}

TEST(LevelInfoTest, EveryStarterLevelReadsAsAWholeBoard) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Result r = LevelInfo(std::string(HEXPOP_SOURCE_DIR) + "/data/levels/" + std::to_string(n) + ".txt");
        // Stops here on failure, because parsing empty output as JSON would throw.
        ASSERT_EQ(r.status, 0);
        auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["mode"], 0);
        EXPECT_EQ(j["maxCols"], 11);
        EXPECT_EQ(j["maxRows"], 70);
        // One entry per cell, empty ones included: 11 columns times 70 rows is 770.
        EXPECT_EQ(j["map"].size(), 770u);
        EXPECT_GE(j["colorsDict"].size(), 3u);
        EXPECT_GT(j["limitAmount"].get<int>(), 0);
        EXPECT_LT(j["star1"].get<int>(), j["star2"].get<int>());
        EXPECT_LT(j["star2"].get<int>(), j["star3"].get<int>());
        int top = 0;
        // The first 11 entries are the top row; each comparison adds 1 for a value above zero,
        // else 0.
        for (int c = 0; c < 11; ++c) top += j["map"][c].get<int>() > 0;
        EXPECT_EQ(j["TotalTargets"].get<int>(), top);  // a Vertical level frees its top row
    }
}

TEST(LevelInfoTest, BrokenOrMissingFilePrintsNothingAndFails) {
    // The process id keeps test processes running at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("hexpop-levelinfo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bad.txt") << "MODE 0\nLIMIT 0/4x\n";
    EXPECT_EQ(LevelInfo((dir / "bad.txt").string()).status, 2);
    EXPECT_EQ(LevelInfo((dir / "bad.txt").string()).out, "");
    EXPECT_EQ(LevelInfo((dir / "missing.txt").string()).status, 2);
    Result mode = LevelInfo(std::string(HEXPOP_SOURCE_DIR) + "/tests/data/levels/wheel.txt --mode-only");
    EXPECT_EQ(mode.status, 0);
    // Compares the whole object, so any key besides mode would fail.
    EXPECT_EQ(nlohmann::json::parse(mode.out), (nlohmann::json{{"mode", 1}}));
    std::filesystem::remove_all(dir);
}

}  // namespace
