#pragma once
// The level file format, read into what the file gives. Nothing is applied here: a file that
// cannot be read changes nothing.
//
//   MODE m            SIZE c/r          LIMIT t/n
//   COLOR LIMIT k     STARS a/b/c       TARGET t
//   grid rows: cell codes separated by blanks (1..35 ball kinds, 0 empty, below 0 empty, no star)
//
// Header numbers are range-checked: MODE 0..3, SIZE 1..770 each, LIMIT 0 (moves) / ±kMaxMoves,
// COLOR LIMIT 0..35, STARS 0..kMaxScore each, TARGET 0..770.
//
// Lines end at a line feed (a carriage return before it is dropped); empty lines are skipped.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelText {
    static constexpr int kMapCells = 770;
    // No level comes near this (a full grid is under 3 KB); anything larger is refused unread.
    static constexpr size_t kMaxBytes = 1 << 20;
    // Bounds of the header numbers, far beyond any level, so nothing built from them overflows.
    static constexpr int kMaxMoves = 100000;
    static constexpr int kMaxScore = 100000000;

    struct Cell {
        int index;  // c + maxCols * row
        int code;
    };

    std::vector<int> modes;  // every MODE line, in order (the last one wins)
    std::optional<int> maxCols, maxRows, limitType, limitAmount, colors, star1, star2, star3, totalTargets;
    std::vector<Cell> cells;       // in file order
    std::vector<int> plainColors;  // plain colours in order of first appearance
    int gridRows = 0;

    // Throws LevelFormatError "line 7: expected an integer after \"LIMIT\", got \"4x\"",
    // "line 2: COLOR LIMIT \"-1\" is out of range: 0 to 35", and for a text of no grid rows or of
    // more than kMaxBytes.
    // `currentMaxCols` is the row stride in force before the file's SIZE line.
    static LevelText Parse(std::string_view text, int currentMaxCols = 11);
    // Only the MODE lines; the rest of the file is not looked at.
    static std::optional<int> ParseMode(std::string_view text);

    static std::vector<std::string_view> Lines(std::string_view text);
};
