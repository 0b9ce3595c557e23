#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// The sound service. The device is opened on first use (a clip load or a play) unless the run
// is headless, SDL_AUDIODRIVER is "dummy" or opening fails; without a device every call still
// works and is silent, and the log says so once.
//
// Clips are files data/sounds/<name>.ogg or <name>.wav, loaded once and cached by file. A clip
// that is not there is warned about once per name and plays nothing.
//
// A voice is one clip playing on a mixer channel, named by an id that is never reused (0 is
// none). Without a device a voice is timed on game time: it plays for the clip's length if
// known (a loop until stopped), else until stopped, so logic that waits for a sound to end
// runs the same headless and repeats exactly. There is one music track at a time.
class Audio {
public:
    static constexpr int kChannels = 32;

    // The app calls this for --headless, tools and tests before the first sound. Turning it on
    // later closes the device.
    static void SetHeadless(bool headless);
    static bool headless();
    // Opens the device if that has not been tried yet; false when sound is silent.
    static bool HasDevice();
    // Starts loading the sound library on another thread when a device will be tried, so that
    // opening it later (with the first scene) does not wait for it.
    static void LoadAhead();
    // Opens the device on a thread of its own (a window's start: with no sound card, or a
    // sound server that does not answer, that takes a tenth of a second or more). Meanwhile
    // clips load undecoded and music is noted: both catch up once it is open; a sound played,
    // HasDevice and Shutdown wait for it.
    static void OpenAhead();
    // Takes the opened device over once it is open (or waits for it); cheap when it is not
    // opening. The window's loop calls it every frame.
    static void FinishOpening(bool wait);
    // Stops everything, frees the decoded sounds and closes the device. A later use opens it
    // again (and reports a missing device again).
    static void Shutdown();

    // The clip, decoded when there is a device; nullptr (warned once) when it is not there.
    static std::shared_ptr<const AudioClip> LoadClip(std::string_view name);

    // Effects. volume is 0..1 before the listener settings.
    static uint64_t Play(std::string_view clipName, float volume, bool loop);
    static void Stop(uint64_t voice);
    static bool IsPlaying(uint64_t voice);
    static void SetVolume(uint64_t voice, float volume);
    // Voices still playing, music aside.
    static int PlayingCount();
    // The clip names of those voices, oldest first (what a scene is sounding, for tests and tools).
    static std::vector<std::string> PlayingClips();

    // Music: playing a track replaces the one before.
    static uint64_t PlayMusic(std::string_view clipName, float volume, bool loop);
    // Stops the track only if it is still the one playing.
    static void StopMusic(uint64_t track);
    static bool IsMusicPlaying(uint64_t track);
    static void SetMusicTrackVolume(uint64_t track, float volume);
    // The playing track's clip name, or "".
    static std::string CurrentMusic();

    // Listener settings, kept across Shutdown. Volumes are clamped to 0..1; muted sound keeps
    // its timing and is only silent.
    static void SetMasterVolume(float volume);
    static float masterVolume();
    static void SetMusicVolume(float volume);
    static float musicVolume();
    static void SetSfxMuted(bool muted);
    static bool sfxMuted();
    static void SetMusicMuted(bool muted);
    static bool musicMuted();
};

}  // namespace engine
