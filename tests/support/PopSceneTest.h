#pragma once
// Fixture for tests of matching, popping and falling: boards drawn as text on the empty fixture
// level, and shot balls of a chosen colour landed into a chosen slot through the landing
// sequence, as a real shot lands.
#include <string>
#include <vector>

#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "platform/core/Scene.h"
#include "play/mainscript.h"
#include "support/ShotSceneTest.h"

namespace gametest {

class PopSceneTest : public ShotSceneTest {
protected:
    // Kinds by letter: b g r v y plain blue, green, red, violet, yellow; s stone; B chained blue;
    // R chained red; S spider blue; P large panda; K large key; c centre ball; f fire; t thunder;
    // p plus-three; w water. Anything else is an empty slot.
    static int Kind(char c) {
        switch (c) {
            case 'R':
                return 23;
            case 'c':
                return 7;
            case 'f':
                return 32;
            case 't':
                return 33;
            case 'p':
                return 31;
            case 'w':
                return 34;
            case 'b':
                return 1;
            case 'g':
                return 2;
            case 'r':
                return 3;
            case 'v':
                return 4;
            case 'y':
                return 5;
            case 's':
                return 20;
            case 'B':
                return 21;
            case 'S':
                return 26;
            case 'P':
                return 13;
            case 'K':
                return 19;
            default:
                return 0;
        }
    }

    // The balls of `rows` (row 0 first, one letter a column) put on the board as the level
    // builder puts them, linked to their neighbours; the top row anchors the board 0.2 s later.
    void Board(const std::vector<std::string>& rows, int firstRow = 0) {
        std::vector<ball*> made;
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size() && c < static_cast<size_t>(creatorBall::columns); ++c) {
                int kind = Kind(rows[r][c]);
                if (!kind) continue;
                int row = firstRow + static_cast<int>(r);
                engine::GameObject* o = Place(row, static_cast<int>(c), kind);
                ball* b = o->GetComponent<ball>();
                b->grid = Slot(row, static_cast<int>(c));
                b->row = row;
                // As the level builder keeps its rows (the colour ball reads them).
                auto& rowsOfBalls = Builder().ballRows;
                if (rowsOfBalls.size() <= static_cast<size_t>(row))
                    rowsOfBalls.resize(static_cast<size_t>(row) + 1);
                rowsOfBalls[static_cast<size_t>(row)].ballCol.emplace_back(b);
                made.push_back(b);
            }
        }
        for (ball* b : made) b->connectNearBalls();
        Frame(15);
    }

    // The launcher ball, coloured `kind`, landed into slot (r, c); frames until its colour match
    // has run. Returns the shot ball's object.
    engine::Ref<engine::GameObject> Land(int r, int c, int kind) {
        ball* b = WaitReady();
        EXPECT_NE(b, nullptr);
        if (!b) return {};
        engine::GameObject* o = &b->gameObject();
        o->GetComponent<ColorBallScript>()->SetColor(kind);
        b->ballShoot = false;
        b->setTarget = true;
        engine::Vec2 at = SlotPos(r, c);
        o->transform().SetPosition({at.x, at.y - 0.3f, -10});
        Builder().targetBall = &Slot(r, c)->gameObject();
        b->StopBall(true, nullptr);
        engine::Ref<engine::GameObject> shot = o;
        engine::Ref<ball> landing = b;
        // Until it has snapped onto the slot (and stopped) and the controller has taken it.
        for (int i = 0; i < 10 && landing && (landing->enabled() || mainscript::Instance->checkBall); ++i)
            Frame();
        return shot;
    }

    static mainscript& Main() { return *mainscript::Instance; }
    // Every live component of kind T in the scene.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> out;
        for (engine::GameObject* o : engine::Scene::Get().AllObjects())
            if (auto* t = o->GetComponent<T>(); t && !o->IsBeingDestroyed()) out.push_back(t);
        return out;
    }

    static bool Popping(const engine::Ref<engine::GameObject>& o) { return !o || o->layer() == 0; }
    static bool Falling(const engine::Ref<engine::GameObject>& o) {
        return o && o->layer() == 13 && o->GetComponent<ball>()->falling;
    }
    // Still standing on the board in slot (r, c).
    bool Standing(const engine::Ref<engine::GameObject>& o, int r, int c) {
        return o && o->layer() == 9 && Slot(r, c)->busy.Get() == o.Get();
    }
};

// The pop scene on the empty fixture level: the board is whatever the test draws.
class EmptyBoardTest : public PopSceneTest {
protected:
    void SetUp() override {
        PopSceneTest::SetUp();
        StartLevelFile(FixtureLevel("empty"));
    }
    void Wait(float seconds) { driver.Wait(seconds); }
};

}  // namespace gametest
