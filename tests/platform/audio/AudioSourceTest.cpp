/*
 * Plays sounds and music through AudioSource, MusicSource and Audio and checks what counts as
 * playing as game time passes. The fixture writes small sound files into a folder of its own,
 * points the data directory there and runs without a device, so whether a sound still plays
 * follows from its length and the game clock alone. Sources start and stop sounds, Audio counts
 * them, and the length comes from the file header. The last two tests open a real SDL device that
 * writes to a file, and compare that count with what the mixer really sounds.
 */
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes the low byte first, as WAV files store numbers: 8000 is 0x1F40 and becomes 40 1F 00 00.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}

// A silent 16-bit mono WAV of `seconds` at 8 kHz; `extra` adds an odd-sized chunk before the
// samples, as editors write them.
std::string Wav(double seconds, bool extra = false) {
    const uint32_t rate = 8000;
    // Counts whole samples first and doubles afterwards, so the size is always even: 0.5 s gives
    // 4000 samples and 8000 bytes.
    const uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
    // The file type and the id of the first chunk run together here; the space at the end belongs
    // to the id "fmt ".
    std::string body = "WAVEfmt ";
    // The 16 bytes of the format chunk follow in fixed order: PCM, one channel, samples per
    // second, bytes per second (16000), bytes per sample and bits per sample.
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, 1);
    Put32(body, rate);
    Put32(body, rate * 2);
    Put16(body, 2);
    Put16(body, 16);
    if (extra) {
        body += "LIST";
        // The size says 3, but chunks start at even offsets, so a padding byte follows that the
        // size does not count. A reader that skips just 3 bytes misses the "data" chunk.
        Put32(body, 3);
        body += std::string("abc") + '\0';
    }
    body += "data";
    Put32(body, bytes);
    body += std::string(bytes, '\0');
    std::string file = "RIFF";
    // The size covers all that comes after this field, including "WAVE", so the body has to be
    // complete before the header is written.
    Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

class AudioTest : public enginetest::EngineTest {
protected:
    fs::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        Audio::SetHeadless(true);
        // The process id and the test name keep tests that run side by side out of each other's
        // files.
        dir = fs::temp_directory_path() / ("hexpop-audio-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "sounds");
        Write("half.wav", Wav(0.5, true));
        Write("long.wav", Wav(2.0));
        Write("mystery.ogg", "OggS not really");  // length unknown without decoding
        // Has the RIFF and WAVE marks in place but no chunk that could be read, so its length
        // stays unknown.
        Write("broken.wav", "RIFF....WAVEjunk");
        Resources::SetDataDir(dir);
    }
    // Volume and mute are set through static calls and do not go away with the fixture, so they
    // are put back here for the next test.
    void TearDown() override {
        EngineTest::TearDown();
        Audio::SetMasterVolume(1);
        Audio::SetSfxMuted(false);
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / "sounds" / name, std::ios::binary) << bytes;
    }
    // Turns playOnAwake off, so that a sound starts just where the test calls Play.
    AudioSource* Source(const std::string& name, const std::string& clip, bool loop = false) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = clip;
        s->loop = loop;
        return s;
    }
    static GameObject* Spawn(const nlohmann::json& object) {
        auto tree = SceneBuilder::Build(nlohmann::json{{"object", object}}, "test.json", true);
        GameObject* root = tree.roots.front();
        Scene::Get().AdoptAll(std::move(tree.objects), tree.roots);
        return root;
    }
};

// A sound of 0.5 s is on at 0.45 s and over at 1 s, unless it loops. Where the length is unknown
// the end cannot be worked out, so the sound counts as playing until Stop.
TEST_F(AudioTest, IsPlayingFollowsGameTime) {
    struct Case {
        const char* clip;
        bool loop;
        bool at045;  // still playing 0.45 s in
        bool at1;    // and 1 s in
    };
    for (const Case& c : {Case{"half", false, true, false}, Case{"half", true, true, true},
                          Case{"mystery", false, true, true}, Case{"broken", false, true, true}}) {
        SCOPED_TRACE(std::string(c.clip) + (c.loop ? " looping" : ""));
        AudioSource* s = Source("Speaker", c.clip, c.loop);
        EXPECT_FALSE(s->isPlaying());
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        FrameLoop::RunFor(0.45f);
        EXPECT_EQ(s->isPlaying(), c.at045);
        FrameLoop::RunFor(0.55f);
        EXPECT_EQ(s->isPlaying(), c.at1);
        s->Stop();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(Audio::PlayingCount(), 0);
        // Each case starts again from a fresh loop, without the last case's object and clock.
        FrameLoop::Reset();
    }
}

