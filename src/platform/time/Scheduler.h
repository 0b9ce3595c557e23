#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ObjectId.h"
#include "platform/time/Sequence.h"

namespace engine {

class Component;

enum class WaitKind { None, Seconds, Realtime, Frame, EndOfFrame, FixedStep, Until, Child };

struct SequenceEntry {
    uint64_t id = 0;
    Sequence::Handle handle;
    ObjectId owner;
    uint64_t parent = 0;  // sequence waiting for this one to end
    bool isInvoke = false;
    std::string invokeName;
    WaitKind wait = WaitKind::None;
    double until = 0;
    uint64_t armedFrame = 0;
    uint64_t armedFixed = 0;
    uint64_t child = 0;
    std::function<bool()> condition;
    bool running = false;
    bool cancel = false;
    bool finished = false;
};

// Runs every timed sequence at its phase of the frame. One per process, driven by FrameLoop.
class Scheduler {
public:
    static Scheduler& Get();

    SequenceHandle Start(Component& owner, Sequence s, bool isInvoke = false, std::string invokeName = {});
    // Starts `s` as a child of `parent`; true if it is still running (the parent must wait).
    bool StartChild(SequenceEntry& parent, Sequence s);
    void Stop(uint64_t id);
    // Stops the owner's sequences; invokes are kept unless asked for.
    void StopOwner(ObjectId owner, bool sequences, bool invokes, const std::string* invokeName = nullptr);
    bool IsRunning(uint64_t id) const;
    bool HasInvoke(ObjectId owner, const std::string& name) const;
    size_t Count() const;

    void RunFixedStep();
    void RunFrame();
    void RunEndOfFrame();
    void Clear();

    static SequenceEntry& EntryOf(Sequence::Handle h) { return *h.promise().entry; }

private:
    SequenceEntry* Find(uint64_t id) const;
    void Resume(SequenceEntry& e);
    void Finish(SequenceEntry& e);
    void Kill(SequenceEntry& e);
    bool OwnerAlive(const SequenceEntry& e) const;
    void Compact();
    template <class Pred>
    void RunWhere(Pred ready);

    std::vector<std::unique_ptr<SequenceEntry>> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
