/*
 * Plays sound effects by number, by list position or by clip name. Awake makes this component the
 * shared Instance that the header's static calls go through. Numbered effects replace the clip of
 * the Audio source and restart it, while combos, swishes and named clips go through PlayOneShot
 * and leave that clip alone.
 */
#include "ui/SoundBase.h"

#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(SoundBase);

void SoundBase::Awake() {
    Instance = this;
    if (engine::AudioSource* a = Audio.Get()) a->volume = Prefs::SoundOnFirstRead.Get();
}

void SoundBase::OnDestroy() {
    // A newer player may have taken Instance already; the check keeps this one from clearing it.
    if (Instance.Get() == this) Instance = nullptr;
}

const std::string& SoundBase::ClipOf(int index) const {
    static const std::string none;
    // The order is the effect numbering. The two empty entries hold places 8 and 9, so that
    // scoringStar stays at 10. The static string lets the returned reference outlive the call.
    const std::string* table[kCount] = {&click,       &bug,        &bugDissapier, &pops,     &boiling,
                                        &hit,         &kreakWheel, &spark,        &none,     &none,
                                        &scoringStar, &scoring,    &alert,        &aplauds,  &OutOfMoves,
                                        &Boom,        &black_hole, &coins,        &coinsDrop};
    return index >= 0 && index < kCount ? *table[index] : none;
}

void SoundBase::PlayOneShotSound(int index) {
    engine::AudioSource* a = Audio.Get();
    if (index == kWinJingle) {
        if (engine::AudioSource* w = WinAudio.Get()) w->Play();
    } else if (index == kGameOverJingle) {
        if (engine::AudioSource* g = gameOverAudio.Get()) g->Play();
    } else if (index >= 0 && index < kCount && a) {
        a->clip = ClipOf(index);
    }
    // The jingles and unknown numbers restart whatever the source holds, as the effects do.
    if (a && !a->clip.empty()) a->Play();
}

void SoundBase::PlayOneShotCombo(int i) {
    engine::AudioSource* a = Audio.Get();
    if (a && i >= 0 && static_cast<size_t>(i) < combo.size()) a->PlayOneShot(combo[static_cast<size_t>(i)]);
}

void SoundBase::PlayOneShotClip(const std::string& clip) {
    engine::AudioSource* a = Audio.Get();
    if (a && !clip.empty()) a->PlayOneShot(clip);
}

void SoundBase::PlayOneShotSwish(int i) {
    engine::AudioSource* a = Audio.Get();
    if (a && i >= 0 && static_cast<size_t>(i) < swish.size()) a->PlayOneShot(swish[static_cast<size_t>(i)]);
}