// "half" has the odd-sized extra chunk before its samples, so its correct length shows that the
// chunk and its padding are skipped.
TEST_F(AudioTest, ClipLengthsComeFromTheHeader) {
    auto half = Audio::LoadClip("half");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->name(), "half");
    EXPECT_NEAR(half->length(), 0.5f, 1e-6f);
    EXPECT_NEAR(Audio::LoadClip("long")->length(), 2.f, 1e-6f);
    EXPECT_FALSE(Audio::LoadClip("mystery")->lengthKnown());
    EXPECT_FALSE(Audio::LoadClip("broken")->lengthKnown());
    // A file cut short plays what it holds.
    std::string cut = Wav(1.0);
    // The header still promises 16000 bytes of samples, but only 8000 are left, which is 0.5 s.
    // The length must come from what is there.
    Write("cut.wav", cut.substr(0, cut.size() - 8000));
    EXPECT_NEAR(Audio::LoadClip("cut")->length(), 0.5f, 1e-6f);
}

TEST_F(AudioTest, PausedGameTimeHoldsASoundOpen) {
    AudioSource* s = Source("Speaker", "half");
    s->Play();
    Time::SetTimeScale(0);
    // 2 s of frames at time scale 0 add nothing to the sound's 0.5 s, so it is still open; it ends
    // once time runs again.
    FrameLoop::RunFor(2.f);
    EXPECT_TRUE(s->isPlaying());
    Time::SetTimeScale(1);
    FrameLoop::RunFor(0.55f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayingANewClipCutsTheOld) {
    AudioSource* s = Source("Speaker", "long");
    s->Play();
    FrameLoop::RunFor(0.25f);
    s->clip = "half";
    s->Play();
    // A source has one clip sound at a time: the second Play ends the first instead of adding to
    // it.
    EXPECT_EQ(Audio::PlayingCount(), 1);
    FrameLoop::RunFor(0.55f);
    EXPECT_FALSE(s->isPlaying());  // "long" would still run for another 1.2 s
    EXPECT_EQ(Audio::PlayingCount(), 0);

    s->Play();  // the same clip again starts over
    FrameLoop::RunFor(0.25f);
    s->Play();
    // 0.65 s have passed since the first Play but just 0.4 s since the second, so the sound is on
    // only if the second started it over.
    FrameLoop::RunFor(0.4f);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopWithTheSource) {
    AudioSource* s = Source("Speaker", "long");
    s->PlayOneShot("half");
    EXPECT_FALSE(s->isPlaying());  // one-shots are not the source's clip
    s->PlayOneShot("half", 0.5f);
    s->Play();
    s->PlayOneShot("half");
    // Three one-shots and the source's own clip. After 0.6 s the one-shots of 0.5 s are over and
    // the clip remains.
    EXPECT_EQ(Audio::PlayingCount(), 4);
    FrameLoop::RunFor(0.6f);
    EXPECT_EQ(Audio::PlayingCount(), 1);
    EXPECT_TRUE(s->isPlaying());

    s->PlayOneShot("long");
    s->PlayOneShot("half");
    // Stop ends the clip and the one-shots that this source started, not the clip alone.
    s->Stop();
    EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST_F(AudioTest, DeactivatingOrDestroyingTheObjectStopsIt) {
    AudioSource* a = Source("A", "long", true);
    AudioSource* b = Source("B", "long", true);
    a->Play();
    a->PlayOneShot("long");
    b->Play();
    // Two from a, its clip and a one-shot, and one from b. Deactivating a must end both of its
    // sounds and leave b alone.
    EXPECT_EQ(Audio::PlayingCount(), 3);

    a->gameObject().SetActive(false);
    EXPECT_EQ(Audio::PlayingCount(), 1);
    EXPECT_FALSE(a->isPlaying());
    {
        LogCapture log;
        a->Play();  // a sleeping source stays silent
        EXPECT_TRUE(log.Contains("disabled or inactive"));
    }
    EXPECT_EQ(Audio::PlayingCount(), 1);

    // Disabling the component stops its sound just as deactivating the object does. Enabling it
    // again does not bring the sound back here, so Play is called again.
    b->SetEnabled(false);
    EXPECT_EQ(Audio::PlayingCount(), 0);
    b->SetEnabled(true);
    b->Play();
    Destroy(&b->gameObject());
    EXPECT_EQ(Audio::PlayingCount(), 1);  // destruction happens at the end of the frame
    Frame();
    EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST_F(AudioTest, SceneFieldsAndPlayOnAwake) {
    // Spawned inactive, so that the loaded fields can be checked before playOnAwake starts
    // anything.
    GameObject* o = Spawn(
        {{"name", "Jingle"},
         {"active", false},
         {"components", {{{"type", "AudioSource"}, {"clip", "half"}, {"volume", 0.5}, {"loop", true}}}}});
    auto* s = o->GetComponent<AudioSource>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->clip, "half");
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_TRUE(s->loop);
    EXPECT_TRUE(s->playOnAwake);
    EXPECT_FALSE(s->isPlaying());
    o->SetActive(true);  // playOnAwake plays on each activation
    EXPECT_TRUE(s->isPlaying());
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // The looping sound of the first activation was stopped with the object; otherwise two would
    // be counted here.
    EXPECT_EQ(Audio::PlayingCount(), 1);

    GameObject* quiet =
        Spawn({{"name", "Quiet"},
               {"components", {{{"type", "AudioSource"}, {"clip", "half"}, {"playOnAwake", false}}}}});
    EXPECT_FALSE(quiet->GetComponent<AudioSource>()->isPlaying());
}

// Muted sounds run their full course, so code that waits for a sound to end behaves the same with
// the sound off.
TEST_F(AudioTest, MutedSoundKeepsItsTiming) {
    Audio::SetSfxMuted(true);
    AudioSource* s = Source("Speaker", "half");
    s->mute = true;
    s->Play();
    Frame();
    EXPECT_TRUE(s->isPlaying());
    FrameLoop::RunFor(0.55f);
    EXPECT_FALSE(s->isPlaying());

    // The volume is held between 0 and 1: 3 becomes 1 and -1 becomes 0.
    Audio::SetMasterVolume(3);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 1);
    Audio::SetMasterVolume(-1);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0);
}

