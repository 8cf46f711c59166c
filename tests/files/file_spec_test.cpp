#include "files/file_spec.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"

namespace mdx {
namespace {

struct SplitCase {
  const char* typed;
  FileSpec expected;  // from the starting value {"old/", "OLD", "EXT"}
};

class SplitSpecTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitSpecTest, ReplacesOnlyThePartsTheTextHolds) {
  FileSpec file{"old/", "OLD", "EXT"};
  SPLITSPEC(GetParam().typed, file);
  EXPECT_EQ(file, GetParam().expected) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitSpecTest,
                         testing::Values(SplitCase{"/games/SMITH.GAM", {"/games/", "SMITH", "GAM"}},
                                         SplitCase{"JONES", {"old/", "JONES", "EXT"}},
                                         SplitCase{"JONES.", {"old/", "JONES", ""}},
                                         SplitCase{"a\\b\\X.DOC", {"a/b/", "X", "DOC"}},
                                         SplitCase{"games/", {"games/", "", "EXT"}},
                                         SplitCase{"/", {"/", "", "EXT"}},
                                         SplitCase{"my.dir/x", {"my.dir/", "x", "EXT"}},
                                         // A name is split at its last dot.
                                         SplitCase{"../up/A.B.C", {"../up/", "A.B", "C"}},
                                         SplitCase{"my.game.GAM", {"old/", "my.game", "GAM"}},
                                         SplitCase{"", {"old/", "", "EXT"}}));

// A name shorter than 8 characters stands for every name that begins with it, however
// long; names of 8 characters or more stand for themselves.
TEST(NamePatternTest, AShortNameMatchesEveryNameBeginningWithIt) {
  const char* names[] = {"AB.GAM",  "ab------.gam", "ABCDEFGHIJKL.GAM",
                         "XAB.GAM", "KASPAROV.GAM", "KASPAROV12.GAM"};
  struct Case {
    const char* name;
    std::vector<bool> matches;  // one for each of `names`
  } cases[] = {{"AB", {true, true, true, false, false, false}},
               {"", {true, true, true, true, true, true}},
               {"?A", {false, false, false, true, true, true}},
               {"KASPAROV", {false, false, false, false, true, false}},
               {"KASPAROV12", {false, false, false, false, false, true}}};
  for (const Case& c : cases) {
    for (size_t i = 0; i < std::size(names); ++i) {
      EXPECT_EQ(MatchesPattern(NamePattern(c.name) + ".GAM", names[i]), c.matches[i])
          << c.name << " / " << names[i];
    }
  }
  // Characters outside code page 437 count as one each, however many bytes they are held in.
  const std::string three = HeldName("\xd1\x89\xd1\x89\xd1\x89");
  EXPECT_EQ(NamePattern(three), three + "*");
}

}  // namespace
}  // namespace mdx
