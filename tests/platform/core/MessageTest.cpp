/*
 * Checks the two ways objects notify each other: messages sent by name to components, and Event
 * lists of callbacks. Message names are bound to member functions in Hopper::Reflect, and the send
 * calls return how many components handled the message. The Event tests change or destroy the
 * list, or the owner of a listener, around a Raise to fix which callbacks still run.
 */
#include <string>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Hopper : Component {
    int balls = 0;
    std::string last;
    void newBall() { ++balls; }
    void Say(std::string s) { last = s; }
    template <class B>
    static void Reflect(B& b) {
        // The string is what SendMessage looks up, so renaming a method without its string leaves
        // the old message name in force.
        b.Message("newBall", &Hopper::newBall).Message("Say", &Hopper::Say);
    }
};
HEXPOP_COMPONENT(Hopper);

// Declares no handlers, so it must neither add to the returned count nor stop the components after
// it from being reached.
struct Deaf : Component {};

class MessageTest : public enginetest::EngineTest {};

TEST_F(MessageTest, SendMessageCallsEveryComponentThatDeclaresTheHandler) {
    auto* go = GameObject::Create("box");
    auto* a = go->AddComponent<Hopper>();
    go->AddComponent<Deaf>();
    auto* b = go->AddComponent<Hopper>();
    EXPECT_EQ(go->SendMessage("newBall"), 2);
    EXPECT_EQ(a->balls, 1);
    EXPECT_EQ(b->balls, 1);
    // The argument is an explicit std::string to match the parameter of Say. The type has to fit,
    // as the float below shows.
    EXPECT_EQ(go->SendMessage("Say", std::string("hi")), 2);
    EXPECT_EQ(a->last, "hi");
    LogCapture log;
    go->SendMessage("Say", 3.5f);  // wrong argument type: logged, not called
    EXPECT_TRUE(log.Contains("wrong type"));
    EXPECT_EQ(a->last, "hi");
}

TEST_F(MessageTest, AMessageNothingHandlesIsWarnedAboutWithTheObjectPath) {
    auto* parent = GameObject::Create("Launcher");
    auto* box = GameObject::Create("box");
    box->transform().SetParent(&parent->transform());
    box->AddComponent<Deaf>();
    LogCapture log;
    EXPECT_EQ(box->SendMessage("newBal"), 0);
    EXPECT_EQ(log.Count("\"newBal\" sent to Launcher/box: no component handles it"), 1);
    EXPECT_EQ(parent->BroadcastMessage("newBal"), 0);
    EXPECT_EQ(log.Count("\"newBal\" broadcast to Launcher: no component below handles it"), 1);
    EXPECT_EQ(log.Count("newBal"), 2);  // one line for the broadcast, none per child

    box->AddComponent<Hopper>();
    log.Clear();
    // Broadcast reaches box below the parent. The next call stays on the parent, which has no
    // handler, and returns 0 without the warning that SendMessage would log.
    EXPECT_EQ(parent->BroadcastMessage("newBall"), 1);
    EXPECT_EQ(parent->SendMessageIfHandled("newBall"), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MessageTest, NotificationListsSurviveChangesWhileRaised) {
    Event<int> onWin;
    int sum = 0;
    // Declared before the first listener because that lambda captures it by reference. The id is
    // filled in by the second Add, before anything is raised.
    uint64_t second = 0;
    onWin.Add([&](int v) {
        sum += v;
        onWin.Remove(second);  // removed before its turn: not called
    });
    second = onWin.Add([&](int v) { sum += 100 * v; });
    onWin.Add([&](int) { onWin.Add([&](int v) { sum += 1000 * v; }); });  // added: next time
    onWin.Raise(1);
    EXPECT_EQ(sum, 1);
    onWin.Raise(1);
    // The second round adds 1 from the first listener and 1000 from the one added during round
    // one. The listener added in this round waits again, so the total is 1002.
    EXPECT_EQ(sum, 1 + 1 + 1000);
}

TEST_F(MessageTest, ListenersOwnedByADestroyedComponentAreDropped) {
    Event<> onLose;
    auto* h = GameObject::Create("h")->AddComponent<Hopper>();
    Ref<Hopper> rh(h);
    int calls = 0;
    // h is passed as the owner, which ties the listener to that component. A call after the
    // destruction would add 100 and make the total 101 instead of 1.
    onLose.Add([rh, &calls] { calls += rh ? 1 : 100; }, h);
    onLose.Raise();
    Destroy(h);
    Frame();
    onLose.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(onLose.size(), 0u);
}

}  // namespace

namespace {

TEST_F(MessageTest, AListenerMayDestroyTheListItIsCalledFrom) {
    struct Holder {
        engine::Event<> e;
    };
    auto* h = new Holder;
    int after = 0;
    // This destroys the Event while its Raise is still running, so Raise has to notice that and
    // leave without calling the second listener.
    h->e.Add([&] { delete h; });
    h->e.Add([&] { ++after; });
    h->e.Raise();  // must not touch the deleted list
    EXPECT_EQ(after, 0);
}

}  // namespace
