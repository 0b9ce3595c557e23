/*
 * Tells whether one of the listed windows is showing, and gives up the shared instance on
 * destruction.
 */
#include "progress/WindowPlayOpen.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(WindowPlayOpen);

void WindowPlayOpen::OnDestroy() {
    // Cleared only while it still points here, so another component that has taken it over stays
    // registered.
    if (instance.Get() == this) instance = nullptr;
}

// True as soon as one window is active in the hierarchy; false when all are closed or missing, or
// the list is empty.
bool WindowPlayOpen::WindowPlayCanOpen() const {
    for (size_t i = 0; i < window.size(); ++i) {
        engine::GameObject* w = window[i].Get();
        bool open = w && w->activeInHierarchy();
        engine::Log::Debug("window[{}] {}", i, open ? "True" : "False");
        if (open) {
            engine::Log::Debug("INNNNN");
            return true;
        }
    }
    return false;
}
