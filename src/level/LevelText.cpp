/*
 * Turns level text into header numbers and indexed cells, or throws a LevelFormatError that says
 * why it cannot. Parse splits the text into lines, sends each keyword line through Classify and
 * Values, and takes any other line for a grid row. A cell's index depends on the stride in force
 * at that moment, so a SIZE line affects only the rows after it. ParseMode shares the splitting
 * and the value checks but passes over MODE lines it cannot read.
 */
#include "level/LevelText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>

#include "level/BallColor.h"

namespace {

// Both ends are allowed values.
struct Range {
    int low, high;
};

struct Keyword {
    std::string_view prefix;  // with its trailing blank
    std::string_view word;
    // Entries a keyword leaves out are zero and never reached, because Values checks only the
    // first `want` values.
    Range range[3];  // per value; what the game can use without overflowing anything
};

constexpr Range kMode{0, 3};
constexpr Range kStride{1, LevelText::kMapCells};
constexpr Range kLimitType{0, 0};  // moves are the only kind
// A negative move count is allowed and plays as none.
constexpr Range kMoves{-LevelText::kMaxMoves, LevelText::kMaxMoves};
constexpr Range kColours{0, kLastBallColor};
constexpr Range kStar{0, LevelText::kMaxScore};
constexpr Range kTargets{0, LevelText::kMapCells};

// Tested in this order; "COLOR LIMIT " does not begin with "LIMIT ", so the order is safe.
constexpr Keyword kKeywords[] = {{"MODE ", "MODE", {kMode}},
                                 {"SIZE ", "SIZE", {kStride, kStride}},
                                 {"LIMIT ", "LIMIT", {kLimitType, kMoves}},
                                 {"COLOR LIMIT ", "COLOR LIMIT", {kColours}},
                                 {"STARS ", "STARS", {kStar, kStar, kStar}},
                                 {"TARGET ", "TARGET", {kTargets}}};

// Unlike std::isspace, this does not depend on the locale and accepts negative char values.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Keeps an overflow apart from text that is no number, so that Values can report the one as out of
// range and the other as not an integer.
struct Number {
    long long value = 0;
    bool tooLarge = false;  // digits only, but beyond what 64 bits hold
};

std::optional<Number> ParseNumber(std::string_view s) {
    s = Trim(s);
    if (s.empty()) return std::nullopt;
    // from_chars takes a minus sign but no plus, so "+5" needs this to be read as 5.
    if (s.front() == '+') s.remove_prefix(1);
    Number n;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n.value);
    // The whole piece must be used up, so "4x" is refused. On overflow from_chars still moves past
    // the digits, so this test comes first and a long number with a tail is refused as text.
    if (p != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        n.tooLarge = true;
    } else if (ec != std::errc()) {
        // A lone "+" ends here: nothing is left to read, so the end test passes and only the error
        // code tells.
        return std::nullopt;
    }
    return n;
}

// Here an overflow gives nothing, just as text that is no number does.
std::optional<int> ParseInt(std::string_view s) {
    auto n = ParseNumber(s);
    if (!n || n->tooLarge || n->value < INT_MIN || n->value > INT_MAX) return std::nullopt;
    return static_cast<int>(n->value);
}

std::string Where(size_t line) {
    return "line " + std::to_string(line) + ": ";
}

std::string Shown(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Values of a keyword line: the keyword removed everywhere, the rest split at "/".
std::vector<int> Values(std::string_view line, const Keyword& k, size_t want, size_t lineNo) {
    std::string rest(line);
    // The search restarts from the front after each erase, and every erase shortens the text, so
    // the loop ends. "STARS 10/STARS 20/30" therefore reads as 10, 20 and 30.
    for (size_t at; (at = rest.find(k.word)) != std::string::npos;) rest.erase(at, k.word.size());
    std::vector<int> out;
    std::string_view r = Trim(rest);
    while (!r.empty()) {
        size_t slash = r.find('/');
        std::string_view piece = r.substr(0, slash);
        // Without a slash the piece was the whole remainder, and the empty view ends the loop.
        r = slash == std::string_view::npos ? std::string_view{} : r.substr(slash + 1);
        // An empty piece is dropped and does not count as zero: "STARS 100//300" yields two values
        // and fails the count below.
        if (Trim(piece).empty()) continue;
        auto v = ParseNumber(piece);
        if (!v)
            throw LevelFormatError(Where(lineNo) + "expected an integer after " + Shown(k.word) + ", got " +
                                   Shown(Trim(piece)));
        // Values past the ones the keyword takes are ignored, so only those are checked.
        if (out.size() < want) {
            // The number of values stored so far is the position of this one; it stays below
            // `want`, which is at most 3, so the index fits the array.
            const Range range = k.range[out.size()];
            if (v->tooLarge || v->value < range.low || v->value > range.high)
                throw LevelFormatError(Where(lineNo) + std::string(k.word) + " " + Shown(Trim(piece)) +
                                       " is out of range: " + std::to_string(range.low) + " to " +
                                       std::to_string(range.high));
        }
        // A surplus value may be cut to fit an int, or be 0 if it overflowed. Callers read only
        // the first `want` entries, so it has no effect.
        out.push_back(static_cast<int>(v->value));
    }
    if (out.size() < want) {
        throw LevelFormatError(Where(lineNo) + "expected " + std::to_string(want) +
                               (want == 1 ? " value" : " values") + " after " + Shown(k.word) +
                               (want > 1 ? " separated by \"/\"" : "") + ", got " +
                               std::to_string(out.size()));
    }
    return out;
}

// The blank belongs to the match, so "MODE3" or an indented "MODE 3" is no keyword line and Parse
// tries it as a grid row. The pointer refers to the constant table and stays valid.
const Keyword* Classify(std::string_view line) {
    for (const Keyword& k : kKeywords) {
        if (line.substr(0, k.prefix.size()) == k.prefix) return &k;
    }
    return nullptr;
}

}  // namespace

