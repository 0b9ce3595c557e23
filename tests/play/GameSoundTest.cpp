// The numbered effects: each names a sound the data folder holds.
#include <filesystem>

#include <gtest/gtest.h>

#include "play/GameSound.h"

namespace {

TEST(GameSoundTest, EveryEffectNumberNamesASoundFileAndNoOtherNumberDoes) {
    const std::filesystem::path sounds = std::filesystem::path(HEXPOP_SOURCE_DATA_DIR) / "sounds";
    for (int i = 0; i < GameSound::kCount; ++i) {
        const char* clip = GameSound::ClipOf(i);
        // Stops here on null, because building a std::string from a null pointer is undefined.
        ASSERT_NE(clip, nullptr) << i;
        EXPECT_TRUE(std::filesystem::exists(sounds / (std::string(clip) + ".wav"))) << i << " " << clip;
    }
    EXPECT_STREQ(GameSound::ClipOf(16), "black_hole");
    // Valid numbers run from 0 to kCount - 1. The numbers just outside both ends give null, not a
    // neighbour's clip.
    EXPECT_EQ(GameSound::ClipOf(-1), nullptr);
    EXPECT_EQ(GameSound::ClipOf(GameSound::kCount), nullptr);
}

}  // namespace
