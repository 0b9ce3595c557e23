#include <gtest/gtest.h>

#include "platform/resources/Resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Resources::SetDataDir(HEXPOP_SOURCE_DATA_DIR);
    engine::Resources::LoadProjectSettings();
    return RUN_ALL_TESTS();
}
