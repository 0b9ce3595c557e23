#include "level/Grid.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(Grid);

using engine::GameObject;

void Grid::Awake() {
    // The boxes are known by their scene names; slots are named by the slot pool and never match.
    const std::string& n = gameObject().name;
    isBox_ = n == kCatapult || n == kSecond;
}

void Grid::Start() {
    stillHaveBalls = true;
}

void Grid::OnWin() {
    if (!isBox_) return;
    if (GameObject* held = busy.Get()) {
        // The win toss belongs to the ball; it is reached by name so that the launcher does not
        // depend on how the toss is built.
        held->SendMessage("Win");
        busy = nullptr;
    }
}
