// The landing's slot rules on board pictures, without a scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball/SlotChoice.h"

namespace {

using Cell = SlotChoice::Cell;
using Slot = SlotChoice::Slot;

// One string a row, top row first: '.' a free slot, 'o' a ball standing on the board, 'x' a ball
// that holds nothing up (falling, popping, the landing ball itself).
SlotChoice::Board Picture(const std::vector<std::string>& rows, bool topRowHolds = true) {
    SlotChoice::Board board;
    board.lastRow = static_cast<int>(rows.size()) - 1;
    board.columns = static_cast<int>(rows.front().size());
    board.topRowHolds = topRowHolds;
    board.cell = [rows](int r, int c) {
        switch (rows[static_cast<size_t>(r)][static_cast<size_t>(c)]) {
            case 'o':
                return Cell::Holding;
            case 'x':
                return Cell::Taken;
            default:
                return Cell::Free;
        }
    };
    return board;
}

std::string Text(const std::vector<Slot>& slots) {
    std::string s;
    for (Slot x : slots) s += (s.empty() ? "" : " ") + std::to_string(x.row) + "," + std::to_string(x.col);
    return s;
}

TEST(SlotChoiceTest, BesideTheTouchedBall) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        bool topRowHolds;
        Slot touched;
        std::vector<Slot> contact;
        const char* expected;
    };
    // Even rows: (r, c)'s upper neighbours are (r-1, c-1) and (r-1, c); odd rows: (r-1, c), (r-1, c+1).
    const Case cases[] = {
        {"the two slots above are refused, the ones beside taken in the query's order",
         {"ooooo", "o..oo", "..o..", "....."},
         true,
         {2, 2},
         {{1, 1}, {1, 2}, {2, 1}, {2, 3}},
         "2,1 2,3"},
        {"beside is refused when the cell across is taken: then the two slots below",
         {"ooooo", "oo.oo", "..o..", "...x."},
         true,
         {2, 2},
         {{2, 1}, {2, 3}},
         "3,2 3,1"},
        {"a slot held up by nothing is dropped, and no fallback follows",
         {"o....", ".....", "....."},
         true,
         {0, 0},
         {{1, 3}},
         ""},
        {"a falling ball holds nothing up", {"o....", "..x..", "....."}, true, {0, 0}, {{1, 3}}, ""},
        {"taken slots in the query are skipped",
         {"ooooo", "oxo..", "....."},
         true,
         {0, 2},
         {{1, 1}, {1, 3}},
         "1,3"},
        {"nothing below the last row", {"ooooo", "oo.oo"}, true, {1, 2}, {}, ""},
        {"the top row holds a ball up", {".o...", "....."}, true, {0, 1}, {{0, 2}, {0, 3}}, "0,2 0,3"},
        {"but not on a wheel", {".o...", "....."}, false, {0, 1}, {{0, 2}, {0, 3}}, "0,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(SlotChoice::BesideTouched(Picture(c.board, c.topRowHolds), c.touched, c.contact)),
                  c.expected);
    }
}

TEST(SlotChoiceTest, NearestUsableSlotFirstAmongEqualDistances) {
    SlotChoice::Board board = Picture({"ooooo", "o..oo", "..o..", "....."});
    // (3, 4) is nearest but nothing holds it up.
    std::vector<SlotChoice::Reach> reach{{{3, 4}, 0.5f}, {{2, 3}, 0.9f}, {{2, 1}, 0.9f}, {{1, 1}, 1.2f}};
    std::optional<Slot> best = SlotChoice::Nearest(board, reach);
    ASSERT_TRUE(best);
    EXPECT_EQ(*best, (Slot{2, 3}));
    EXPECT_FALSE(SlotChoice::Nearest(board, {{{3, 4}, 0.5f}}));
    EXPECT_FALSE(SlotChoice::Nearest(board, {}));
}

}  // namespace
