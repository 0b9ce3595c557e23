/*
 * Decides at level start whether to show a mode picture, a tutorial card, both in turn, or
 * neither. Start looks up the card and checks whether the mode is new; if it is, the card waits
 * until ModePictureClosed is called. The state is Tutorial while either is up.
 */
#include "play/Tutorial.h"

#include <sstream>

#include "level/LevelData.h"
#include "level/creatorBall.h"
#include "platform/core/TypeRegistry.h"
#include "platform/resources/Resources.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

HEXPOP_COMPONENT(Tutorial);

namespace {

// The mode of level `level` from its "MODE " line, without loading the level into play.
int ModeOf(int level) {
    // Gives -1 when the level has no text or no such line.
    auto text = engine::Resources::LoadText(LevelData::ResourcePath(level));
    if (!text) return -1;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("MODE ", 0) == 0) return std::atoi(line.c_str() + 5);
    }
    return -1;
}

}  // namespace

// Maps a level to its index in labels and pictures: level 8 gives 7, 11 gives 8, 26 gives 11, and
// 9 gives -1 for no card.
int Tutorial::Entry(int level) {
    if (level >= 1 && level <= 8) return level - 1;
    switch (level) {
        case 11:
            return 8;
        case 15:
            return 9;
        case 17:
            return 10;
        case 26:
            return 11;
        case 41:
            return 12;
        default:
            return -1;
    }
}

// Reads the text of earlier levels until one has the same mode, so the cost grows with the level
// number. Level 1 has none before it and is always first.
bool Tutorial::FirstOfMode(int level) {
    int mode = ModeOf(level);
    for (int n = 1; n < level; ++n)
        if (ModeOf(n) == mode) return false;
    return true;
}

void Tutorial::Start() {
    mainscript* m = mainscript::Instance.Get();
    creatorBall* cb = creatorBall::Instance.Get();
    // A level requested from a file has no place in the numbering, so it gets neither picture nor
    // card.
    bool numbered = m && !(cb && cb->request.IsFile());
    int level = m ? m->currentLevel : 0;
    entry_ = numbered && showCards ? Entry(level) : -1;
    GamePlay* g = GamePlay::Instance.Get();
    if (numbered && showCards && FirstOfMode(level)) {
        // The mode picture first; the card, if any, when it closes.
        waiting_ = entry_ >= 0;
        gameObject().SetActive(false);
        if (g) {
            g->ShowPreTutorial();
            g->SetGameStatus(GameState::Tutorial);
        }
        return;
    }
    if (entry_ < 0) {
        // Only Tutorial is changed back, so another state, such as Win, is not overwritten.
        if (g && g->GameStatus() == GameState::Tutorial) g->SetGameStatus(GameState::Playing);
        gameObject().SetActive(false);
        return;
    }
    ShowCard();
}

void Tutorial::ShowCard() {
    auto i = static_cast<size_t>(entry_);
    for (engine::Text* t : {label.Get(), labelShadow.Get()})
        if (t && i < labels.size()) t->text = labels[i];
    if (engine::Image* p = picture.Get(); p && i < pictures.size()) p->sprite = pictures[i];
    gameObject().SetActive(true);
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::Tutorial);
}

void Tutorial::ModePictureClosed() {
    // Without a waiting card entry_ may be -1, which ShowCard must not receive.
    if (!waiting_) return;
    waiting_ = false;
    ShowCard();
}
