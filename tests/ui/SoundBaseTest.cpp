/*
 * Drives the game's sound through a running level and checks the stored switches, the source
 * volumes and the clips that play. One group of tests sends effect numbers and particle calls to
 * the shared sound player, then reads the effects source or the engine's list of playing clips.
 * The other writes the sound and music settings to the store, or flips them through a toggle, and
 * follows them to the volumes and the switch images. Every test starts a level first, because the
 * helpers dereference scene objects without a null check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "creatures/SoundParticle.h"
#include "level/ObjectNames.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "play/mainscript.h"
#include "progress/AudioSettingsUI.h"
#include "support/GameSceneTest.h"
#include "ui/AudioSourcePlayerPrefsTrigger.h"
#include "ui/PlayerPrefsFloatToggle.h"
#include "ui/SoundBase.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class SoundBaseTest : public gametest::GameSceneTest {
protected:
    static SoundBase& Sounds() { return *SoundBase::Instance; }
    static engine::AudioSource& Effects() { return *Sounds().Audio; }
    // Looks through everything now playing, so it also finds sounds layered over the effect, which
    // the effects source's own clip would not show.
    static bool Sounding(const std::string& clip) {
        auto clips = engine::Audio::PlayingClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    // Looked up anew on each call, so no reference is kept from one StartLevel to the next.
    static engine::MusicSource& Music() {
        return *GameObject::Find(ObjectName::Music)->GetComponent<engine::MusicSource>();
    }
};

TEST_F(SoundBaseTest, EveryEffectNumberPlaysItsOwnSoundFileAndTheJinglesTheirSources) {
    StartLevel(1);
    const auto sounds = std::filesystem::path(HEXPOP_SOURCE_DIR) / "data" / "sounds";
    std::vector<std::string> seen;
    for (int i = 0; i < SoundBase::kCount; ++i) {
        SCOPED_TRACE(i);
        const std::string& clip = Sounds().ClipOf(i);
        // The jingles have sources of their own, so their numbers give an empty clip name and skip
        // the file checks.
        if (i == SoundBase::kWinJingle || i == SoundBase::kGameOverJingle) {
            EXPECT_EQ(clip, "");
            continue;
        }
        ASSERT_FALSE(clip.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(sounds / (clip + ".wav"))) << clip;
        // Distinct: no two effects share a file.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), clip), 0) << clip;
        // Added only after the count above, or each clip would find itself.
        seen.push_back(clip);
        Sounds().PlayOneShotSound(i);
        EXPECT_EQ(Effects().clip, clip);
        EXPECT_TRUE(Effects().isPlaying());
    }
    // Valid numbers run from 0 to kCount - 1; one step past either end gives an empty name.
    EXPECT_EQ(Sounds().ClipOf(-1), "");
    EXPECT_EQ(Sounds().ClipOf(SoundBase::kCount), "");

    // The win jingle starts on its source and the last effect sounds again with it.
    Sounds().PlayOneShotSound(1);
    Sounds().PlayOneShotSound(SoundBase::kWinJingle);
    EXPECT_TRUE(Sounds().WinAudio->isPlaying());
    EXPECT_EQ(Effects().clip, "bug_hit");
    EXPECT_TRUE(Effects().isPlaying());
    Sounds().PlayOneShotSound(SoundBase::kGameOverJingle);
    EXPECT_TRUE(Sounds().gameOverAudio->isPlaying());
    // Two effects in one frame: the second cuts the first.
    Sounds().PlayOneShotSound(17);
    Sounds().PlayOneShotSound(3);
    EXPECT_EQ(Effects().clip, "pot_splash");
    // Combo notes and swishes sound over the effect; numbers outside the lists are silent.
    Sounds().PlayOneShotCombo(5);
    Sounds().PlayOneShotSwish(1);
    // Number 5 is heard as combo6, so 6 is already past the last note; the call must leave the
    // sounds before it playing.
    Sounds().PlayOneShotCombo(6);
    Frame();
    EXPECT_TRUE(Sounding("combo6"));
    EXPECT_TRUE(Sounding("close"));
}

TEST_F(SoundBaseTest, EffectsSoundThroughThePlayerWithTheirOwnClipsOrTheGamesSwishAndHit) {
    StartLevel(1);
    // The thunder sweep's template object, which waits inactive under the effects.
    engine::Transform* sweep = GameObject::Find("Effects")->transform().Find("ThunderParticle");
    ASSERT_NE(sweep, nullptr);
    auto* sound = sweep->gameObject().GetComponent<SoundParticle>();
    ASSERT_NE(sound, nullptr);
    sound->Hit();
    Frame();
    EXPECT_TRUE(Sounding("zap"));
    // With no clip of its own, the particle falls back to the shared hit effect, which sets the
    // effects source at once.
    sound->hitClip.clear();
    sound->Hit();
    EXPECT_EQ(Effects().clip, "hit");
    sound->Stop();
    Frame();
    EXPECT_TRUE(Sounding("swish"));
}

TEST_F(SoundBaseTest, VolumesFollowTheStoredSwitchesAtTheStartOfEachScene) {
    struct Case {
        float sound, music;
    };
    for (Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << " music " << c.music);
        PlayerPrefs::SetInt("Lauched", 1);
        // Stored before StartLevel, since the volumes are taken from the store as the scene
        // starts.
        PlayerPrefs::SetFloat("Sound", c.sound);
        PlayerPrefs::SetFloat("Music", c.music);
        StartLevel(1);
        Frame();
        EXPECT_EQ(Effects().volume, c.sound);
        EXPECT_EQ(Music().volume, c.music);
        EXPECT_EQ(Music().clip, "music");
        // The controller's own source (the swap's swish) is silent with the effects too.
        EXPECT_EQ(mainscript::Instance->GetComponent<engine::AudioSource>()->volume, 0.5f * c.sound);
        // Holds for music 0 as well: switching the music off mutes the source but does not stop
        // it.
        EXPECT_TRUE(Music().isPlaying());
    }
}

TEST_F(SoundBaseTest, SwitchesRoundTripThroughTheStoreAndTheSourcesFollow) {
    StartLevel(1);
    // An image switch for the music, as a settings window holds one.
    GameObject& window = *GameObject::Create("Settings");
    GameObject& musicSwitch = *GameObject::Create("MusicSwitch", &window);
    auto* image = musicSwitch.AddComponent<engine::Image>();
    image->sprite = "switch_on";
    auto* toggle = musicSwitch.AddComponent<PlayerPrefsFloatToggle>();
    toggle->toggleName = "Music";
    toggle->image = image;
    // Only the off sprite is handed over; the on sprite is the one the image already carries, so
    // it is set before the first frame.
    toggle->greySprite = "switch_off";
    Frame();
    // The flips below count from on: 1, then 0, then 1 again.
    ASSERT_EQ(PlayerPrefs::GetFloat("Music"), 1);
    EXPECT_EQ(image->sprite, "switch_on");
    EXPECT_EQ(Music().volume, 1);

    toggle->Toggle();
    // No frame runs between the toggle and these checks, so store, image and volume must all
    // change within the call.
    EXPECT_EQ(PlayerPrefs::GetFloat("Music"), 0);
    EXPECT_EQ(image->sprite, "switch_off");
    EXPECT_EQ(Music().volume, 0);  // the music follows every toggle
    toggle->Toggle();
    EXPECT_EQ(PlayerPrefs::GetFloat("Music"), 1);
    EXPECT_EQ(image->sprite, "switch_on");
    EXPECT_EQ(Music().volume, 1);

    // The off marks of the settings window show what is stored each time it opens.
    GameObject& soundOff = *GameObject::Create(ObjectName::SoundSwitch);
    GameObject& mark = *GameObject::Create("Mark", &soundOff);
    // Inactive while the component is added and the store written, so that each activation is what
    // reads the value; the mark shows for 0 and hides for 1.
    soundOff.SetActive(false);
    soundOff.AddComponent<AudioSettingsUI>();
    PlayerPrefs::SetFloat("Sound", 0);
    soundOff.SetActive(true);
    EXPECT_TRUE(mark.activeSelf());
    soundOff.SetActive(false);
    PlayerPrefs::SetFloat("Sound", 1);
    soundOff.SetActive(true);
    EXPECT_FALSE(mark.activeSelf());

    // A switch named "Sound" also sets the effects' volume.
    musicSwitch.name = "Sound";
    toggle->toggleName = "Sound";
    // Sound was last stored as 1, so the first toggle silences the effects and the second restores
    // them.
    toggle->Toggle();
    EXPECT_EQ(Effects().volume, 0);
    toggle->Toggle();
    EXPECT_EQ(Effects().volume, 1);
}

}  // namespace
