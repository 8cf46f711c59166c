// What the listing utilities show on the screen while they write to a file.

#include "stats/file_utilities.h"

#include <gtest/gtest.h>

#include "game/game_headings.h"
#include "report/report_rig.h"

namespace mdx {
namespace {

using test::ReportRig;

const char kNineLines[] =
    "Club\r\n1989-12\r\nSmith\r\n2100\r\nRuy\r\nWhite\r\nWin\r\n1900\r\nMe\r\n";

// Writing to a file, "Headings" shows at row 25 which file it reads; a file that cannot be
// read stops it there, named.
TEST(HeadingListing, ShowsItsProgressAtRow25) {
  ReportRig rig("<CR>F<CR>");
  rig.t->fs().replaceFile("/work/A.GAM", kNineLines);
  rig.t->fs().replaceFile("/work/B.GAM", "Club\r\n");
  try {
    PickerMemory picker;
    HeadingListing(Ui{rig.t->pc, 0}, rig.settings, picker);
    ADD_FAILURE() << "B.GAM was read";
  } catch (const GameFileError& error) {
    EXPECT_EQ(error.path(), "./B.GAM");
    EXPECT_EQ(error.code(), 62);
  }
  EXPECT_EQ(rig.row(25), "Reading heading for ./B.GAM" + std::string(53, ' '));
  EXPECT_FALSE(rig.t->fs().exists("/work/HEADINGS.LST")) << "the report file is dropped";
}

}  // namespace
}  // namespace mdx
