/*
 * Fills the mode window from the level's mode when it is enabled, and on closing resumes play and
 * passes control to the tutorial card.
 */
#include "play/PreTutorial.h"

#include "level/LevelData.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "play/GamePlay.h"
#include "play/Tutorial.h"
#include "ui/SoundBase.h"

HEXPOP_COMPONENT(PreTutorial);

void PreTutorial::OnEnable() {
    engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    auto* image = first ? first->gameObject().GetComponent<engine::Image>() : nullptr;
    auto mode = static_cast<size_t>(LevelData::mode);
    // As size_t a negative mode becomes huge, so this one test rejects both ends.
    if (image && mode < pictures.size()) {
        image->sprite = pictures[mode];
        image->SetNativeSize();
    }
    if (mode < captions.size())
        for (engine::Text* t : {caption.Get(), captionShadow.Get()})
            if (t) t->text = captions[mode];
    SoundBase::Swish(0);
}

// Playing must be set before ModePictureClosed, which may show a card and enter Tutorial; the
// other order would resume play behind the card.
void PreTutorial::Stop() {
    SoundBase::Swish(1);
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::Playing);
    gameObject().SetActive(false);
    // A level's card waits behind the mode picture.
    if (Tutorial* t = Tutorial::instance.Get()) t->ModePictureClosed();
}
