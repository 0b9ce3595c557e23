#pragma once
#include "level/ObjectNames.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

// The record of one board slot (row x, column y) and, with the same type, of each launcher box:
// `busy` is the ball it holds, none when free. The launcher's queue between the boxes is run by
// their LaunchBox (src/shooter), which reports through the statics here.
class Grid : public engine::Component {
public:
    static constexpr const char* kCatapult = ObjectName::BoxCatapult;
    static constexpr const char* kSecond = ObjectName::BoxSecond;
    static constexpr const char* kFirst = ObjectName::BoxFirst;

    int x = 0;
    int y = 0;
    engine::Ref<engine::GameObject> busy;
    // On the launch box: the box that holds the next ball.
    engine::Ref<engine::GameObject> boxSecond;
    // On the second box: the launch box.
    engine::Ref<engine::GameObject> boxCatapult;

    // False once the launcher has run dry (both boxes empty and no moves left).
    static inline bool stillHaveBalls = true;
    // Raised every time the second box has tried to make a ball.
    static inline engine::Event<> onCreateBall;

    engine::GameObject* Busy() const { return busy.Get(); }
    void SetBusy(engine::GameObject* b) { busy = b; }

    void Awake() override;
    void Start() override;
    // Win-begin listener: a launcher box hands its ball to the win toss and becomes empty.
    void OnWin();

    template <class B>
    static void Reflect(B& b) {
        b.Field("x", &Grid::x)
            .Field("y", &Grid::y)
            .Field("busy", &Grid::busy)
            .Field("boxSecond", &Grid::boxSecond)
            .Field("boxCatapult", &Grid::boxCatapult);
    }

private:
    // A launcher box (boxCatapult or boxSecond), as its name says.
    bool isBox_ = false;
};
