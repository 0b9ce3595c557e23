#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneDriver.h"

// A player for the running game scene: it aims the way a player does, reading the game's own
// landing prediction (the preview's predicted slot) for a fan of angles, and shoots where the
// launcher's ball, or the next one after a swap, pops the most, freeing targets first.
class AutoplayBot {
public:
    static constexpr int kRows = 71;
    static constexpr int kColumns = 11;
    // The fan of candidate angles, in degrees from straight up (the cannon turns at most 65).
    static constexpr float kMinAngle = -64, kMaxAngle = 64, kAngleStep = 2;

    // The board as the bot sees it: the tag of each occupied slot, which balls are targets and
    // which anchor the board.
    struct Cell {
        std::string tag;
        bool target = false;
        bool anchor = false;
    };
    using Board = std::array<std::array<std::optional<Cell>, kColumns>, kRows>;
    struct Slot {
        int row = 0, col = 0;
    };
    struct Outcome {
        int popped = 0;   // the matched group, the shot ball included
        int fallen = 0;   // cut loose by the pop
        int targets = 0;  // targets among both
        double value = 0;
    };
    struct Choice {
        float angle = 0;
        bool swap = false;
        std::optional<Slot> slot;
        double value = -1e9;
    };

    explicit AutoplayBot(SceneDriver& driver) : driver_(driver) {}

    // Waits for the launcher and a still board, then takes one shot. False when play has ended
    // (won, lost, or nothing left to shoot).
    bool PlayShot();
    int shots() const { return shots_; }

    // The scene's board now.
    static Board ReadBoard();
    // The six slots around (r, c) on the staggered grid (even rows sit left, odd rows right).
    static std::vector<Slot> Neighbours(Slot s);
    // What a ball tagged `tag` landing in the free slot `s` would do.
    static Outcome Evaluate(const Board& board, Slot s, const std::string& tag);

private:
    // Frames until the launcher is ready and the board has stood still for a while; false
    // when play ends or nothing becomes ready in time.
    bool WaitUntilReady();
    // Holds the pointer at each candidate angle for a frame and notes the predicted slot.
    std::vector<std::pair<float, std::optional<Slot>>> Scan();
    // Moves the held pointer onto the interface and lets go there, which shoots nothing.
    void LetGoWithoutShooting();
    static std::optional<Slot> PredictedSlot();

    SceneDriver& driver_;
    int shots_ = 0;
};