TEST_F(AudioTest, MissingClipWarnsOnceAndPlaysNothing) {
    LogCapture log;
    AudioSource* a = Source("A", "nothing");
    AudioSource* b = Source("B", "nothing");
    a->Play();
    a->Play();
    b->Play();
    b->PlayOneShot("nothing");
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(Audio::PlayingCount(), 0);
    // Four starts from two sources share a single warning, so it is kept per clip name and not per
    // source.
    EXPECT_EQ(log.Count("\"nothing\""), 1);
    EXPECT_FALSE(Audio::LoadClip("nothing"));

    // Names may not leave the sounds folder.
    Write("../outside.wav", Wav(0.5));
    // The file does exist, one folder above the sounds, so it is the name that gets refused and
    // not a missing file.
    EXPECT_FALSE(Audio::LoadClip("../outside"));
    EXPECT_EQ(log.Count("\"../outside\""), 1);
}

TEST_F(AudioTest, NoDeviceIsReportedOnce) {
    // Closes audio, so that the missing device is met afresh while the log is being captured.
    Audio::Shutdown();
    LogCapture log;
    EXPECT_FALSE(Audio::HasDevice());
    AudioSource* s = Source("Speaker", "half");
    s->Play();
    s->PlayOneShot("long");
    Audio::LoadClip("long");
    // Without a device sounds still keep their timing, so game code that asks isPlaying goes on as
    // usual.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(log.Count("no sound device"), 1);
}

