#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

namespace engine {
class SpriteRenderer;
}

// A decorative baby panda of the game scene, animated by swapping sprite frames. In an Animals
// level it waits wrapped in a leaf above its place and drops to the ground at the
// level's start; every freed character that lands presses it (a squash and spring back, and the
// wrapping falls off). Other levels start its idle loop; the game's end plays its win or lose
// loop.
class BabyPanda : public engine::Component {
public:
    std::vector<std::string> Normals, Wins, Loss;
    engine::Ref<engine::SpriteRenderer> MySprite;
    bool IsNormal = true;

    void Start() override;
    void PlayAnimNormal();
    void PlayAnimWin();
    void PlayAnimLose();
    // 0 drops it, 1 presses it; anything else does nothing.
    void DropBaby(int n);

    template <class B>
    static void Reflect(B& b) {
        b.Field("Normals", &BabyPanda::Normals)
            .Field("Wins", &BabyPanda::Wins)
            .Field("Loss", &BabyPanda::Loss);
    }

private:
    engine::Sequence Normal();
    engine::Sequence Win();
    engine::Sequence Lose();
    engine::Sequence Drop();
    engine::Sequence Press();
    void Show(const std::string& frame);
    void StopMoves();
    engine::SequenceHandle move_;
};
