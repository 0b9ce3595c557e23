/*
 * Checks the level text parser on its own, without a scene: LevelText::Parse turns a text into
 * header values, grid cells and the list of plain colours, or throws LevelFormatError. Sound texts
 * are checked field by field. Broken ones form a parameterised table that compares the whole error
 * message, so a change of wording or line counting in the parser shows up here. ParseMode is the
 * lenient counterpart that looks at MODE lines only.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/LevelText.h"

namespace {

// Builds n equal grid rows, each ended by a line feed; the default row holds 11 empty cells.
std::string Rows(int n, const std::string& row = "0 0 0 0 0 0 0 0 0 0 0") {
    std::string s;
    for (int i = 0; i < n; ++i) s += row + "\n";
    return s;
}

TEST(LevelTextTest, KeywordsAndRowsAreReadInTheirOrder) {
    std::string text = "MODE 2\nSIZE 11/70\nLIMIT 0/35\nCOLOR LIMIT 4\nSTARS 100/300/600\nTARGET 6\n" +
                       Rows(1, "3 1 3 5 0 0 0 0 0 0 -1") + "TARGET 7\n" + Rows(1, "0 0 0 0 0 0 0 0 0 0 2") +
                       Rows(68);
    LevelText t = LevelText::Parse(text);
    EXPECT_EQ(t.modes, std::vector<int>{2});
    EXPECT_EQ(t.maxCols, 11);
    EXPECT_EQ(t.maxRows, 70);
    EXPECT_EQ(t.limitType, 0);
    EXPECT_EQ(t.limitAmount, 35);
    EXPECT_EQ(t.colors, 4);  // never read as a LIMIT line
    EXPECT_EQ(t.star3, 600);
    EXPECT_EQ(t.totalTargets, 7);  // the last one wins
    EXPECT_EQ(t.gridRows, 70);
    ASSERT_EQ(t.cells.size(), 770u);
    // Keyword lines between rows do not count as rows.
    EXPECT_EQ(t.cells[21].index, 21);
    EXPECT_EQ(t.cells[21].code, 2);
    // Plain colours in order of first appearance.
    EXPECT_EQ(t.plainColors, (std::vector<int>{3, 1, 5, 2}));
}

TEST(LevelTextTest, GroupedKindsNeverAddColours) {
    // Only codes 1 to 5 are plain colours; none of these is, and 0 and -1 are empty places.
    LevelText t = LevelText::Parse("SIZE 11/70\n8 14 23 30 7 31 6 0 -1\n");
    EXPECT_TRUE(t.plainColors.empty());
}

TEST(LevelTextTest, CarriageReturnsReadLikeLineFeedsAlone) {
    // The two empty lines must not count as rows. With carriage returns they hold one character
    // each, so a reader that failed to strip it could take them for blank rows and find 72 instead
    // of 70.
    std::string unix = "MODE 1\n\nSIZE 11/70\nLIMIT 0/20\n\n" + Rows(70, "1 2 3 4 5 0 0 0 0 0 0");
    std::string dos;
    for (char c : unix) dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    LevelText a = LevelText::Parse(unix), b = LevelText::Parse(dos);
    EXPECT_EQ(a.gridRows, b.gridRows);
    EXPECT_EQ(a.cells.size(), b.cells.size());
    EXPECT_EQ(a.plainColors, b.plainColors);
    EXPECT_EQ(b.gridRows, 70);
    EXPECT_EQ(b.modes, std::vector<int>{1});
}

TEST(LevelTextTest, ABlankRowStillCountsAsARow) {
    // A line of spaces is a row without cells, unlike a line with nothing in it. The 1 therefore
    // lands in row 1, at index 11.
    LevelText t = LevelText::Parse("SIZE 11/70\n   \n1\n");
    EXPECT_EQ(t.gridRows, 2);
    ASSERT_EQ(t.cells.size(), 1u);
    EXPECT_EQ(t.cells[0].index, 11);
}

// One rejected text with the exact message expected. The name becomes part of the test's name, so
// it has to be unique and made of letters and digits.
struct Broken {
    const char* name;
    std::string text;
    const char* message;
};

class BrokenLevelTest : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLevelTest, NamesTheLineAndWhatItExpected) {
    try {
        LevelText::Parse(GetParam().text);
        // Reached only if Parse returns normally; without it an accepted text would pass the test
        // unnoticed.
        FAIL() << "accepted";
    } catch (const LevelFormatError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevelTest,
    ::testing::Values(
        Broken{"badLimit", "MODE 0\nSIZE 11/70\n\n\n\n\nLIMIT 0/4x\n",
               "line 7: expected an integer after \"LIMIT\", got \"4x\""},
        Broken{"missingValue", "SIZE 11\n",
               "line 1: expected 2 values after \"SIZE\" separated by \"/\", got 1"},
        Broken{"emptyMode", "MODE \n", "line 1: expected 1 value after \"MODE\", got 0"},
        Broken{"badCell", "SIZE 11/70\n1 2 x 4\n",
               "line 2: expected a cell code (an integer) in grid row 0, got \"x\""},
        Broken{"unknownKind", "1 36\n",
               "line 1: cell code 36 is not a ball kind (1 to 35, 0 or below for empty)"},
        Broken{"tooManyCells", Rows(71), "line 71: the grid gives more than 770 cells (70 rows of 11)"},
        Broken{
            "outsideMap", "SIZE 20/70\n" + Rows(38, "0") + "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
            "line 40: cell 10 of grid row 38 falls outside the map of 70 rows of 11 (SIZE gives 20 columns)"},
        // Header numbers outside what the game can use, down to the most negative int.
        Broken{"colourLimitMin", "COLOR LIMIT -2147483648\n1\n",
               "line 1: COLOR LIMIT \"-2147483648\" is out of range: 0 to 35"},
        Broken{"colourLimitHigh", "COLOR LIMIT 36\n1\n",
               "line 1: COLOR LIMIT \"36\" is out of range: 0 to 35"},
        Broken{"mode", "\nMODE 4\n1\n", "line 2: MODE \"4\" is out of range: 0 to 3"},
        Broken{"negativeMode", "MODE -1\n1\n", "line 1: MODE \"-1\" is out of range: 0 to 3"},
        Broken{"stride", "SIZE 0/70\n1\n", "line 1: SIZE \"0\" is out of range: 1 to 770"},
        Broken{"limitType", "LIMIT 1/30\n1\n", "line 1: LIMIT \"1\" is out of range: 0 to 0"},
        Broken{"moves", "LIMIT 0/ -2147483648\n1\n",
               "line 1: LIMIT \"-2147483648\" is out of range: -100000 to 100000"},
        Broken{"star", "STARS 1/2/+100000001\n1\n",
               "line 1: STARS \"+100000001\" is out of range: 0 to 100000000"},
        Broken{"beyond64Bits", "TARGET 99999999999999999999999\n",
               "line 1: TARGET \"99999999999999999999999\" is out of range: 0 to 770"},
        Broken{"target", "TARGET 771\n", "line 1: TARGET \"771\" is out of range: 0 to 770"},
        Broken{"cellBeyondInt", "1 2 99999999999\n",
               "line 1: expected a cell code (an integer) in grid row 0, got \"99999999999\""},
        Broken{"empty", "", "no grid rows: the text holds no board"},
        Broken{"headersOnly", "MODE 0\nLIMIT 0/30\nSTARS 1/2/3\n", "no grid rows: the text holds no board"},
        Broken{"huge", std::string(LevelText::kMaxBytes + 1, '\n'),
               "larger than 1048576 bytes: not a level"}),
    [](const ::testing::TestParamInfo<Broken>& p) { return std::string(p.param.name); });

TEST(LevelTextTest, ModeOnlyReaderTakesTheLastModeLine) {
    // The bad LIMIT value and the cell q would make Parse throw; here they are skipped.
    EXPECT_EQ(LevelText::ParseMode("MODE 1\nLIMIT x\nMODE 3\n1 2 q\n"), 3);
    // Without a MODE line the result is empty rather than a default mode, so the caller can tell
    // the two apart.
    EXPECT_FALSE(LevelText::ParseMode("SIZE 11/70\n").has_value());
}

}  // namespace
