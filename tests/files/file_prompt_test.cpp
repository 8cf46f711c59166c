#include "files/file_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "picker_rig.h"

namespace mdx {
namespace {

using test::kArrowDown;
using test::kArrowUp;
using test::PickerRig;

// The prompt at row 22, column 1: "Filename = " in columns 1-11, the name from column 12.
constexpr int kRow = 22;

FileSpec Escaped(FileSpec chosen) {
  chosen.extension = "Escape";
  return chosen;
}

struct PromptCase {
  std::string script;
  FileSpec expected;  // from {"", "GAME", "GAM"}
};

class PromptTest : public testing::TestWithParam<PromptCase> {};

TEST_P(PromptTest, GivesTheFileTheUserSettlesOn) {
  PickerRig rig(GetParam().script);
  rig.locate(kRow, 1);
  EXPECT_EQ(DOSFILES(Ui{rig.pc(), rig.mouseFlag}, {"", "GAME", "GAM"}), GetParam().expected)
      << GetParam().script;
}

const FileSpec kGame{"", "GAME", "GAM"};

INSTANTIATE_TEST_SUITE_P(
    Typing, PromptTest,
    testing::Values(PromptCase{"<Enter>", kGame}, PromptCase{"<Tab>", kGame},
                    PromptCase{" ", kGame}, PromptCase{"<Right>", kGame},
                    PromptCase{"X<Enter>", {"", "X", "GAM"}},
                    PromptCase{"X.DOC<Enter>", {"", "X", "DOC"}},
                    PromptCase{"/tmp/games/<Enter>", {"/tmp/games/", "GAME", "GAM"}},
                    PromptCase{"games\\<Enter>", {"games/", "GAME", "GAM"}},
                    PromptCase{"games/SMITH.PRT<Enter>", {"games/", "SMITH", "PRT"}},
                    PromptCase{"TWO.DOTS.GAM<Enter>", {"", "TWO.DOTS", "GAM"}},
                    PromptCase{"<BS><Enter>", kGame}));

// Escape cancels at the prompt and while the name is edited alike: the caller gets its
// own directory and name back and the extension "Escape".
INSTANTIATE_TEST_SUITE_P(Escape, PromptTest,
                         testing::Values(PromptCase{"<Esc>", Escaped(kGame)},
                                         PromptCase{"XY<Esc>", Escaped(kGame)},
                                         PromptCase{"/x/KASP.DOC<Esc>", Escaped(kGame)},
                                         PromptCase{"<BS><Esc>", Escaped(kGame)},
                                         // A name that comes out empty is no answer either.
                                         PromptCase{".DOC<Enter>", Escaped(kGame)}));

// "GAME.GAM" stands in columns 12 to 19: a click on columns 13 to 19 of row 22 is Enter,
// a click anywhere else is passed over.
INSTANTIATE_TEST_SUITE_P(Clicks, PromptTest,
                         testing::Values(PromptCase{"<Click 22,13>X<Enter>", kGame},
                                         PromptCase{"<RClick 22,19>X<Enter>", kGame},
                                         PromptCase{"<Click 22,12>X<Enter>", {"", "X", "GAM"}},
                                         PromptCase{"<Click 22,20>X<Enter>", {"", "X", "GAM"}},
                                         PromptCase{"<Click 21,15>X<Enter>", {"", "X", "GAM"}}));

TEST(PromptTest, ShowsTheDefaultAndClearsTheFieldForANewName) {
  PickerRig kept("<Enter>");
  kept.locate(kRow, 1);
  DOSFILES(Ui{kept.pc(), kept.mouseFlag}, kGame);
  EXPECT_EQ(kept.text(kRow, 1, 21), "Filename = GAME.GAM  ");

  PickerRig typed("X<Enter>");
  typed.locate(kRow, 1);
  DOSFILES(Ui{typed.pc(), typed.mouseFlag}, kGame);
  EXPECT_EQ(typed.text(kRow, 1, 21), "Filename = X         ");
}

// A name with dots in it is kept whole, as it was shown.
TEST(PromptTest, KeepsANameWithDotsAsShown) {
  const FileSpec dotted{"", "my.game", "GAM"};
  for (const auto& [script, expected] :
       {std::pair{"<Enter>", dotted}, {"games/<Enter>", FileSpec{"games/", "my.game", "GAM"}}}) {
    PickerRig rig(script);
    rig.locate(kRow, 1);
    EXPECT_EQ(DOSFILES(Ui{rig.pc(), rig.mouseFlag}, dotted), expected) << script;
    if (script == std::string("<Enter>")) {
      EXPECT_EQ(rig.text(kRow, 12, 12), "my.game.GAM ");
    }
  }
}

TEST(PromptTest, WithoutTheMouseFlagAClickDoesNothing) {
  PickerRig rig("<Click 22,15>X<Enter>", false);
  rig.locate(kRow, 1);
  EXPECT_EQ(DOSFILES(Ui{rig.pc(), rig.mouseFlag}, kGame).name, "X");
}

struct ListCase {
  std::string script;
  FileSpec start;
  FileSpec expected;
};

class PromptListTest : public testing::TestWithParam<ListCase> {};

TEST_P(PromptListTest, PicksFromTheMatchingFiles) {
  PickerRig rig(GetParam().script);
  rig.addFiles(
      {"kasp----.gam", "KARPOV.GAM", "ABC.GAM", "ABCDEFGHIJ.GAM", "notes.DOC", "TWO.DOTS.GAM"});
  rig.t->fs().addDirectory("/work/sub");
  rig.addFiles({"S1.GAM", "S2.GAM"}, "/work/sub/");
  rig.locate(kRow, 1);
  EXPECT_EQ(DOSFILES(Ui{rig.pc(), rig.mouseFlag}, GetParam().start), GetParam().expected)
      << GetParam().script;
}

const FileSpec kAll{"", "*", "GAM"};

INSTANTIATE_TEST_SUITE_P(
    F1, PromptListTest,
    testing::Values(
        // One match is taken without a list: 'kasp----.gam' through KASP. A file chosen
        // from the list comes back spelled as the directory holds it, marked as listed.
        ListCase{"KASP<F1>", kGame, {"", "kasp----", "gam", true}},
        ListCase{"<F1><Down><Enter>", kAll, {"", "ABCDEFGHIJ", "GAM", true}},
        // A short name finds the longer names that begin with it.
        ListCase{"ABC<F1><Down><Enter>", kGame, {"", "ABCDEFGHIJ", "GAM", true}},
        ListCase{"K*<F1><Down><Enter>", kGame, {"", "kasp----", "gam", true}},
        ListCase{"?A*<F1><Enter>", kGame, {"", "KARPOV", "GAM", true}},
        ListCase{"*.DOC<F1>", kGame, {"", "notes", "DOC", true}},
        ListCase{"TWO<F1>", kGame, {"", "TWO.DOTS", "GAM", true}},
        ListCase{"sub/<F1><Down><Enter>", kAll, {"sub/", "S2", "GAM", true}},
        // Nothing matches ("File not found" and a key), or Escape in the list: the picker
        // is cancelled as by Escape at the prompt.
        ListCase{"ZZ<F1>x", kGame, Escaped(kGame)},
        ListCase{"/nowhere/<F1>x", kGame, Escaped(kGame)},
        ListCase{"<F1><Down><Esc>", kAll, Escaped(kAll)},
        ListCase{"sub/<F1><Esc>", kGame, Escaped(kGame)}));

// Asked to, the prompt shows a single match in the list before taking it.
TEST(PromptListTest, OneMatchIsShownWhenAsked) {
  for (const auto& [script, expected] :
       {std::pair{"KASP<F1><Enter>", FileSpec{"", "kasp----", "gam", true}},
        {"KASP<F1><Esc>", Escaped(kGame)}}) {
    PickerRig rig(script);
    rig.addFiles({"kasp----.gam", "KARPOV.GAM"});
    rig.locate(kRow, 1);
    EXPECT_EQ(DOSFILES(Ui{rig.pc(), rig.mouseFlag}, kGame, SingleMatch::Show), expected) << script;
    // "Filename = KASP" ends in column 15: the bar stands in column 18, the name from 22.
    EXPECT_EQ(rig.t->backend.lastScreen().text(kRow, 22, 12), "kasp----.gam") << script;
  }
}

TEST(PromptListTest, TheListOpensBesideTheName) {
  PickerRig rig("<F1><Enter>");
  rig.addFiles({"A.GAM", "B.GAM", "C.GAM"});
  rig.locate(kRow, 1);
  // "Filename = *.GAM" ends in column 16; the list starts two columns after it.
  EXPECT_EQ(DOSFILES(Ui{rig.pc(), rig.mouseFlag}, kAll).name, "A");
  EXPECT_EQ(rig.at(22, 19), kArrowUp);
  EXPECT_EQ(rig.at(24, 19), kArrowDown);
  EXPECT_EQ(rig.text(23, 23, 5), "B.GAM");
}

TEST(PromptListTest, AMissingDirectoryIsReportedAsNoFileFound) {
  PickerRig rig("/nowhere/<F1>x");
  rig.locate(kRow, 1);
  DOSFILES(Ui{rig.pc(), rig.mouseFlag}, kGame);
  // The typed "/nowhere/" ends in column 20; the message stands two columns after it.
  EXPECT_EQ(rig.text(22, 23, 14), "File not found");
  EXPECT_EQ(rig.text(23, 23, 26), " Press any key to continue");
}

struct PickGameCase {
  std::string script;
  FileSpec start;
  FileSpec expected;
};

class PickGameTest : public testing::TestWithParam<PickGameCase> {};

TEST_P(PickGameTest, AsksForAGameFileAndMakesShortNamesPatterns) {
  PickerRig rig(GetParam().script);
  rig.locate(kRow, 1);
  EXPECT_EQ(PICKGAME(Ui{rig.pc(), rig.mouseFlag}, GetParam().start), GetParam().expected)
      << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Names, PickGameTest,
    testing::Values(PickGameCase{"<Enter>", {"", "SMITH", "DOC"}, {"", "SMITH*", "GAM"}},
                    PickGameCase{"<Enter>", {"", "*", "GAM"}, {"", "*", "GAM"}},
                    PickGameCase{"KASP<Enter>", kGame, {"", "KASP*", "GAM"}},
                    PickGameCase{"KASPAROV<Enter>", kGame, {"", "KASPAROV", "GAM"}},
                    PickGameCase{"KASPAROV12<Enter>", kGame, {"", "KASPAROV12", "GAM"}},
                    PickGameCase{"<Esc>", {"g/", "AB", "GAM"}, {"g/", "AB*", "Escape"}}));

// A file chosen from the list is a file, not a pattern: its short name stays as it is.
TEST(PickGameTest, AListedNameStaysExact) {
  PickerRig rig("<F1><Down><Enter>");
  rig.addFiles({"A.GAM", "b.gam"});
  rig.locate(kRow, 1);
  EXPECT_EQ(PICKGAME(Ui{rig.pc(), rig.mouseFlag}, {"", "*", "GAM"}),
            (FileSpec{"", "b", "gam", true}));
}

TEST(PickGameTest, ShowsTheGameExtension) {
  PickerRig rig("<Enter>");
  rig.locate(kRow, 1);
  PICKGAME(Ui{rig.pc(), rig.mouseFlag}, {"", "GAME", "DOC"});
  EXPECT_EQ(rig.text(kRow, 1, 19), "Filename = GAME.GAM");
}

// The open command searches for the first file matching the picker's answer.
TEST(PickGameTest, AShortNameFindsTheGamesThroughItsPattern) {
  PickerRig rig("KASP<Enter>");
  rig.addFiles({"kasp----.gam", "KARPOV.GAM", "KASPAROV1985.GAM"});
  rig.locate(kRow, 1);
  const FileSpec chosen = PICKGAME(Ui{rig.pc(), rig.mouseFlag}, {"", "GAME", "GAM"});
  const auto found = rig.pc().dos().find(chosen.directory + chosen.name + ".GAM");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "kasp----.gam");
  EXPECT_EQ(found[1].name, "KASPAROV1985.GAM");
}

}  // namespace
}  // namespace mdx
