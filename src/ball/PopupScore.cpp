#include "ball/ScorePopup.h"
#include "play/mainscript.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

void mainscript::PopupScore(int value, engine::Vec3 pos) {
    score += value;
    if (TextObject* t = TextManager::Find("Scores")) t->UpdateInfor(std::to_string(score));
    // Nothing to show for a pop that scored nothing (every entry spared).
    if (value == 0) return;
    ScorePopup::Show(ScoreCanvas(), popupScore, value, pos);
}
