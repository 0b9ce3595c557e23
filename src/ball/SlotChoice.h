#pragma once
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The rules that pick a landing ball's slot, on a picture of the board: pure, so that they can
// be checked without a scene. ball::SlotCandidates draws the picture from the slots and asks the
// physics queries; these rules only decide.
class SlotChoice {
public:
    struct Slot {
        int row = 0;
        int col = 0;
        bool operator==(const Slot&) const = default;
    };
    // What a board slot holds, as the landing ball sees it.
    enum class Cell {
        None,     // no slot there
        Free,     // an empty slot
        Taken,    // a ball that holds nothing up: the landing ball itself, or one falling or popping
        Holding,  // a ball standing on the board
    };
    struct Board {
        // Rows 0..lastRow, columns 0..columns - 1; odd rows sit half a slot to the right.
        int lastRow = 0;
        int columns = 0;
        // The top row holds a ball up by itself (every mode but the wheel).
        bool topRowHolds = true;
        // Asked only inside the board.
        std::function<Cell(int row, int col)> cell;

        Cell At(int row, int col) const;
    };
    // A slot the reach query found and its distance from the landing ball.
    struct Reach {
        Slot slot;
        float distance = 0;
    };

    // The six slots around (r, c) (some may lie outside the board).
    static std::array<std::pair<int, int>, 6> Neighbours(int r, int c);
    // In the top row (where it holds) or beside a ball standing on the board.
    static bool Supported(const Board& board, Slot s);
    // Free and supported: a slot the ball may take.
    static bool Usable(const Board& board, Slot s);

    // The slots beside the touched ball, best first. `contact` is what the contact query found,
    // in its order; `touched` is the touched ball's slot ((0, 0) when the query did not find
    // it). Never the two slots above the touched ball, nor a slot beside it whose cell across
    // is taken; when nothing is left, the two slots below it. Only usable slots are returned.
    static std::vector<Slot> BesideTouched(const Board& board, Slot touched,
                                           const std::vector<Slot>& contact);
    // The first of the nearest usable slots the reach query found, when the rules above leave
    // nothing.
    static std::optional<Slot> Nearest(const Board& board, const std::vector<Reach>& reach);
};
