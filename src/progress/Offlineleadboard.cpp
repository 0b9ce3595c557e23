#include "progress/Offlineleadboard.h"

#include <string>

#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Text.h"

HEXPOP_COMPONENT(Offlineleadboard);

void Offlineleadboard::OnEnable() {
    engine::Transform* score = transform().Find(ObjectName::BestScoreSlot);
    auto* text = score ? score->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    // The key is read as stored: the play window shows it after the pick stored "OpenLevel".
    text->text = std::to_string(Prefs::LevelScore(Prefs::OpenLevel.Get()).Get());
}
