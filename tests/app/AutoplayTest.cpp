/*
 * Checks the autoplay command from outside and its bot from inside. The command tests run the
 * program and read its exit status and JSON report; the bot tests compare AutoplayBot's idea of
 * neighbours with a live level, then value shots on a board built by hand.
 */
#include <array>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "app/AutoplayBot.h"
#include "level/Grid.h"
#include "support/HexpopProcess.h"
#include "support/PlaySceneTest.h"

using engine::GameObject;

namespace {

using Result = hexpoptest::ProcessResult;

Result Autoplay(const std::string& args) {
    return hexpoptest::RunHexpop("autoplay " + args);
}

TEST(AutoplayCommandTest, TheBotWinsTheFirstLevelAndReportsTheGames) {
    Result r = Autoplay("--level 1 --games 1 --seed 5");
    ASSERT_EQ(r.status, 0) << r.out;
    // The parse throws unless the whole output is one JSON document, so stray text in it fails the
    // test too.
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["level"], 1);
    EXPECT_EQ(j["games"], 1);
    EXPECT_EQ(j["wins"], 1);
    EXPECT_GT(j["meanStars"].get<double>(), 0);
    EXPECT_GT(j["meanScore"].get<double>(), 0);
    EXPECT_GT(j["meanShotsToWin"].get<double>(), 0);
}

TEST(AutoplayCommandTest, BadArgumentsAndMissingLevelsAreRefused) {
    struct Case {
        const char* args;
        int status;
    };
    // Malformed or unknown arguments give status 2, while a well-formed request for a level that
    // is not there gives 1.
    for (Case c : {Case{"", 2}, Case{"--level 1 --games 0", 2}, Case{"--level 1 --seed x", 2},
                   Case{"--level 1 --turbo", 2}, Case{"--level 999", 1}}) {
        EXPECT_EQ(Autoplay(c.args).status, c.status) << c.args;
    }
}

class AutoplayBotTest : public gametest::PlaySceneTest {};

// The bot's board model must agree with the game: its neighbours of a slot are exactly the
// slots of the balls the game links as touching.
TEST_F(AutoplayBotTest, TheBotsNeighboursAreTheBallsTheGameLinks) {
    StartLevel(8);
    Wait(1);
    int checked = 0;
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < creatorBall::columns; ++c) {
            GameObject* o = At(r, c);
            if (!o) continue;
            std::set<std::pair<int, int>> game, bot;
            for (auto& n : o->GetComponent<ball>()->nearBalls) {
                GameObject* g = n.Get();
                // Empty references and the ball itself are left out, as the bot's list is compared
                // with other balls only.
                if (!g || g == o) continue;
                std::string s = SlotOf(g);
                int nr = 0, nc = 0;
                ASSERT_EQ(std::sscanf(s.c_str(), "%d,%d", &nr, &nc), 2) << s;
                game.insert({nr, nc});
            }
            // Neighbours works on slots alone, so those without a ball are dropped before the sets
            // are compared.
            for (AutoplayBot::Slot n : AutoplayBot::Neighbours({r, c}))
                if (At(n.row, n.col)) bot.insert({n.row, n.col});
            EXPECT_EQ(bot, game) << r << "," << c;
            ++checked;
        }
    }
    // Guards against a nearly empty board, on which the loop would pass without comparing much.
    EXPECT_GT(checked, 50);
}

TEST_F(AutoplayBotTest, AShotIsValuedByWhatItPopsAndCutsLooseTargetsFirst) {
    StartSmall({});
    AutoplayBot::Board board{};
    // Only cells in row 0 are marked as holding by themselves; the rest depend on their
    // neighbours.
    auto put = [&](int r, int c, const char* tag, bool target = false) {
        board[static_cast<size_t>(r)][static_cast<size_t>(c)] = AutoplayBot::Cell{tag, target, r == 0};
    };
    // Row 0: two reds and a target blue; a yellow hangs below the reds only.
    put(0, 0, "red");
    put(0, 1, "red");
    put(0, 2, "blue", true);
    put(1, 0, "yellow");
    struct Case {
        AutoplayBot::Slot slot;
        const char* tag;
        int popped, fallen, targets;
    };
    // Red at 1,1 joins the two reds, so three pop and the yellow below them falls. Red at 0,3 is
    // cut off from them by the blue, and blue at 1,2 makes only a pair, so neither pops anything.
    for (Case c :
         {Case{{0, 3}, "red", 0, 0, 0}, Case{{1, 1}, "red", 3, 1, 0}, Case{{1, 2}, "blue", 0, 0, 0}}) {
        AutoplayBot::Outcome o = AutoplayBot::Evaluate(board, c.slot, c.tag);
        EXPECT_EQ(o.popped, c.popped) << c.slot.row << "," << c.slot.col;
        EXPECT_EQ(o.fallen, c.fallen) << c.slot.row << "," << c.slot.col;
        EXPECT_EQ(o.targets, c.targets) << c.slot.row << "," << c.slot.col;
    }
    // A pop that frees a target beats a bigger one that does not.
    put(1, 3, "blue");
    put(0, 5, "green");
    put(0, 6, "green");
    put(0, 7, "green");
    put(0, 8, "green");
    // Three blues with a target among them are weighed against five greens, the shot ball included
    // in both.
    double target = AutoplayBot::Evaluate(board, {0, 3}, "blue").value;
    double bigger = AutoplayBot::Evaluate(board, {0, 4}, "green").value;
    EXPECT_GT(target, bigger);
}

}  // namespace
