/*
 * Works out how long a WAV file plays by walking its chunk headers, so that a length is known
 * without decoding or a sound device. The format chunk gives the rate and frame size, and the data
 * chunk's size then gives the time; anything unreadable or unsupported yields no value.
 */
#include "platform/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Assembled byte by byte, so the result does not depend on the machine's byte order.
uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::optional<float> AudioClip::WavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;

    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    // Walk the chunks by seeking: only headers are read, never the samples.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        uint32_t size = Le32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            uint16_t format = Le16(fmt.data());
            // 1 = integer PCM, 3 = float, 0xFFFE = extensible (its subformat is one of those).
            if (format != 1 && format != 3 && format != 0xFFFE) return std::nullopt;
            sampleRate = Le32(fmt.data() + 4);
            blockAlign = Le16(fmt.data() + 12);
            // Skips the rest of a longer format chunk plus its padding: size 18 skips 2 more
            // bytes.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            // The format chunk must come before the data; this also prevents a division by zero.
            if (sampleRate == 0 || blockAlign == 0) return std::nullopt;
            // A cut-off file plays what it holds.
            std::error_code ec;
            auto total = std::filesystem::file_size(file, ec);
            auto at = static_cast<uint64_t>(in.tellg());
            if (!ec && total >= at && total - at < size) size = static_cast<uint32_t>(total - at);
            // Whole frames only: 176400 bytes at 4 a frame are 44100 frames, 1 second at 44100 Hz.
            return static_cast<float>(static_cast<double>(size / blockAlign) / sampleRate);
        } else {
            // Chunks are padded to an even size, so one of 5 bytes takes up 6.
            in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
        }
        if (!in) return std::nullopt;
    }
    // Reached after 64 chunks without a data chunk, which bounds the walk.
    return std::nullopt;
}

}  // namespace engine
