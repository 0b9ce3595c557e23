// The player's lives and gems as the game scene starts and spends them.
#include "progress/InitScript.h"
#include "support/PlaySceneTest.h"

namespace {

class PlayerProgressTest : public gametest::PlaySceneTest {};

TEST_F(PlayerProgressTest, TheFirstLaunchGrantsLivesAndGemsAndTheCapHoldsForGifts) {
    StartSmall({});
    EXPECT_EQ(InitScript::Lifes(), 5);
    EXPECT_EQ(InitScript::Gems(), 50);
    InitScript& player = *InitScript::Instance;
    player.AddLife(1);
    EXPECT_EQ(InitScript::Lifes(), 5);
    InitScript::SetLifes(0);
    player.SpendLife(1);
    EXPECT_EQ(InitScript::Lifes(), 0);
}

}  // namespace
