#include "files/file_spec.h"

#include <gtest/gtest.h>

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
                                         SplitCase{"../up/A.B.C", {"../up/", "A", "B.C"}},
                                         SplitCase{"", {"old/", "", "EXT"}}));

TEST(NamePatternTest, PadsShortNamesWithQuestionMarks) {
  EXPECT_EQ(NamePattern("AB"), "AB??????");
  EXPECT_EQ(NamePattern(""), "????????");
  EXPECT_EQ(NamePattern("KASPAROV"), "KASPAROV");
  EXPECT_EQ(NamePattern("KASPAROV12"), "KASPAROV12");
}

}  // namespace
}  // namespace mdx