TEST_F(AudioTest, OneMusicTrackAtATime) {
    auto music = [](const char* name, const char* clip) {
        auto* m = GameObject::Create(name)->AddComponent<MusicSource>();
        m->playOnAwake = false;
        m->clip = clip;
        return m;
    };
    MusicSource* menu = music("Menu", "half");
    MusicSource* game = music("Game", "long");
    menu->Play();
    // Ten times the length of "half", so it can still be playing only because it loops.
    FrameLoop::RunFor(5.f);
    EXPECT_TRUE(menu->isPlaying());  // music loops by default
    EXPECT_EQ(Audio::CurrentMusic(), "half");

    game->Play();
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_TRUE(game->isPlaying());
    // Menu's track was replaced when Game began. Destroying Menu must not stop the music that now
    // belongs to Game.
    Destroy(&menu->gameObject());  // the track it lost is not its to stop
    Frame();
    EXPECT_EQ(Audio::CurrentMusic(), "long");

    game->loop = false;
    game->Play();
    // Just past the 2 s of "long", which ends now that it no longer loops.
    FrameLoop::RunFor(2.1f);
    EXPECT_FALSE(game->isPlaying());
    game->loop = true;
    game->Play();
    game->gameObject().SetActive(false);
    EXPECT_EQ(Audio::CurrentMusic(), "");
}

}  // namespace

namespace {

// A real device, SDL's driver that writes the mix to a file.
TEST_F(AudioTest, AClipStartedManyTimesInOneMomentSoundsAtMostTwice) {
    // SDL picks its driver from the environment when audio opens, so audio is closed before the
    // variables are set and opened again afterwards.
    Audio::Shutdown();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir / "mix.raw").c_str(), 1);
    Audio::SetHeadless(false);
    // An SDL built without the disk driver cannot run this test, so it is skipped and not failed.
    if (!Audio::HasDevice()) {
        ::unsetenv("SDL_AUDIODRIVER");
        GTEST_SKIP() << "no file audio driver";
    }
    for (int i = 0; i < 5; ++i) Audio::Play("long", 1, false);
    // Asks the mixer itself; -1 stands for all channels. Of the five starts two take a channel,
    // while Audio still counts five below.
    EXPECT_EQ(engine::MixerLibrary::Get()->Playing(-1), 2);
    // Every start still counts as playing, and a moment later the clip sounds again.
    EXPECT_EQ(Audio::PlayingCount(), 5);
    // 0.1 s is enough for "long" to sound again. The two from before, this one and "half" make
    // four channels.
    Frame(6);
    Audio::Play("long", 1, false);
    Audio::Play("half", 1, false);
    EXPECT_EQ(engine::MixerLibrary::Get()->Playing(-1), 4);
    // Closed while the folder that holds the mix still exists, since TearDown removes it.
    Audio::Shutdown();
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    Audio::SetHeadless(true);
}

// The device opened on a thread while the first scene loads: what the scene asks for meanwhile
// (a clip loaded ahead, the music, a sound) is there once it is open, and a sound that ended
// before then stays silent rather than start late.
TEST_F(AudioTest, DeviceOpenedAheadCatchesUpWithWhatWasAskedMeanwhile) {
    Audio::Shutdown();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir / "mix.raw").c_str(), 1);
    Audio::SetHeadless(false);
    // From here until FinishOpening the test makes its requests as a loading scene would, without
    // knowing whether the device is open yet.
    Audio::OpenAhead();
    Audio::LoadClip("half");
    uint64_t music = Audio::PlayMusic("long", 1, true);
    uint64_t over = Audio::Play("half", 1, false);
    // Lets "half" run out: it was started at 0 s and lasts 0.5 s. The "long" started next has all
    // of its 2 s left.
    FrameLoop::RunFor(1.f);
    uint64_t sound = Audio::Play("long", 1, false);
    Audio::FinishOpening(true);
    if (!Audio::HasDevice()) {
        ::unsetenv("SDL_AUDIODRIVER");
        GTEST_SKIP() << "no file audio driver";
    }
    const MixerLibrary* mix = MixerLibrary::Get();
    // One channel, for the "long" sound. The ended "half" takes none, and the mixer counts music
    // apart from its channels.
    EXPECT_EQ(mix->Playing(-1), 1);
    EXPECT_FALSE(Audio::IsPlaying(over));
    EXPECT_TRUE(Audio::IsPlaying(sound));
    EXPECT_TRUE(Audio::IsMusicPlaying(music));
    EXPECT_EQ(mix->PlayingMusic(), 1);
    Audio::Play("half", 1, false);  // decoded ahead once the device opened
    EXPECT_EQ(mix->Playing(-1), 2);
    Audio::Shutdown();
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    Audio::SetHeadless(true);
}

}  // namespace
