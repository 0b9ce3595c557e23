/*
 * Plays a running game scene one shot at a time. PlayShot waits until the board is at rest, copies
 * it into a plain grid of cells, then sweeps the aim and collects the slot the game predicts for
 * each angle. Evaluate scores each slot on its own copy of the grid, for the ball in the launcher
 * and for the next one. The best choice is then aimed and released through the driver. The order
 * matters: the copied board and the predictions agree only while the scene stands still.
 */
#include "app/AutoplayBot.h"

#include <cmath>
#include <deque>

#include "ball/ball.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/LockLevelRounded.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "play/GamePlay.h"
#include "shooter/LaunchBox.h"

using engine::GameObject;

namespace {

// Seconds of frame time, not of real time: about 1200 frames at 1/60 s each.
constexpr float kReadyTimeout = 20;
// A scroll request waits 1 s before the board glides: a board still for longer has settled.
constexpr float kStillFor = 1.2f;
// Within about two degrees of where it is going.
constexpr float kWheelStill = 0.9998f;

bool PlayOver() {
    GameState s = GamePlay::Status();
    return s == GameState::Win || s == GameState::GameOver || s == GameState::ShowAdAfterWin;
}

// The board's height, its parent found once: a search by name walks the whole scene, and the
// wait for a still board asks every frame.
class BoardHeight {
public:
    float operator()() {
        GameObject* board = board_.Get();
        // The search is repeated when the remembered board is gone or inactive. With no board the
        // height reads 0 and so counts as still.
        if (!board || !board->activeInHierarchy()) {
            board = GameObject::Find(ObjectName::Meshes);
            board_ = board;
        }
        return board ? board->transform().position().y : 0;
    }

private:
    engine::Ref<GameObject> board_;
};

// A wheel still easing into its last push would move the slots under the fan of aims.
bool WheelTurning() {
    LockLevelRounded* wheel = LockLevelRounded::Instance.Get();
    if (!wheel) return false;
    // The dot product of two unit quaternions is the cosine of half the angle between them: 0.9998
    // is a half angle of 1.15 degrees, so 2.3 in all. A quaternion and its negative are the same
    // rotation, hence the absolute value.
    return std::abs(engine::Quat::Dot(wheel->transform().rotation(), wheel->newRot)) < kWheelStill;
}

std::string HeldTag(const char* box) {
    GameObject* o = LaunchBox::Held(box);
    return o ? o->tag : std::string();
}

}  // namespace

// Slot (2, 5) has upper neighbours (1, 4) and (1, 5); slot (3, 5) has (2, 5) and (2, 6). Slots off
// the grid are dropped, so the corner (0, 0) keeps just (0, 1) and (1, 0).
std::vector<AutoplayBot::Slot> AutoplayBot::Neighbours(Slot s) {
    int r = s.row, c = s.col;
    // Even rows are a quarter slot left of odd ones: their upper and lower neighbours are the
    // columns c - 1 and c; an odd row's are c and c + 1.
    int lo = r % 2 == 0 ? c - 1 : c;
    std::vector<Slot> out;
    for (Slot n : {Slot{r, c - 1}, Slot{r, c + 1}, Slot{r - 1, lo}, Slot{r - 1, lo + 1}, Slot{r + 1, lo},
                   Slot{r + 1, lo + 1}}) {
        if (n.row >= 0 && n.row < kRows && n.col >= 0 && n.col < kColumns) out.push_back(n);
    }
    return out;
}

// Without a creatorBall the board comes back empty. matrixGrid must hold at least kRows by
// kColumns entries.
AutoplayBot::Board AutoplayBot::ReadBoard() {
    Board board{};
    creatorBall* cb = creatorBall::Instance.Get();
    if (!cb) return board;
    bool rounded = LevelData::mode == ModeGame::Rounded;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            Grid* g = cb->matrixGrid[static_cast<size_t>(r)][static_cast<size_t>(c)].Get();
            GameObject* o = g ? g->busy.Get() : nullptr;
            ball* b = o ? o->GetComponent<ball>() : nullptr;
            // A ball already destroyed, or moved off the Ball layer, counts as an empty slot.
            if (!b || b->destroyed || o->layer() != Layer::Ball) continue;
            Cell cell;
            cell.tag = o->tag;
            cell.target = b->isTarget || b->ballSpecial();
            // Anchors are what everything else hangs from: the centre ball on a wheel, the top row
            // elsewhere.
            cell.anchor = rounded ? o->tag == Tag::CenterBall : r == 0;
            board[static_cast<size_t>(r)][static_cast<size_t>(c)] = cell;
        }
    }
    return board;
}

