#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "level/BallColor.h"
#include "level/PhysicsLayer.h"
#include "level/Prefs.h"
#include "level/Tags.h"
#include "play/mainscript.h"
#include "support/GameSceneTest.h"

namespace {

nlohmann::json ProjectFile() {
    std::ifstream in(std::filesystem::path(HEXPOP_SOURCE_DATA_DIR) / "project.json");
    return nlohmann::json::parse(in);
}

// The game's layer numbers and the project file's layer names are one table.
TEST(NamesTest, PhysicsLayersAreTheProjectFilesLayers) {
    nlohmann::json layers = ProjectFile().at("layers");
    std::map<std::string, int> inFile = layers.get<std::map<std::string, int>>();
    std::map<std::string, int> inCode;
    for (const Layer::Named& l : Layer::kAll) inCode[std::string(l.name)] = l.layer;
    EXPECT_EQ(inCode, inFile);
}

TEST(NamesTest, SortingLayersAreTheProjectFilesSortingLayers) {
    std::vector<std::string> inFile = ProjectFile().at("sortingLayers").get<std::vector<std::string>>();
    std::vector<std::string> inCode(SortingLayer::kAll.begin(), SortingLayer::kAll.end());
    EXPECT_EQ(inCode, inFile);
}

// A grouped kind is named after its base colour and its group ("redchain" is red in a chain),
// so the ranges of the predicates and the names of the codes agree.
TEST(NamesTest, KindPredicatesFollowTheKindNames) {
    const std::map<BallGroup, std::string_view> word = {{BallGroup::panda, "panda"},
                                                        {BallGroup::key, "key"},
                                                        {BallGroup::chain, "chain"},
                                                        {BallGroup::spider, "spider"}};
    int grouped = 0;
    for (int kind = 1; kind <= kLastBallColor; ++kind) {
        std::string name(BallColorName(kind));
        SCOPED_TRACE(name);
        EXPECT_EQ(BallColorFromName(name), kind);
        BallGroup g = GroupOf(kind);
        if (g == BallGroup::none) {
            EXPECT_EQ(BaseColour(kind), kind);
            continue;
        }
        ++grouped;
        EXPECT_TRUE(IsColour(BaseColour(kind)));
        EXPECT_EQ(name, std::string(BallColorName(BaseColour(kind))) + std::string(word.at(g)));
    }
    EXPECT_EQ(grouped, 20);
    for (int kind = 0; kind <= kLastBallColor + 1; ++kind) {
        bool plain = kind >= 1 && kind <= 5;
        EXPECT_EQ(IsColour(kind), plain) << kind;
        bool big = kind == 7 || kind == 13 || kind == 19;
        EXPECT_EQ(IsProtected(kind), big) << kind;
    }
    EXPECT_EQ(BallColorName(kLastBallColor + 1), "");
    EXPECT_EQ(BallColorFromName("purple"), 0);
}

// Fire and thunder spare the big kinds exactly, and any tag naming a centre, an empty place or an
// animal; a plain colour, a popped ball or a special kind is taken.
TEST(NamesTest, ProtectedTags) {
    for (std::string_view tag :
         {"centerball", "largepanda", "largekey", "empty", "empty_2", "animal", "babyanimal"})
        EXPECT_TRUE(Tag::IsProtected(tag)) << tag;
    for (std::string_view tag : {"red", "Ball", "fire", "stone", "largepanda2", "panda", "spider", ""})
        EXPECT_FALSE(Tag::IsProtected(tag)) << tag;
}

// A fresh install has no "OpenLevel", and 0 is stored by nothing: both play the first level, in
// the controller as in the level builder.
class OpenLevelTest : public gametest::GameSceneTest {
protected:
    void ExpectLevelOne() {
        EXPECT_EQ(Prefs::LevelToPlay(), 1);
        Load({});
        ASSERT_TRUE(mainscript::Instance);
        EXPECT_EQ(mainscript::Instance->currentLevel, 1);
        EXPECT_EQ(LevelData::star1, 2500);  // level 1's first star
    }
};

TEST_F(OpenLevelTest, MissingPlaysLevelOne) {
    ExpectLevelOne();
}

TEST_F(OpenLevelTest, ZeroPlaysLevelOne) {
    Prefs::OpenLevel.Set(0);
    ExpectLevelOne();
}

}  // namespace