// The views point into `text`, which must outlive them. Parse also relies on this to work out
// where in the file a line starts.
std::vector<std::string_view> LevelText::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // A carriage return before the line feed is part of the line ending, so a line of
        // only "\r" is an empty line like any other.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

LevelText LevelText::Parse(std::string_view text, int currentMaxCols) {
    // Checked before any line is split out: a huge file is refused at once.
    if (text.size() > kMaxBytes)
        throw LevelFormatError("larger than " + std::to_string(kMaxBytes) + " bytes: not a level");
    LevelText out;
    int stride = currentMaxCols;
    auto lines = Lines(text);
    // Line numbers count every line of the file, so they match what an editor shows.
    size_t lineNo = 0;
    std::string_view remaining = text;
    size_t consumed = 0;
    // Counts on from where the last call stopped, so the text is walked once in all; this needs
    // the lines in file order. In "MODE 0", an empty line, then "SIZE 11/70", the last starts at
    // offset 8 after two line feeds and is number 3.
    auto lineNumberOf = [&](std::string_view line) {
        size_t offset = static_cast<size_t>(line.data() - text.data());
        while (consumed < offset) {
            if (remaining.front() == '\n') ++lineNo;
            remaining.remove_prefix(1);
            ++consumed;
        }
        return lineNo + 1;
    };
    int totalCells = 0;
    for (std::string_view line : lines) {
        size_t at = lineNumberOf(line);
        if (const Keyword* k = Classify(line)) {
            std::string_view w = k->word;
            if (w == "MODE") {
                out.modes.push_back(Values(line, *k, 1, at)[0]);
            } else if (w == "SIZE") {
                auto v = Values(line, *k, 2, at);
                out.maxCols = v[0];
                out.maxRows = v[1];
                // Rows from here on use the new stride; cells already read keep their index.
                stride = v[0];
            } else if (w == "LIMIT") {
                auto v = Values(line, *k, 2, at);
                out.limitType = v[0];
                out.limitAmount = v[1];
            } else if (w == "COLOR LIMIT") {
                out.colors = Values(line, *k, 1, at)[0];
            } else if (w == "STARS") {
                auto v = Values(line, *k, 3, at);
                out.star1 = v[0];
                out.star2 = v[1];
                out.star3 = v[2];
            } else {
                // Only TARGET is left of the table. A keyword added there needs its own branch
                // above, or its value would land here.
                out.totalTargets = Values(line, *k, 1, at)[0];
            }
            continue;
        }
        // A grid row: cell codes separated by blanks.
        int col = 0;
        std::string_view rest = line;
        while (true) {
            while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
            if (rest.empty()) break;
            size_t end = 0;
            while (end < rest.size() && !IsBlank(rest[end])) ++end;
            std::string_view piece = rest.substr(0, end);
            rest.remove_prefix(end);
            auto code = ParseInt(piece);
            if (!code)
                throw LevelFormatError(Where(at) + "expected a cell code (an integer) in grid row " +
                                       std::to_string(out.gridRows) + ", got " + Shown(piece));
            if (*code > kLastBallColor)
                throw LevelFormatError(Where(at) + "cell code " + std::to_string(*code) +
                                       " is not a ball kind (1 to 35, 0 or below for empty)");
            if (++totalCells > kMapCells)
                throw LevelFormatError(Where(at) + "the grid gives more than " + std::to_string(kMapCells) +
                                       " cells (70 rows of 11)");
            // With a stride of 11, column 3 of row 2 is index 25. The row's length is not held to
            // the stride: column 11 of row 2 gives 33, the same index as column 0 of row 3.
            long index = static_cast<long>(col) + static_cast<long>(stride) * out.gridRows;
            // The index can be negative only through a negative `currentMaxCols`, since SIZE
            // allows nothing below 1.
            if (index < 0 || index >= kMapCells)
                throw LevelFormatError(Where(at) + "cell " + std::to_string(col) + " of grid row " +
                                       std::to_string(out.gridRows) +
                                       " falls outside the map of 70 rows of 11 (SIZE gives " +
                                       std::to_string(stride) + " columns)");
            if (IsColour(*code) &&
                std::find(out.plainColors.begin(), out.plainColors.end(), *code) == out.plainColors.end())
                out.plainColors.push_back(*code);
            out.cells.push_back({static_cast<int>(index), *code});
            ++col;
        }
        // A line of blanks alone also gets here and counts as a row without cells, which moves the
        // following rows down by one.
        ++out.gridRows;
    }
    // Headers alone would play as an empty board and a win.
    if (out.gridRows == 0) throw LevelFormatError("no grid rows: the text holds no board");
    return out;
}

std::optional<int> LevelText::ParseMode(std::string_view text) {
    std::optional<int> mode;
    for (std::string_view line : Lines(text)) {
        const Keyword* k = Classify(line);
        if (!k || k->word != "MODE") continue;
        // The mode-only reader has nothing to give up on: a line it cannot read is skipped.
        try {
            // The line number is 0 because the error text is discarded. A refused line keeps the
            // earlier mode: "MODE 1" followed by "MODE 9" gives 1.
            mode = Values(line, *k, 1, 0)[0];
        } catch (const LevelFormatError&) {
        }
    }
    return mode;
}
