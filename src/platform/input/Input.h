#pragma once
// Input state of the current frame. Events are queued as they arrive (by the window, or by
// scripts and tests) and applied all at once by BeginFrame, so every query gives the same
// answer for the whole frame. A press and release queued within one frame both count: the
// button reads as pressed and released that frame and not held afterwards.
//
// Positions are screen pixels with the origin at the bottom left; whoever queues events
// converts to that (the window flips SDL's top-left y).
#include "platform/input/KeyCode.h"

namespace engine {

struct PointerPosition {
    float x = 0;
    float y = 0;
};

class Input {
public:
    // Button 0 is the pointer (left mouse button or touch); there are no others yet.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static PointerPosition mousePosition();

    // Wheel turns this frame, summed: positive away from the user (scroll up).
    static float mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static void QueuePointerDown(float x, float y);
    static void QueuePointerMove(float x, float y);
    static void QueuePointerUp(float x, float y);
    static void QueueWheel(float turns);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);

    // Called by the frame loop once per frame before anything reads input.
    static void BeginFrame();
    // Forgets all state and queued events.
    static void Reset();
};

}  // namespace engine
