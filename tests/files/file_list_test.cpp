#include "files/file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "picker_rig.h"

namespace mdx {
namespace {

using test::kArrowDown;
using test::kArrowUp;
using test::kThumb;
using test::kTrack;
using test::PickerRig;

// A list of 30 files F01..F30 opened at row 3, column 10: rows 3 to 24 (22 rows), the
// scroll bar in column 10, the names from column 14.
constexpr int kTop = 3, kBottom = 24, kBar = 10, kNames = 14;

std::string Repeat(const std::string& keys, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += keys;
  return out;
}

struct ListRun {
  std::string chosen;
  std::string topEntry;  // the name shown on the first row
  int thumb;
};

ListRun RunThirty(const std::string& script, bool mouse = true) {
  PickerRig rig(script, mouse);
  rig.addNumberedFiles(30, 2);
  rig.locate(kTop, kBar);
  ListRun run;
  run.chosen = DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "*.GAM");
  run.topEntry = rig.text(kTop, kNames, 7);
  run.thumb = rig.thumbRow(kBar);
  return run;
}

TEST(FileListTest, DrawsTheScrollBarBesideTheNames) {
  PickerRig rig("<Enter>");
  rig.addNumberedFiles(30, 2);
  rig.locate(kTop, kBar);
  EXPECT_EQ(DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "*.GAM"), "F01.GAM");
  EXPECT_EQ(rig.at(kTop, kBar), kArrowUp);
  EXPECT_EQ(rig.at(kTop + 1, kBar), kThumb);
  for (int row = kTop + 2; row < kBottom; ++row) EXPECT_EQ(rig.at(row, kBar), kTrack) << row;
  EXPECT_EQ(rig.at(kBottom, kBar), kArrowDown);
  // While it waits the ">" marks the selected row; it is gone once a name is chosen.
  EXPECT_EQ(rig.t->backend.lastScreen().text(kTop, kBar + 1, 10), " > F01.GAM");
  EXPECT_EQ(rig.text(kTop, kBar + 1, 10), "   F01.GAM");
  EXPECT_EQ(rig.text(kBottom, kBar + 1, 10), "   F22.GAM");
  EXPECT_EQ(rig.text(25, 1, 80), std::string(80, ' '));
}

struct KeyCase {
  std::string script;
  std::string chosen;
  std::string topEntry;
  int thumb;
};

class FileListKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FileListKeyTest, MovesTheSelectionAndScrolls) {
  const KeyCase& c = GetParam();
  const ListRun run = RunThirty(c.script);
  EXPECT_EQ(run.chosen, c.chosen) << c.script;
  EXPECT_EQ(run.topEntry, c.topEntry) << c.script;
  if (c.thumb != 0) {
    EXPECT_EQ(run.thumb, c.thumb) << c.script;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FileListKeyTest,
    testing::Values(KeyCase{"<Enter>", "F01.GAM", "F01.GAM", 4},
                    KeyCase{"l", "F01.GAM", "F01.GAM", 4},
                    KeyCase{"<Down>L", "F02.GAM", "F01.GAM", 5},
                    // Escape chooses nothing.
                    KeyCase{"<Down><Down><Esc>", "", "F01.GAM", 0},
                    KeyCase{"x<F2><Tab><Enter>", "F01.GAM", "F01.GAM", 4},
                    KeyCase{"<Up><Enter>", "F01.GAM", "F01.GAM", 4},
                    KeyCase{Repeat("<Down>", 21) + "<Enter>", "F22.GAM", "F01.GAM", 0},
                    KeyCase{Repeat("<Down>", 22) + "<Enter>", "F23.GAM", "F02.GAM", 0},
                    KeyCase{"<End><Enter>", "F30.GAM", "F09.GAM", 23},
                    KeyCase{"<End><Down><Enter>", "F30.GAM", "F09.GAM", 23},
                    KeyCase{"<End>" + Repeat("<Up>", 22) + "<Enter>", "F08.GAM", "F08.GAM", 0},
                    KeyCase{"<End><Home><Enter>", "F01.GAM", "F01.GAM", 4},
                    KeyCase{"<PageDown><Enter>", "F22.GAM", "F01.GAM", 17},
                    KeyCase{"<PageDown><PageDown><Enter>", "F30.GAM", "F09.GAM", 23},
                    KeyCase{"<End><PageUp><Enter>", "F09.GAM", "F09.GAM", 0},
                    KeyCase{"<End><PageUp><PageUp><Enter>", "F01.GAM", "F01.GAM", 4}));

// Clicks on the list of 30: the arrows step, the track rows next to them page, a press on
// a shown name (columns 11 to 25 of rows 3 to 24) chooses it, everything else is ignored.
INSTANTIATE_TEST_SUITE_P(
    Clicks, FileListKeyTest,
    testing::Values(KeyCase{"<Click 7,16>", "F05.GAM", "F01.GAM", 0},
                    KeyCase{"<Click 7,11>", "F05.GAM", "F01.GAM", 0},
                    KeyCase{"<Click 7,25>", "F05.GAM", "F01.GAM", 0},
                    KeyCase{"<RClick 24,16>", "F22.GAM", "F01.GAM", 0},
                    KeyCase{"<End><Click 3,16>", "F09.GAM", "F09.GAM", 0},
                    KeyCase{"<Click 7,26><Enter>", "F01.GAM", "F01.GAM", 0},
                    KeyCase{"<Click 2,16><Click 25,16><Enter>", "F01.GAM", "F01.GAM", 0},
                    KeyCase{"<Click 24,10><Click 24,10><Click 24,10><Enter>", "F04.GAM", "F01.GAM",
                            0},
                    KeyCase{"<Click 3,10><Enter>", "F01.GAM", "F01.GAM", 0},
                    KeyCase{"<End><Click 3,10><Enter>", "F29.GAM", "F09.GAM", 0},
                    KeyCase{"<Click 23,10><Enter>", "F22.GAM", "F01.GAM", 0},
                    KeyCase{"<End><Click 4,10><Enter>", "F09.GAM", "F09.GAM", 0},
                    KeyCase{"<Click 12,10><Enter>", "F01.GAM", "F01.GAM", 0}));

// A button held on an arrow repeats its step until it is let go; a held button never
// chooses a name it passes over; a key typed while it is held is read as well.
INSTANTIATE_TEST_SUITE_P(
    HeldButton, FileListKeyTest,
    testing::Values(
        KeyCase{"<LDown 24,10><Move 24,10><Move 24,10><LUp><Enter>", "F04.GAM", "F01.GAM", 0},
        KeyCase{"<LDown 24,10><LUp><Enter>", "F02.GAM", "F01.GAM", 0},
        KeyCase{"<LDown 24,10><Move 7,16><Move 7,16><LUp><Enter>", "F02.GAM", "F01.GAM", 0},
        KeyCase{"<LDown 24,10>x<LUp><Enter>", "F03.GAM", "F01.GAM", 0}));

TEST(FileListTest, WithoutTheMouseFlagClicksAreIgnored) {
  EXPECT_EQ(RunThirty("<Click 7,16><Click 24,10><Enter>", false).chosen, "F01.GAM");
}

struct DragCase {
  std::string script;
  std::string chosen;
};

class FileListDragTest : public testing::TestWithParam<DragCase> {};

// 100 files on 22 rows: a drag step of 5 entries a track row, and the first shown entry at
// most 79 so that the list stays full.
TEST_P(FileListDragTest, TheThumbShowsThePartOfTheListItStandsFor) {
  PickerRig rig(GetParam().script);
  rig.addNumberedFiles(100, 3);
  rig.locate(kTop, kBar);
  EXPECT_EQ(DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "*.GAM"), GetParam().chosen) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Drags, FileListDragTest,
    testing::Values(DragCase{"<LDown 4,10><Move 8,10><LUp><Enter>", "F021.GAM"},
                    DragCase{"<LDown 4,10><Move 24,10><LUp><Enter>", "F079.GAM"},
                    DragCase{"<LDown 4,10><Move 8,10><Move 1,10><LUp><Enter>", "F001.GAM"},
                    DragCase{"<LDown 4,10><Move 8,10><Down><End><LUp><Up><Enter>", "F099.GAM"},
                    DragCase{"<LDown 4,10><Move 8,10><LUp><Click 5,16>", "F023.GAM"}));

TEST(FileListTest, DraggingRedrawsTheRowsAndMovesTheThumb) {
  PickerRig rig("<LDown 4,10><Move 8,10><LUp><Enter>");
  rig.addNumberedFiles(100, 3);
  rig.locate(kTop, kBar);
  DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "*.GAM");
  EXPECT_EQ(rig.text(kTop, kNames, 8), "F021.GAM");
  EXPECT_EQ(rig.text(kBottom, kNames, 8), "F042.GAM");
  // After the drag the thumb stands for entry 21 of 100 on the 19-row track.
  EXPECT_EQ(rig.thumbRow(kBar), 4 + 19 * 21 / 100);
  EXPECT_EQ(rig.at(8, kBar), kTrack);
}

TEST(FileListTest, TwoFilesShowTheThumbOnTheDownArrowRow) {
  PickerRig rig("<Down><Enter>");
  rig.addFiles({"A.GAM", "B.GAM"});
  rig.locate(kTop, kBar);
  EXPECT_EQ(DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "*.GAM"), "B.GAM");
  EXPECT_EQ(rig.at(kTop, kBar), kArrowUp);
  EXPECT_EQ(rig.at(kTop + 1, kBar), kThumb);
  EXPECT_EQ(rig.text(kTop + 1, kNames, 5), "B.GAM");
  EXPECT_EQ(rig.text(kTop + 2, kBar, 10), std::string(10, ' '));
}

