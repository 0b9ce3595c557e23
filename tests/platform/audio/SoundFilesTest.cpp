// The committed sounds: every file a clean PCM WAV that loads, levels below clipping, the
// sounds the game needs present, and the README in step with the folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/resources/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const fs::path kSounds = fs::path(HEXPOP_SOURCE_DATA_DIR) / "sounds";

// Builds a little-endian 32-bit value, low byte first: the bytes 44 AC 00 00 give 0x0000AC44,
// which is 44100. Each char goes through uint8_t first, because where char is signed a byte such
// as AC would be sign-extended and spoil the higher bits. Nothing checks the range here, so the
// caller must make sure at + 3 is inside the string.
uint32_t U32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Offsets and sizes are in bytes. dataAt counts from the start of the file and stays 0 until a
// data chunk is found, which Parse uses as its "not found" mark.
struct Wave {
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0, byteRate = 0;
    size_t dataAt = 0, dataSize = 0;
};

// Parses the whole file; fails the test with the reason if it is not a well-formed RIFF/WAVE.
Wave Parse(const std::string& b) {
    Wave w;
    // 44 bytes are the 12-byte RIFF header, a fmt chunk of 8 + 16 and the 8-byte data header.
    // EXPECT_GE records a failure but does not return, so the next line has to stop before the
    // fixed-offset reads.
    EXPECT_GE(b.size(), 44u);
    if (b.size() < 44) return w;
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 4), "WAVE");
    // The RIFF size leaves out the 8 bytes of the "RIFF" id and of the size field itself.
    EXPECT_EQ(U32(b, 4), b.size() - 8) << "RIFF size";
    bool fmt = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        size_t size = U32(b, at + 4);
        EXPECT_LE(at + 8 + size, b.size()) << "chunk " << id << " runs past the end";
        if (id == "fmt ") {
            fmt = true;
            w.format = U16(b, at + 8);
            w.channels = U16(b, at + 10);
            w.rate = U32(b, at + 12);
            w.byteRate = U32(b, at + 16);
            w.blockAlign = U16(b, at + 20);
            w.bits = U16(b, at + 22);
        } else if (id == "data") {
            EXPECT_TRUE(fmt) << "data before fmt";
            w.dataAt = at + 8;
            w.dataSize = size;
        }
        // Chunks are padded to an even length and the pad byte is not counted in size: a chunk of
        // 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    EXPECT_TRUE(fmt && w.dataAt) << "fmt or data chunk missing";
    return w;
}

std::vector<fs::path> WavFiles() {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(kSounds)) {
        if (e.path().extension() == ".wav") out.push_back(e.path());
    }
    // directory_iterator gives no fixed order, so sorting keeps the order of checks and failures
    // the same on each machine.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SoundFilesTest, EveryWavIsCleanPcmThatLoads) {
    Audio::SetHeadless(true);
    Resources::SetDataDir(HEXPOP_SOURCE_DATA_DIR);
    // Comes to about 29204.5, so a peak of 29204 passes and 29205 fails.
    const double limit = 32768 * std::pow(10.0, -1.0 / 20);  // -1 dBFS
    auto files = WavFiles();
    // Without this an empty folder would pass, as the loop below would check nothing.
    ASSERT_FALSE(files.empty());
    uintmax_t total = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        total += b.size();
        Wave w = Parse(b);
        EXPECT_EQ(w.format, 1) << "integer PCM";
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << w.rate;
        EXPECT_EQ(w.blockAlign, 2);
        EXPECT_EQ(w.byteRate, w.rate * 2);
        ASSERT_GT(w.dataSize, 0u);
        EXPECT_EQ(w.dataSize % 2, 0u);

        int peak = 0;
        // Bounded by the file as well as by the chunk, because Parse reports a chunk that runs
        // past the end but still returns its size. Samples are widened to int before abs, so
        // -32768 becomes 32768 without overflow.
        for (size_t i = w.dataAt; i + 1 < w.dataAt + w.dataSize && i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(U16(b, i)))));
        EXPECT_LT(peak, limit) << "peak above -1 dBFS";
        EXPECT_GT(peak, 32768 * 0.1) << "nearly silent";

        auto clip = Audio::LoadClip(file.stem().string());
        ASSERT_TRUE(clip);
        ASSERT_TRUE(clip->lengthKnown());
        // Mono 16-bit means two bytes per sample: 44100 data bytes at 22050 Hz are 22050 samples,
        // or one second.
        EXPECT_NEAR(clip->length(), double(w.dataSize / 2) / w.rate, 1e-4);
    }
    EXPECT_LT(total, 6u * 1000 * 1000) << "sounds folder over budget";
}

TEST(SoundFilesTest, GameSoundsArePresentAndListed) {
    std::set<std::string> files;
    for (const fs::path& f : WavFiles()) files.insert(f.stem().string());
    for (const char* need : {"pop", "bounce", "shoot", "swish", "combo1", "combo2", "combo3", "combo4",
                             "combo5", "combo6", "win", "lose", "coin", "click", "warning", "music"})
        EXPECT_TRUE(files.count(need)) << need;

    std::ifstream in(kSounds / "README.md");
    std::set<std::string> listed;  // table rows: | `name` | ...
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 tests for a prefix. In "| `pop` | ..." the name starts at 3 and
        // the closing backtick is at 6, so three characters are taken.
        if (line.rfind("| `", 0) == 0) listed.insert(line.substr(3, line.find('`', 3) - 3));
    }
    // Set equality works both ways: a sound without a table row fails, and so does a row without a
    // sound.
    EXPECT_EQ(listed, files);
}

}  // namespace
