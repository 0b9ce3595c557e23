/*
 * Runs level texts through creatorBall's full reader and LevelData's mode-only reader, then checks
 * the state they leave behind. Results land in LevelData's static fields, apart from the target
 * count, which goes to the controller. That state outlives a single read, so several tests read
 * twice to see what is kept; SetUp resets it before each test.
 */
#include <set>

#include "level/LevelData.h"
#include "level/creatorBall.h"
#include "platform/core/Log.h"
#include "play/mainscript.h"
#include "support/EngineTest.h"

namespace {

// The full reader as the game scene runs it, on an inactive builder (no scene start-up).
class LevelReadingTest : public enginetest::EngineTest {
protected:
    creatorBall* builder = nullptr;
    mainscript* controller = nullptr;
    // The order matters: the holder is made inactive before its components are added, so that
    // their start-up does not run, and the controller is then registered by hand.
    void SetUp() override {
        EngineTest::SetUp();
        LevelData::ResetForTests();
        auto* o = engine::GameObject::Create("holder");
        o->SetActive(false);
        builder = o->AddComponent<creatorBall>();
        controller = o->AddComponent<mainscript>();
        mainscript::Instance = controller;
        // The builder reports the level to its host (PlayHost), which Awake would install.
        PlayHost::Install(controller);
    }
    // Drops the keys and keeps the colours in the dictionary's iteration order, which the tests
    // compare.
    std::vector<BallColor> Colors() {
        std::vector<BallColor> v;
        for (auto& [k, c] : LevelData::colorsDict) v.push_back(c);
        return v;
    }
};

TEST_F(LevelReadingTest, PlainColoursInOrderOfFirstAppearanceWhateverTheLimit) {
    // 3, 1 and 5 are plain colours, the repeated 3 adds nothing, and 8 and 14 are grouped kinds.
    // The limit of 5 does not pad the set to five.
    ASSERT_TRUE(builder->ProcessGameDataFromString("COLOR LIMIT 5\n3 1 3 5 8 14\n"));
    EXPECT_EQ(Colors(), (std::vector<BallColor>{BallColor::red, BallColor::blue, BallColor::yellow}));
}

TEST_F(LevelReadingTest, FallbackColourSetStartsWithYellowAndRed) {
    struct Case {
        int limit;
        size_t size;
    };
    // None of the cells below is a plain colour, so the limit sets the size: at least two, even
    // for 0, and at most five, as the limit of 7 further down shows with a logged message.
    for (Case c : {Case{0, 2}, Case{2, 2}, Case{3, 3}, Case{5, 5}}) {
        SCOPED_TRACE(c.limit);
        ASSERT_TRUE(builder->ProcessGameDataFromString("COLOR LIMIT " + std::to_string(c.limit) +
                                                       "\n0 6 7 20 8 23\n"));
        auto v = Colors();
        ASSERT_EQ(v.size(), c.size);
        EXPECT_EQ(v[0], BallColor::yellow);
        EXPECT_EQ(v[1], BallColor::red);
        EXPECT_EQ(std::set<BallColor>(v.begin(), v.end()).size(), v.size());
    }
    engine::LogCapture log;
    ASSERT_TRUE(builder->ProcessGameDataFromString("COLOR LIMIT 7\n6 6\n"));
    EXPECT_EQ(Colors().size(), 5u);
    EXPECT_TRUE(log.Contains("five"));
}

TEST_F(LevelReadingTest, AReadOverwritesOnlyWhatTheTextGives) {
    ASSERT_TRUE(builder->ProcessGameDataFromString("MODE 2\nLIMIT 0/-5\nSTARS 1/2/3\nTARGET 4\n1 2\n"));
    EXPECT_EQ(LevelData::mode, ModeGame::Animals);
    // The negative amount reads as 0.
    EXPECT_EQ(LevelData::LimitAmount(), 0);
    EXPECT_EQ(LevelData::LimitAmountDisplay(), 0);
    EXPECT_EQ(controller->TotalTargets, 4);
    ASSERT_TRUE(builder->ProcessGameDataFromString("3\n"));
    EXPECT_EQ(LevelData::mode, ModeGame::Animals);
    EXPECT_EQ(LevelData::star3, 3);
    EXPECT_EQ(LevelData::map[0], 3);
    EXPECT_EQ(LevelData::map[1], 2);  // a cell the text does not give keeps its value
    // An unreadable text changes nothing and says why.
    std::string error;
    EXPECT_FALSE(builder->ProcessGameDataFromString("MODE 1\nTARGET x\n", &error));
    EXPECT_EQ(LevelData::mode, ModeGame::Animals);
    EXPECT_EQ(error, "line 2: expected an integer after \"TARGET\", got \"x\"");
}

TEST_F(LevelReadingTest, ModeOnlyReaderChangesOnlyTheModeAndClearsTheColourSet) {
    ASSERT_TRUE(builder->ProcessGameDataFromString("MODE 0\nLIMIT 0/30\n1 2 3\n"));
    // The last MODE line wins, and the LIMIT line is passed over, so the 30 from the full read
    // remains.
    LevelData::ProcesDataFromString("MODE 1\nMODE 3\nLIMIT 0/5\n");
    EXPECT_EQ(LevelData::mode, ModeGame::Key);
    EXPECT_EQ(LevelData::LimitAmount(), 30);
    EXPECT_TRUE(LevelData::colorsDict.empty());
}

}  // namespace
