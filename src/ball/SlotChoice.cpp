/*
 * Picks the slot where a landing ball can settle on a board of staggered rows. BesideTouched
 * filters the contact slots around a touched ball, while Nearest takes the closest of the slots in
 * reach. Both rely on Usable, which wants a free slot with support.
 */
#include "ball/SlotChoice.h"

#include <algorithm>

using Cell = SlotChoice::Cell;
using Slot = SlotChoice::Slot;

Cell SlotChoice::Board::At(int row, int col) const {
    // Off-board positions read as None, so callers can probe neighbours without checking bounds.
    if (row < 0 || row > lastRow || col < 0 || col >= columns || !cell) return Cell::None;
    return cell(row, col);
}

std::array<std::pair<int, int>, 6> SlotChoice::Neighbours(int r, int c) {
    // Odd rows sit half a slot to the right of even ones.
    int left = r % 2 == 0 ? c - 1 : c;
    // For (2, 3) left is 2, giving columns 2 and 3 in rows 1 and 3; for (1, 2) left is also 2,
    // giving 2 and 3 in rows 0 and 2.
    return {{{r, c - 1}, {r, c + 1}, {r - 1, left}, {r - 1, left + 1}, {r + 1, left}, {r + 1, left + 1}}};
}

bool SlotChoice::Supported(const Board& board, Slot s) {
    if (s.row == 0 && board.topRowHolds) return true;
    for (auto [r, c] : Neighbours(s.row, s.col)) {
        // A Taken neighbour fills its slot but gives no support; only Holding does.
        if (board.At(r, c) == Cell::Holding) return true;
    }
    return false;
}

bool SlotChoice::Usable(const Board& board, Slot s) {
    return board.At(s.row, s.col) == Cell::Free && Supported(board, s);
}

std::vector<Slot> SlotChoice::BesideTouched(const Board& board, Slot touched,
                                            const std::vector<Slot>& contact) {
    auto taken = [&](int r, int c) {
        Cell k = board.At(r, c);
        return k == Cell::Taken || k == Cell::Holding;
    };
    std::vector<Slot> candidates;
    for (Slot s : contact) {
        if (board.At(s.row, s.col) != Cell::Free) continue;
        // Never above the touched ball.
        if (s.row == touched.row - 1 && (s.col == touched.col || s.col == touched.col - 1)) continue;
        if (s.row == touched.row) {
            int d = touched.col - s.col;
            if (taken(touched.row + d, touched.col + d)) continue;
        }
        candidates.push_back(s);
    }
    // The row below is tried only when no contact slot got through the loop above; the result can
    // still be empty.
    if (candidates.empty() && touched.row + 1 <= board.lastRow) {
        for (int c : {touched.col, touched.col - 1}) {
            if (board.At(touched.row + 1, c) == Cell::Free) candidates.push_back({touched.row + 1, c});
        }
    }
    // A slot with nothing beside it would leave the ball hanging in the air.
    std::erase_if(candidates, [&](Slot s) { return !Usable(board, s); });
    return candidates;
}

std::optional<Slot> SlotChoice::Nearest(const Board& board, const std::vector<Reach>& reach) {
    std::optional<Slot> best;
    float bestDistance = 0;
    for (const Reach& r : reach) {
        if (!Usable(board, r.slot)) continue;
        // The strict comparison keeps the earlier entry on a tie, and bestDistance is not read
        // until best is set.
        if (!best || r.distance < bestDistance) {
            best = r.slot;
            bestDistance = r.distance;
        }
    }
    return best;
}
