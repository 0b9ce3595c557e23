#pragma once
// The scheduler as objects and components see it. Core sits below the frame loop and reaches
// the scheduler only through these calls, never through its entries or phases.
#include <cstdint>
#include <string>

#include "platform/core/ObjectId.h"
#include "platform/time/Sequence.h"

namespace engine {

class Component;

namespace sequences {

// Starts `s` under `owner` and runs its first step at once.
SequenceHandle Start(Component& owner, Sequence s, bool isInvoke = false, std::string invokeName = {});
void Stop(uint64_t id);
// Stops the owner's sequences and, if asked, its delayed calls (only those named `invokeName`).
void StopOwner(ObjectId owner, bool sequences, bool invokes, const std::string* invokeName = nullptr);
bool HasInvoke(ObjectId owner, const std::string& name);

}  // namespace sequences
}  // namespace engine
