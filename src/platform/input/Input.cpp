/*
 * Collects pointer, wheel and key events in a queue and turns them into per-frame state when
 * BeginFrame runs. The queue methods leave the readable state alone, and the queries read only
 * what the last BeginFrame produced. Pointer and keys share the Button type, which separates being
 * held from the edges of going down and up.
 */
#include "platform/input/Input.h"

#include <array>
#include <vector>

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

struct Button {
    bool held = false;
    bool down = false;
    bool up = false;

    void Press() {
        // A repeated press while held, such as keyboard auto-repeat, raises no second down.
        if (!held) down = true;
        held = true;
    }
    void Release() {
        // A release without an earlier press raises no up.
        if (held) up = true;
        held = false;
    }
};

struct Event {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp } kind;
    float x = 0;
    float y = 0;
    KeyCode key = KeyCode::None;
};

struct State {
    Button pointer;
    std::array<Button, kKeyCount> keys{};
    PointerPosition position;
    float wheel = 0;
    std::vector<Event> queue;
};

State& S() {
    static State s;
    return s;
}

bool ValidKey(KeyCode key) {
    const int i = static_cast<int>(key);
    // Shuts out None, Count and values outside the enum, so the value can index the key array.
    return i > 0 && i < kKeyCount;
}

const Button* KeyState(KeyCode key) {
    // A null result makes the key queries answer false for an invalid key.
    return ValidKey(key) ? &S().keys[static_cast<int>(key)] : nullptr;
}

}  // namespace

bool Input::GetMouseButton(int button) {
    return button == 0 && S().pointer.held;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().pointer.down;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().pointer.up;
}
PointerPosition Input::mousePosition() {
    return S().position;
}

float Input::mouseScrollDelta() {
    return S().wheel;
}

bool Input::GetKey(KeyCode key) {
    const Button* b = KeyState(key);
    return b && b->held;
}
bool Input::GetKeyDown(KeyCode key) {
    const Button* b = KeyState(key);
    return b && b->down;
}
bool Input::GetKeyUp(KeyCode key) {
    const Button* b = KeyState(key);
    return b && b->up;
}

void Input::QueuePointerDown(float x, float y) {
    S().queue.push_back({Event::Kind::PointerDown, x, y});
}
void Input::QueuePointerMove(float x, float y) {
    S().queue.push_back({Event::Kind::PointerMove, x, y});
}
void Input::QueuePointerUp(float x, float y) {
    S().queue.push_back({Event::Kind::PointerUp, x, y});
}

void Input::QueueWheel(float turns) {
    // The turns travel in the event's y field, where BeginFrame picks them up.
    S().queue.push_back({Event::Kind::Wheel, 0, turns});
}

void Input::QueueKeyDown(KeyCode key) {
    // Checked here because BeginFrame indexes the key array without another test.
    if (ValidKey(key)) S().queue.push_back({Event::Kind::KeyDown, 0, 0, key});
}
void Input::QueueKeyUp(KeyCode key) {
    if (ValidKey(key)) S().queue.push_back({Event::Kind::KeyUp, 0, 0, key});
}

void Input::BeginFrame() {
    State& s = S();
    // Edges and the wheel last one frame and are cleared before the queue is applied; held and the
    // position carry over.
    s.pointer.down = s.pointer.up = false;
    s.wheel = 0;
    for (Button& k : s.keys) k.down = k.up = false;
    // Events apply in arrival order. Down, up, down in one frame sets both edges and leaves the
    // button held.
    for (const Event& e : s.queue) {
        switch (e.kind) {
            case Event::Kind::PointerDown:
                // Presses and releases carry a position too, so a touch needs no move event before
                // it.
                s.position = {e.x, e.y};
                s.pointer.Press();
                break;
            case Event::Kind::PointerMove:
                s.position = {e.x, e.y};
                break;
            case Event::Kind::PointerUp:
                s.position = {e.x, e.y};
                s.pointer.Release();
                break;
            case Event::Kind::Wheel:
                s.wheel += e.y;
                break;
            case Event::Kind::KeyDown:
                s.keys[static_cast<int>(e.key)].Press();
                break;
            case Event::Kind::KeyUp:
                s.keys[static_cast<int>(e.key)].Release();
                break;
        }
    }
    // Without this the same events would be applied again next frame.
    s.queue.clear();
}

void Input::Reset() {
    S() = State{};
}

}  // namespace engine