AutoplayBot::Outcome AutoplayBot::Evaluate(const Board& board, Slot s, const std::string& tag) {
    // Works on a copy because popped cells are erased, while PlayShot scores up to 130 cases (65
    // angles, two balls) against the same board.
    Board b = board;
    auto at = [&b](Slot x) -> std::optional<Cell>& {
        return b[static_cast<size_t>(x.row)][static_cast<size_t>(x.col)];
    };
    at(s) = Cell{tag, false, s.row == 0 && LevelData::mode != ModeGame::Rounded};

    // The group of the shot ball's colour.
    std::vector<Slot> group{s};
    std::array<std::array<bool, kColumns>, kRows> seen{};
    seen[static_cast<size_t>(s.row)][static_cast<size_t>(s.col)] = true;
    // The group grows while it is walked, so it is indexed: push_back may move the storage and
    // would invalidate iterators.
    for (size_t i = 0; i < group.size(); ++i) {
        for (Slot n : Neighbours(group[i])) {
            auto& cell = at(n);
            bool& was = seen[static_cast<size_t>(n.row)][static_cast<size_t>(n.col)];
            if (was || !cell || cell->tag != tag) continue;
            was = true;
            group.push_back(n);
        }
    }
    Outcome out;
    int sameAround = static_cast<int>(group.size()) - 1;
    // A wheel is won once nothing touches its centre ball: what touches it is what counts.
    std::optional<Slot> centre;
    if (LevelData::mode == ModeGame::Rounded) {
        for (int r = 0; r < kRows && !centre; ++r)
            for (int c = 0; c < kColumns && !centre; ++c)
                if (auto& cell = b[static_cast<size_t>(r)][static_cast<size_t>(c)]; cell && cell->anchor)
                    centre = Slot{r, c};
    }
    auto touchesCentre = [&centre](Slot x) {
        if (!centre) return false;
        for (Slot n : Neighbours(*centre))
            if (n.row == x.row && n.col == x.col) return true;
        return false;
    };
    // A pair in row 5 scores 2 - 0.1 = 1.9; on a wheel, touching the centre, it scores 2 - 1.5 =
    // 0.5. A group this small never exceeds 2, whereas any pop scores at least 23, so a pop is
    // preferred.
    if (group.size() < 3) {
        // No pop: build towards one, high on the board (on a wheel, away from its centre).
        out.value = 2.0 * sameAround - (centre ? (touchesCentre(s) ? 1.5 : 0) : 0.02 * s.row);
        return out;
    }
    int centreFreed = 0;
    out.popped = static_cast<int>(group.size());
    // The group is erased before support is traced, or balls hanging from it would still seem
    // held. Each target flag is read before its cell is reset.
    for (Slot g : group) {
        if (at(g)->target) ++out.targets;
        if (touchesCentre(g)) ++centreFreed;
        at(g).reset();
    }
    // What no longer hangs on an anchor falls.
    std::array<std::array<bool, kColumns>, kRows> held{};
    std::deque<Slot> open;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto& cell = b[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (cell && cell->anchor) {
                held[static_cast<size_t>(r)][static_cast<size_t>(c)] = true;
                open.push_back({r, c});
            }
        }
    }
    // Spreads from the anchors through occupied neighbours. Marking a slot as it is queued keeps
    // it from being queued twice.
    while (!open.empty()) {
        Slot x = open.front();
        open.pop_front();
        for (Slot n : Neighbours(x)) {
            bool& h = held[static_cast<size_t>(n.row)][static_cast<size_t>(n.col)];
            if (h || !at(n)) continue;
            h = true;
            open.push_back(n);
        }
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto& cell = b[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (!cell || held[static_cast<size_t>(r)][static_cast<size_t>(c)]) continue;
            ++out.fallen;
            if (cell->target) ++out.targets;
            if (touchesCentre({r, c})) ++centreFreed;
        }
    }
    // Clearing everything around the centre counts as one more target, worth 100.
    if (centre) {
        bool alone = true;
        for (Slot n : Neighbours(*centre))
            if (at(n) && held[static_cast<size_t>(n.row)][static_cast<size_t>(n.col)]) alone = false;
        if (alone) ++out.targets;
    }
    // Three popped, one of them a target, with two fallen: 20 + 100 + 3 + 3 = 126.
    out.value = 20 + 100.0 * out.targets + out.popped + 1.5 * out.fallen + 6.0 * centreFreed;
    return out;
}

