#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

// The scene's sound effect player: every effect by its number on one source, so a new effect
// cuts off the one before it; the win and game-over jingles on sources of their own.
class SoundBase : public engine::Component {
public:
    static inline engine::Ref<SoundBase> Instance;

    // Clip names under data/sounds.
    std::string click, bug, bugDissapier, pops, boiling, hit, kreakWheel, spark, winSound, gameOver,
        scoringStar, scoring, alert, aplauds, OutOfMoves, Boom, black_hole, coins, coinsDrop;
    std::vector<std::string> combo, swish;
    engine::Ref<engine::AudioSource> Audio, WinAudio, gameOverAudio;

    static constexpr int kCount = 19;
    static constexpr int kWinJingle = 8;
    static constexpr int kGameOverJingle = 9;

    void Awake() override;
    void OnDestroy() override;

    // 0 click, 1 bug hit, 2 bug gone, 3 pot splash, 4 boiling, 5 hit, 6 wheel creak, 7 spark,
    // 8 the win jingle, 9 the game-over jingle, 10 star, 11 scoring, 12 few moves, 13 applause,
    // 14 out of moves, 15 boom, 16 black hole, 17 coins, 18 coins dropping.
    void PlayOneShotSound(int index);
    // The combo note i (0..5) over whatever plays.
    void PlayOneShotCombo(int i);
    // 0 when a window opens, a ball is shot or a booster is switched; 1 when a window closes.
    void PlayOneShotSwish(int i);
    // A clip of an effect's own, over whatever sounds, at the effects' volume.
    void PlayOneShotClip(const std::string& clip);
    // The clip of effect `index`, or "" for the jingles and numbers outside the table.
    const std::string& ClipOf(int index) const;

    // The scene's player, when there is one: effects in a scene without one are silent.
    static void Play(int index) {
        if (SoundBase* s = Instance.Get()) s->PlayOneShotSound(index);
    }
    static void Combo(int i) {
        if (SoundBase* s = Instance.Get()) s->PlayOneShotCombo(i);
    }
    static void Swish(int i) {
        if (SoundBase* s = Instance.Get()) s->PlayOneShotSwish(i);
    }
    static void Clip(const std::string& clip) {
        if (SoundBase* s = Instance.Get()) s->PlayOneShotClip(clip);
    }

    template <class B>
    static void Reflect(B& b) {
        b.Field("click", &SoundBase::click)
            .Field("combo", &SoundBase::combo)
            .Field("swish", &SoundBase::swish)
            .Field("bug", &SoundBase::bug)
            .Field("bugDissapier", &SoundBase::bugDissapier)
            .Field("pops", &SoundBase::pops)
            .Field("boiling", &SoundBase::boiling)
            .Field("hit", &SoundBase::hit)
            .Field("kreakWheel", &SoundBase::kreakWheel)
            .Field("spark", &SoundBase::spark)
            .Field("winSound", &SoundBase::winSound)
            .Field("gameOver", &SoundBase::gameOver)
            .Field("scoringStar", &SoundBase::scoringStar)
            .Field("scoring", &SoundBase::scoring)
            .Field("alert", &SoundBase::alert)
            .Field("aplauds", &SoundBase::aplauds)
            .Field("OutOfMoves", &SoundBase::OutOfMoves)
            .Field("Boom", &SoundBase::Boom)
            .Field("black_hole", &SoundBase::black_hole)
            .Field("coins", &SoundBase::coins)
            .Field("coinsDrop", &SoundBase::coinsDrop)
            .Field("Audio", &SoundBase::Audio)
            .Field("WinAudio", &SoundBase::WinAudio)
            .Field("gameOverAudio", &SoundBase::gameOverAudio);
    }
};
