#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A sound file found under data/sounds/: its name as scenes give it ("pop"), the file and its
// length. The decoded samples belong to Audio; a clip stays valid after Audio::Shutdown.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file, float length)
        : name_(std::move(name)), file_(std::move(file)), length_(length) {}

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // Seconds; negative when unknown (an .ogg file without a sound device).
    float length() const { return length_; }
    bool lengthKnown() const { return length_ >= 0; }

    // The length of a PCM or float WAV file from its header, without decoding it; nullopt when
    // the file is not a readable RIFF/WAVE file.
    static std::optional<float> WavLength(const std::filesystem::path& file);

private:
    std::string name_;
    std::filesystem::path file_;
    float length_;
};

}  // namespace engine