std::optional<AutoplayBot::Slot> AutoplayBot::PredictedSlot() {
    creatorBall* cb = creatorBall::Instance.Get();
    GameObject* slot = cb ? cb->targetBall.Get() : nullptr;
    Grid* g = slot ? slot->GetComponent<Grid>() : nullptr;
    // Grid's x is the row and its y the column. A slot that is occupied or off the grid gives no
    // prediction.
    if (!g || g->busy || g->x < 0 || g->x >= kRows || g->y < 0 || g->y >= kColumns) return std::nullopt;
    return Slot{g->x, g->y};
}

bool AutoplayBot::WaitUntilReady() {
    float still = 0;
    BoardHeight boardY;
    float lastY = boardY();
    for (float t = 0; t < kReadyTimeout; t += driver_.frameTime()) {
        if (PlayOver()) return false;
        float y = boardY();
        // Any movement of the board or wheel restarts the count, so the 1.2 s must be unbroken:
        // about 72 frames at 1/60 s.
        still = y == lastY && !WheelTurning() ? still + driver_.frameTime() : 0;
        lastY = y;
        if (still >= kStillFor && SceneDriver::Settled() && SceneDriver::LaunchReady() &&
            GamePlay::Status() == GameState::Playing)
            return true;
        driver_.Frame();
    }
    return false;
}

std::vector<std::pair<float, std::optional<AutoplayBot::Slot>>> AutoplayBot::Scan() {
    std::vector<std::pair<float, std::optional<Slot>>> seen;
    // From -64 to 64 in steps of 2 makes 65 aims. The small slack keeps the last angle in if the
    // steps do not add up exactly.
    for (float a = kMinAngle; a <= kMaxAngle + 1e-3f; a += kAngleStep) {
        driver_.Aim(SceneDriver::ShotPoint(a));
        // Read after the aim, so that the prediction belongs to this angle. The pointer is still
        // held when the sweep ends.
        seen.emplace_back(a, PredictedSlot());
    }
    return seen;
}

void AutoplayBot::LetGoWithoutShooting() {
    // The top bar takes the pointer: a release over it shoots nothing.
    engine::Camera* cam = engine::Camera::main();
    if (cam) {
        // Aim takes world coordinates, so the screen point is converted first: on a 1080x1920
        // screen it is (540, 1900).
        engine::Vec3 top = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()) / 2,
                                                    static_cast<float>(engine::Screen::height()) - 20, 0});
        driver_.Aim(top.xy());
    }
    driver_.Release();
}

bool AutoplayBot::PlayShot() {
    if (!WaitUntilReady()) return false;
    Board board = ReadBoard();
    std::string current = HeldTag(LaunchBox::kCatapult);
    std::string next = HeldTag(LaunchBox::kSecond);
    Choice best;
    for (auto& [angle, slot] : Scan()) {
        if (!slot) continue;
        // A swap costs 0.5, so with two balls of one tag the loaded ball is kept. Only a strictly
        // better value replaces the best, so ties go to the earlier angle.
        for (bool swap : {false, true}) {
            const std::string& tag = swap ? next : current;
            // An empty tag means the launcher holds no ball in that place.
            if (tag.empty()) continue;
            double v = Evaluate(board, *slot, tag).value - (swap ? 0.5 : 0);
            if (v > best.value) best = {angle, swap, slot, v};
        }
    }
    // Ends the sweep's hold before any swap; releasing at the last angle would fire there.
    LetGoWithoutShooting();
    if (best.swap) {
        driver_.Swap();
        // Gives the launcher up to 2 s of frame time to take the swapped ball.
        for (float t = 0; t < 2 && !SceneDriver::LaunchReady(); t += driver_.frameTime()) driver_.Frame();
    }
    // Without any prediction (nothing to hit) the ball goes straight up.
    engine::Vec2 at = SceneDriver::ShotPoint(best.slot ? best.angle : 0);
    // The pointer was last on the top bar, so the chosen aim has to be set again before the
    // release.
    for (int i = 0; i < 3; ++i) driver_.Aim(at);
    driver_.Release();
    // AutoplayCommand ends a game at 400 of these, so each release must be counted.
    ++shots_;
    return true;
}