TEST(FileListTest, OneMatchIsReturnedWithoutDrawing) {
  PickerRig rig("");
  rig.addFiles({"kasp----.gam", "OTHER.DOC"});
  rig.locate(kTop, kBar);
  EXPECT_EQ(DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "KASP????.GAM"), "kasp----.gam");
  EXPECT_EQ(rig.text(kTop, 1, 80), std::string(80, ' '));
}

// Asked to, the list shows a single match on one row (both arrows in one) for the user to
// choose or refuse, instead of returning it unseen.
TEST(FileListTest, OneMatchIsShownWhenAsked) {
  for (const auto& [script, chosen] : {std::pair{"<Enter>", "kasp----.gam"}, {"<Esc>", ""}}) {
    PickerRig rig(script);
    rig.addFiles({"kasp----.gam", "OTHER.DOC"});
    rig.locate(kTop, kBar);
    EXPECT_EQ(DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "KASP*.GAM", SingleMatch::Show), chosen)
        << script;
    EXPECT_EQ(rig.t->backend.lastScreen().text(kTop, kBar, 16), "\x12 > kasp----.gam") << script;
    EXPECT_EQ(rig.text(kTop + 1, 1, 80), std::string(80, ' ')) << "one row, no thumb below it";
  }
}

// Names longer than the 13 columns of a row keep their start, their end and their
// extension, with "~" where the middle was cut, so names that differ at the end show as
// different rows; the full name is what is chosen.
TEST(FileListTest, LongNamesAreCutInTheMiddleSoRowsDiffer) {
  PickerRig rig("<Down><Down><Enter>");
  rig.addFiles(
      {"CLUBCHAMPIONSHIP1.GAM", "CLUBCHAMPIONSHIP2.GAM", "CLUBCHAMPIONSHIP12.GAM", "CLUB.GAM"});
  rig.locate(kTop, kBar);
  EXPECT_EQ(DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "*.GAM"), "CLUBCHAMPIONSHIP12.GAM");
  EXPECT_EQ(rig.text(kTop, kNames, 14), "CLUB.GAM      ");
  EXPECT_EQ(rig.text(kTop + 1, kNames, 14), "CLUB~HIP1.GAM ");
  EXPECT_EQ(rig.text(kTop + 2, kNames, 14), "CLUB~IP12.GAM ");
  EXPECT_EQ(rig.text(kTop + 3, kNames, 14), "CLUB~HIP2.GAM ");
}

TEST(FileListTest, ShownNamesFitThirteenColumns) {
  struct Case {
    const char* name;
    const char* shown;
  } cases[] = {{"KASPAROV1.GAM", "KASPAROV1.GAM"},   {"KASPAROV12.GAM", "KASP~OV12.GAM"},
               {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},   {"ABCDEFGHIJKLMN", "ABCDEF~IJKLMN"},
               {"ABCDEFGHI.GAMES", "ABCDEF~.GAMES"}, {"TWO.DOTS.IN.IT.GAM", "TWO.~N.IT.GAM"}};
  for (const Case& c : cases) EXPECT_EQ(ShownFileName(c.name), c.shown) << c.name;
}

TEST(FileListTest, NoMatchSaysSoAndWaitsForAKey) {
  for (const char* pattern : {"ZZ??????.GAM", "/nowhere/*.GAM", "*.GAM"}) {
    PickerRig rig("x");
    rig.locate(kTop, kBar);
    EXPECT_EQ(DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, pattern), "") << pattern;
    EXPECT_EQ(rig.text(kTop, kBar, 14), "File not found");
    EXPECT_EQ(rig.text(kTop + 1, kBar, 26), " Press any key to continue");
    EXPECT_EQ(rig.t->backend.remaining(), 0u);
  }
}

TEST(FileListTest, ListsTheFirstThousandMatches) {
  PickerRig rig("<End><Enter>");
  rig.addNumberedFiles(1005, 4);
  rig.locate(kTop, kBar);
  EXPECT_EQ(DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "*.GAM"), "F1000.GAM");
}

TEST(FileListTest, StaysOnTheScreenAtTheRightEdgeAndBottom) {
  PickerRig rig("<Down><Enter>");
  rig.addFiles({"ABCDEFGHIJKLMNOP.GAM", "B.GAM"});
  rig.locate(25, 78);
  EXPECT_EQ(DIRLOAD(Ui{rig.pc(), rig.mouseFlag}, "*.GAM"), "B.GAM");
  // The bar moves in to column 64 and the top row up to 23; the names stay inside column 80.
  EXPECT_EQ(rig.at(23, 64), kArrowUp);
  EXPECT_EQ(rig.text(23, 65, 16), "   ABCD~MNOP.GAM");
  EXPECT_EQ(rig.text(24, 65, 16), "   B.GAM        ");
  EXPECT_EQ(rig.text(25, 1, 80), std::string(80, ' '));
}

}  // namespace
}  // namespace mdx
