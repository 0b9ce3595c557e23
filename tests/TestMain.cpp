#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/resources/Resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never open the sound device: sources run on game time alone.
    engine::Audio::SetHeadless(true);
    engine::Resources::SetDataDir(HEXPOP_SOURCE_DATA_DIR);
    engine::Resources::LoadProjectSettings();
    return RUN_ALL_TESTS();
}
