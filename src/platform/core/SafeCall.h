#pragma once
#include <exception>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace engine {

// A fault in one component's callback is logged with its name and does not stop the frame.
template <class F>
void SafeCall(const Component& c, const char* hook, F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        Log::Warning("{} in {}: {}", hook, c.Describe(), e.what());
    } catch (...) {
        Log::Warning("{} in {}: unknown exception", hook, c.Describe());
    }
}

}  // namespace engine
