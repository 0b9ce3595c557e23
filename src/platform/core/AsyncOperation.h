#pragma once
#include <functional>

#include "platform/core/Event.h"

namespace engine {

// Progress of a background scene load: 0..1, done once the new scene is in place.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool failed = false;
    Event<> completed;
};

}  // namespace engine
