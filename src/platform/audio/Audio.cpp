/*
 * Plays sound effects and one music track through SDL_mixer, or imitates their timing on the game
 * clock when there is no device. All calls share one State: names resolve through Entry to cached
 * clips, Play turns a clip into a voice, and a voice either owns a mixer channel or is timed. The
 * device can be opened on demand by Device, or on a thread by OpenAhead, after which FinishOpening
 * joins the thread and DeviceOpened starts what was asked for meanwhile. State has no lock, so the
 * public calls belong on one thread.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/time/Time.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Ceiling for the growth in StartChannel: from 32 channels, fourteen steps of 16 reach it exactly.
constexpr int kMaxChannels = 256;

// One cached file: missing ones are kept too (clip null), so they are warned about once.
struct ClipEntry {
    std::shared_ptr<const AudioClip> clip;
    // Filled by Entry when a decode is wanted, while music is filled when the clip is first played
    // as a track. One file may have both, and Shutdown frees them.
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool decodeWanted = false;  // loaded while the device was opening: decoded once it is open
};

// Play fills this by position, so the order of the fields matters.
struct Voice {
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double start = 0;
    bool loop = false;
    float volume = 1;
    int channel = -1;      // -1: timed on game time
    bool waiting = false;  // played while the device opened: started on it once open
};

// An id of 0 means no track. onDevice decides whether the mixer or the game clock answers for it
// in IsMusicPlaying.
struct Track {
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double start = 0;
    bool loop = true;
    float volume = 1;
    bool onDevice = false;
};

// Untried leads to Opening through OpenAhead, or directly to Open or None through Device. None is
// remembered, so a failed open is not repeated on every sound; Shutdown and SetHeadless(false)
// lead back to Untried.
enum class DeviceState { Untried, Opening, Open, None };

// The device opened on a thread of its own while the first scene loads.
struct Opening {
    std::thread thread;
    // The only field read while the thread runs. The plain ones below are read after the join,
    // which makes them visible.
    std::atomic<bool> done{false};
    int channels = 0;  // 0: no device
    std::string why;
    // Destroying a joinable std::thread ends the program, so an exit during the opening has to
    // wait here.
    ~Opening() {
        if (thread.joinable()) thread.join();
    }
};

struct State {
    bool headless = false;
    // Written by the opening thread while the state is Opening, so it must not be read until that
    // thread is joined.
    const MixerLibrary* mix = nullptr;  // loaded with the device
    DeviceState device = DeviceState::Untried;
    std::unique_ptr<Opening> opening;
    // Keyed by the full path without extension, so the same name under another data directory is
    // another entry. Pointers to entries stay valid while others are added.
    std::map<std::string, ClipEntry, std::less<>> clips;
    std::vector<Voice> voices;
    // For each channel, the id of the voice last started on it, or 0. The mixer reuses channels,
    // and this shows when an older voice has lost its own.
    std::vector<uint64_t> channelOwner;
    Track music;
    // Shared by voices and tracks and not reset by Shutdown, so an old id cannot name a newer
    // sound.
    uint64_t nextId = 1;
    float master = 1;
    float musicVolume = 1;
    bool sfxMuted = false;
    bool musicMuted = false;
};
State& S() {
    static State s;
    return s;
}
// Dereferences without a check: call it only when the device is Open.
const MixerLibrary& Mix() {
    return *S().mix;
}

// NaN and both infinities become 0, so a broken volume is silent rather than loud.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}
// Each clip peaks close to full scale, so a few at once over the music would add up past it
// and clip; the mix keeps headroom for them.
constexpr float kMixHeadroom = 0.7f;
// Full volume gives 1 * 0.7 * 128 = 89.6, rounded to 90; a level of 0.5 gives 44.8, rounded to 45.
int MixLevel(float v) {
    return static_cast<int>(std::lround(Clamp01(v) * kMixHeadroom * MIX_MAX_VOLUME));
}

bool SilentByRequest() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::string_view(driver) == "dummy";
}

bool NoDevice(const std::string& why) {
    Log::Info("audio: no sound device ({}); sounds and music are silent", why);
    return false;
}

// Loads the mixer and opens the device: the channels it has, or 0 and why not. Touches no
// state of ours, so it may run on a thread (SDL keeps its error text per thread).
int OpenMixer(const MixerLibrary** mix, std::string* why) {
    const char* missing = nullptr;
    *mix = MixerLibrary::Get(&missing);
    if (!*mix) {
        *why = std::string("cannot load the sound mixer: ") + missing;
        return 0;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = std::string("cannot start audio: ") + SDL_GetError();
        return 0;
    }
    (*mix)->Init(MIX_INIT_OGG);
    if ((*mix)->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *why = std::string("cannot open the device: ") + Mix_GetError();
        (*mix)->Quit();
        // The error text is copied before this cleanup, which undoes the earlier steps in reverse
        // order.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    return (*mix)->AllocateChannels(Audio::kChannels);
}

// Opens on the calling thread, which waits for it; OpenAhead is the way to avoid that.
bool OpenDevice() {
    if (S().headless) return NoDevice("headless run");
    if (SilentByRequest()) return NoDevice("SDL_AUDIODRIVER=dummy");
    std::string why;
    const int n = OpenMixer(&S().mix, &why);
    if (n <= 0) return NoDevice(why);
    S().channelOwner.assign(static_cast<size_t>(n), 0);
    return true;
}

void DeviceOpened();

// Settles the state before answering. Opening is handled first: FinishOpening leaves Open or None,
// so the next test does not open the device a second time.
bool Device() {
    State& s = S();
    if (s.device == DeviceState::Opening) Audio::FinishOpening(true);
    if (s.device == DeviceState::Untried) s.device = OpenDevice() ? DeviceState::Open : DeviceState::None;
    return s.device == DeviceState::Open;
}

float SfxLevel(const Voice& v) {
    const State& s = S();
    return s.sfxMuted ? 0.f : Clamp01(v.volume) * s.master;
}
// The three volumes multiply: track 0.5, music 0.8 and master 0.5 give 0.2, which MixLevel turns
// into 18.
float MusicLevel() {
    const State& s = S();
    return s.musicMuted ? 0.f : Clamp01(s.music.volume) * s.musicVolume * s.master;
}
void ApplyMusicLevel() {
    if (S().device == DeviceState::Open) Mix().VolumeMusic(MixLevel(MusicLevel()));
}

// A loop, or a clip of unknown length, has no end of its own and plays until stopped.
bool TimedPlaying(const std::shared_ptr<const AudioClip>& clip, double start, bool loop) {
    if (loop || !clip->lengthKnown()) return true;
    return Time::timeAsDouble() < start + clip->length();
}

// A voice without a channel goes by the clock. One with a channel must still own it, since the
// mixer may be playing a later voice there.
bool VoicePlaying(const Voice& v) {
    if (v.channel < 0) return TimedPlaying(v.clip, v.start, v.loop);
    const State& s = S();
    return s.device == DeviceState::Open && static_cast<size_t>(v.channel) < s.channelOwner.size() &&
           s.channelOwner[static_cast<size_t>(v.channel)] == v.id && Mix().Playing(v.channel);
}

Voice* FindVoice(uint64_t id) {
    if (id == 0) return nullptr;
    for (auto& v : S().voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

// Erasing shifts the vector, so a Voice pointer from FindVoice must not be kept across this.
void PruneVoices() {
    std::erase_if(S().voices, [](const Voice& v) { return !VoicePlaying(v); });
}

// The cache entry for a name, found and (when decode is set and there is a device) decoded.
ClipEntry* Entry(std::string_view name, bool decode) {
    State& s = S();
    fs::path dir = Resources::DataDir() / "sounds";
    std::string key = (dir / std::string(name)).string();
    auto it = s.clips.find(key);
    if (it == s.clips.end()) {
        ClipEntry e;
        fs::path file;
        std::error_code ec;
        // A name that IsDataPath turns down is not looked for on disk and is cached as missing.
        if (Resources::IsDataPath(name)) {
            std::string n(name);
            // With both files present the .ogg is taken.
            for (const char* ext : {".ogg", ".wav"}) {
                if (fs::is_regular_file(dir / (n + ext), ec)) {
                    file = dir / (n + ext);
                    break;
                }
            }
        }
        if (file.empty()) {
            Log::Warning("audio: no sound \"{}\" in {} (looked for .ogg and .wav)", name, dir.string());
        } else {
            float length = -1;
            // The header alone gives a WAV its length, so its voices end on time even with no
            // device. An .ogg stays at -1, unknown, until decoded.
            if (file.extension() == ".wav") length = AudioClip::WavLength(file).value_or(-1.f);
            e.clip = std::make_shared<AudioClip>(std::string(name), file, length);
        }
        it = s.clips.emplace(key, std::move(e)).first;
    }
    ClipEntry& e = it->second;
    if (!e.clip) return nullptr;
    // Has to come before the Device() call below, which would wait for the opening thread. The
    // caller gets the entry with no chunk yet.
    if (decode && !e.chunk && s.device == DeviceState::Opening) {
        e.decodeWanted = true;
        return &e;
    }
    if (decode && !e.chunk && Device()) {
        // The final 1 makes the mixer close the file handle, also when decoding fails.
        e.chunk = Mix().LoadWAV_RW(SDL_RWFromFile(e.clip->file().string().c_str(), "rb"), 1);
        if (!e.chunk) {
            Log::Warning("audio: cannot decode {}: {}", e.clip->file().string(), Mix_GetError());
            // From here on the entry counts as missing, so later calls neither try again nor warn
            // again until Shutdown clears the cache.
            e.clip.reset();
            return nullptr;
        }
        if (!e.clip->lengthKnown()) {
            int freq = 0, channels = 0;
            Uint16 format = 0;
            // The chunk is already converted to the device's format, so its length follows from
            // the device's spec: 352800 bytes of 16-bit stereo at 44100 Hz are 4 bytes a frame,
            // 88200 frames, 2 seconds.
            if (Mix().QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
                double frame = double(SDL_AUDIO_BITSIZE(format) / 8) * channels;
                e.clip = std::make_shared<AudioClip>(e.clip->name(), e.clip->file(),
                                                     static_cast<float>(e.chunk->alen / frame / freq));
            }
        }
    }
    return &e;
}

// One clip started many times in one moment (a big pop) sounds no richer, only louder, and
// clips: past two at once, the further starts stay silent.
constexpr int kSameClipAtOnce = 2;
constexpr double kAtOnce = 0.05;
// Counts only voices that got a channel. Of three starts in one frame the third finds n = 2 and is
// left silent, though Play still keeps it as a timed voice.
bool Crowded(const AudioClip* clip, double now) {
    int n = 0;
    for (const Voice& v : S().voices) {
        if (v.clip.get() == clip && v.channel >= 0 && now - v.start < kAtOnce) ++n;
    }
    return n >= kSameClipAtOnce;
}

int StartChannel(Mix_Chunk* chunk, bool loop) {
    State& s = S();
    // Channel -1 asks for any free one. The last argument counts repeats: 0 plays once, -1 loops
    // forever.
    int ch = Mix().PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 && static_cast<int>(s.channelOwner.size()) < kMaxChannels) {
        // Every channel is busy: make room rather than drop the sound.
        int n = Mix().AllocateChannels(static_cast<int>(s.channelOwner.size()) + 16);
        // Keeps the owner table as long as the mixer's channel list, so every channel returned has
        // a slot.
        s.channelOwner.resize(static_cast<size_t>(n), 0);
        ch = Mix().PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return ch;
}

void ApplyMusicLevel();

// On failure channel stays -1, and the voice lives on as a silent timed one.
void StartVoice(Voice& v, Mix_Chunk* chunk) {
    State& s = S();
    v.channel = StartChannel(chunk, v.loop);
    if (v.channel >= 0) {
        s.channelOwner[static_cast<size_t>(v.channel)] = v.id;
        // Set on every start, because a channel keeps the volume of the sound it played before.
        Mix().Volume(v.channel, MixLevel(SfxLevel(v)));
    } else {
        Log::Warning("audio: no free channel for \"{}\": {}", v.clip->name(), Mix_GetError());
    }
}

// What was asked for while the device opened: the clips loaded ahead are decoded, the sounds
// played meanwhile that have not ended start now (a moment late), and the music asked for
// starts from its beginning.
void DeviceOpened() {
    State& s = S();
    // The exchange clears each flag as it is read, so a clip is asked for once here.
    for (auto& [key, e] : s.clips)
        if (std::exchange(e.decodeWanted, false) && e.clip) Entry(e.clip->name(), true);
    for (Voice& v : s.voices) {
        // Still without a channel at this point, so VoicePlaying goes by the clock and skips a
        // short sound that would already be over.
        if (!std::exchange(v.waiting, false) || !VoicePlaying(v)) continue;
        if (ClipEntry* e = Entry(v.clip->name(), true); e && e->chunk) StartVoice(v, e->chunk);
    }
    if (!s.music.clip || s.music.onDevice) return;
    ClipEntry* e = Entry(s.music.clip->name(), false);
    if (!e) return;
    if (!e->music) e->music = Mix().LoadMUS(e->clip->file().string().c_str());
    if (!e->music) {
        Log::Warning("audio: cannot load music {}: {}", e->clip->file().string(), Mix_GetError());
    } else if (Mix().PlayMusic(e->music, s.music.loop ? -1 : 1) != 0) {
        Log::Warning("audio: cannot play music \"{}\": {}", s.music.clip->name(), Mix_GetError());
    } else {
        s.music.onDevice = true;
        s.music.start = Time::timeAsDouble();
    }
    ApplyMusicLevel();
}

}  // namespace

// Any opening is finished first, so the state is settled as Untried, Open or None before it is
// examined. Turning headless off changes None to Untried, so that the next use tries the device
// again.
void Audio::SetHeadless(bool headless) {
    FinishOpening(true);
    if (headless && S().device == DeviceState::Open) Shutdown();
    S().headless = headless;
    if (!headless && S().device == DeviceState::None) S().device = DeviceState::Untried;
}

bool Audio::headless() {
    return S().headless;
}

bool Audio::HasDevice() {
    return Device();
}

void Audio::LoadAhead() {
    if (!S().headless && S().device == DeviceState::Untried && !SilentByRequest()) MixerLibrary::LoadAhead();
}

void Audio::OpenAhead() {
    State& s = S();
    if (s.headless || s.device != DeviceState::Untried || SilentByRequest()) return;
    // Set before the thread starts, so that calls made from now on defer their work or join
    // instead of opening the device themselves.
    s.device = DeviceState::Opening;
    s.opening = std::make_unique<Opening>();
    Opening* o = s.opening.get();
    // The thread holds plain pointers to the Opening and to State's mix field; both outlive it
    // because the Opening is destroyed only after a join.
    o->thread = std::thread([o, mix = &s.mix] {
        o->channels = OpenMixer(mix, &o->why);
        SDL_TLSCleanup();  // SDL keeps per-thread state (its error text) for threads it did not start
        // Last, so a FinishOpening(false) that sees it joins a thread with nothing left to do.
        o->done = true;
    });
}

void Audio::FinishOpening(bool wait) {
    State& s = S();
    if (s.device != DeviceState::Opening || !(wait || s.opening->done)) return;
    s.opening->thread.join();
    const int n = s.opening->channels;
    const std::string why = std::move(s.opening->why);
    s.opening.reset();
    if (n <= 0) {
        s.device = DeviceState::None;
        NoDevice(why);
        return;
    }
    // State and owner table must be ready before DeviceOpened: it calls Entry, which would
    // otherwise only mark clips for decoding again, and StartVoice writes into the table.
    s.device = DeviceState::Open;
    s.channelOwner.assign(static_cast<size_t>(n), 0);
    DeviceOpened();
}

void Audio::Shutdown() {
    State& s = S();
    // Joined before open is read; sounds that DeviceOpened starts in this call are halted just
    // below.
    FinishOpening(true);
    bool open = s.device == DeviceState::Open;
    if (open) {
        // Playback stops before the chunks and music it uses are freed, and those are freed before
        // the mixer closes.
        Mix().HaltChannel(-1);
        Mix().HaltMusic();
    }
    for (auto& [key, e] : s.clips) {
        if (e.chunk) Mix().FreeChunk(e.chunk);
        if (e.music) Mix().FreeMusic(e.music);
    }
    s.clips.clear();
    s.voices.clear();
    s.channelOwner.clear();
    s.music = {};
    if (open) {
        Mix().CloseAudio();
        Mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The listener settings and the headless flag are left as they were.
    s.device = DeviceState::Untried;
}

std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view name) {
    ClipEntry* e = Entry(name, true);
    return e ? e->clip : nullptr;
}

// Returns 0 only when the clip is missing or cannot be decoded. A sound that is silent for lack of
// a device, a free channel or room beside its copies still gets an id and its timing.
uint64_t Audio::Play(std::string_view clipName, float volume, bool loop) {
    ClipEntry* e = Entry(clipName, true);
    if (!e) return 0;
    // Ended voices are dropped here so that the list does not grow with every sound played.
    PruneVoices();
    State& s = S();
    Voice v{s.nextId++, e->clip, Time::timeAsDouble(), loop, Clamp01(volume), -1};
    if (s.device == DeviceState::Opening)
        v.waiting = true;
    else if (e->chunk && (loop || !Crowded(e->clip.get(), v.start)))
        StartVoice(v, e->chunk);
    s.voices.push_back(std::move(v));
    return s.voices.back().id;
}

void Audio::Stop(uint64_t voice) {
    State& s = S();
    auto it = std::find_if(s.voices.begin(), s.voices.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == s.voices.end()) return;
    // Halts only a channel the voice still owns; otherwise it would cut off a newer sound there.
    if (VoicePlaying(*it) && it->channel >= 0) Mix().HaltChannel(it->channel);
    s.voices.erase(it);
}

bool Audio::IsPlaying(uint64_t voice) {
    Voice* v = FindVoice(voice);
    return v && VoicePlaying(*v);
}

void Audio::SetVolume(uint64_t voice, float volume) {
    Voice* v = FindVoice(voice);
    if (!v) return;
    v->volume = Clamp01(volume);
    // The volume is stored in any case, so a voice still waiting for the device starts with it.
    if (v->channel >= 0 && VoicePlaying(*v)) Mix().Volume(v->channel, MixLevel(SfxLevel(*v)));
}

int Audio::PlayingCount() {
    PruneVoices();
    return static_cast<int>(S().voices.size());
}

std::vector<std::string> Audio::PlayingClips() {
    PruneVoices();
    std::vector<std::string> out;
    for (const Voice& v : S().voices)
        if (v.clip) out.push_back(v.clip->name());
    return out;
}

uint64_t Audio::PlayMusic(std::string_view clipName, float volume, bool loop) {
    ClipEntry* e = Entry(clipName, false);
    if (!e) return 0;
    State& s = S();
    // The old track stops even if the new one then fails to load.
    if (s.device == DeviceState::Open) Mix().HaltMusic();
    // The fresh id makes the previous one stale, so a late StopMusic from the old owner does
    // nothing.
    s.music = {s.nextId++, e->clip, Time::timeAsDouble(), loop, Clamp01(volume), false};
    // While the device opens the track is noted, and starts once it is open.
    if (s.device != DeviceState::Opening && Device()) {
        // Loaded once and kept in the entry. Music is counted in plays, so 1 means once, where
        // PlayChannel takes 0. If loading or playing fails, the track is timed on the game clock.
        if (!e->music) e->music = Mix().LoadMUS(e->clip->file().string().c_str());
        if (!e->music) {
            Log::Warning("audio: cannot load music {}: {}", e->clip->file().string(), Mix_GetError());
        } else if (Mix().PlayMusic(e->music, loop ? -1 : 1) != 0) {
            Log::Warning("audio: cannot play music \"{}\": {}", clipName, Mix_GetError());
        } else {
            s.music.onDevice = true;
        }
    }
    ApplyMusicLevel();
    return s.music.id;
}

void Audio::StopMusic(uint64_t track) {
    State& s = S();
    if (track == 0 || s.music.id != track) return;
    if (s.music.onDevice && s.device == DeviceState::Open) Mix().HaltMusic();
    s.music = {};
}

bool Audio::IsMusicPlaying(uint64_t track) {
    const State& s = S();
    if (track == 0 || s.music.id != track) return false;
    if (s.music.onDevice) return s.device == DeviceState::Open && Mix().PlayingMusic();
    return TimedPlaying(s.music.clip, s.music.start, s.music.loop);
}

void Audio::SetMusicTrackVolume(uint64_t track, float volume) {
    State& s = S();
    if (track == 0 || s.music.id != track) return;
    s.music.volume = Clamp01(volume);
    ApplyMusicLevel();
}

std::string Audio::CurrentMusic() {
    const State& s = S();
    // With no track the id is 0 and IsMusicPlaying is false, so the null clip is not touched.
    return IsMusicPlaying(s.music.id) ? s.music.clip->name() : std::string();
}

namespace {
// Reaches voices already on a channel; the others take the current settings in StartVoice.
void ApplySfxLevels() {
    if (S().device != DeviceState::Open) return;
    for (auto& v : S().voices) {
        if (v.channel >= 0 && VoicePlaying(v)) Mix().Volume(v.channel, MixLevel(SfxLevel(v)));
    }
}
}  // namespace

// Master scales effects and music alike, so both are applied again.
void Audio::SetMasterVolume(float volume) {
    S().master = Clamp01(volume);
    ApplySfxLevels();
    ApplyMusicLevel();
}
float Audio::masterVolume() {
    return S().master;
}
void Audio::SetMusicVolume(float volume) {
    S().musicVolume = Clamp01(volume);
    ApplyMusicLevel();
}
float Audio::musicVolume() {
    return S().musicVolume;
}
void Audio::SetSfxMuted(bool muted) {
    // Muting sets the level to 0 and stops nothing, so voices end when they would have anyway.
    S().sfxMuted = muted;
    ApplySfxLevels();
}
bool Audio::sfxMuted() {
    return S().sfxMuted;
}
void Audio::SetMusicMuted(bool muted) {
    S().musicMuted = muted;
    ApplyMusicLevel();
}
bool Audio::musicMuted() {
    return S().musicMuted;
}

}  // namespace engine
